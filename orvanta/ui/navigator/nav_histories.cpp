#include "ui/navigator/nav_histories.h"

#include <QSettings>
#include <QString>
#include <QVariant>

#include "ui/settings/settings_store.h"

namespace orvanta {
namespace {

QString Key(const std::string& field, std::size_t number) {
    return QStringLiteral("%1/%2%3").arg(QLatin1String(kNavigatorGroup), QString::fromStdString(field)).arg(number);
}

}  // namespace

void TNavHistories::Add(const std::string& field, const std::string& entry) { lists_[field].Add(entry, false); }

const std::vector<std::string>& TNavHistories::Entries(const std::string& field) const {
    static const std::vector<std::string> kNone;
    const auto found = lists_.find(field);
    return found != lists_.end() ? found->second.Entries() : kNone;
}

void TNavHistories::Load(const QSettings& store, const std::vector<std::string>& fields) {
    for (const std::string& field : fields) {
        THistoryList& list = lists_[field];
        for (std::size_t n = 1; n <= THistoryList::kMaxEntries; ++n) {
            const QString text = ReadText(store, Key(field, n), QString());
            if (!text.isEmpty()) list.Add(CutToChars(text, kEntryChars).toStdString(), true);
        }
    }
}

void TNavHistories::Save(QSettings& store) const {
    for (const auto& [field, list] : lists_) {
        const std::vector<std::string>& entries = list.Entries();
        for (std::size_t n = 1; n <= THistoryList::kMaxEntries; ++n) {
            if (n <= entries.size())
                WriteText(store, Key(field, n), QString::fromStdString(entries[n - 1]));
            else if (store.contains(Key(field, n)))
                store.remove(Key(field, n));
        }
    }
}

TNavEntryParts SplitNavEntry(const std::string& entry) {
    const std::size_t blank = entry.find(' ');
    if (blank == std::string::npos) return {entry, {}};
    return {entry.substr(0, blank), entry.substr(blank + 1)};
}

}  // namespace orvanta
