#include "tasks/field_history.h"

#include <algorithm>

#include "values/text_utf8.h"

namespace orvanta {

void THistoryList::Add(const std::string& text, bool append) {
    std::erase(entries_, text);
    if (append) {
        entries_.push_back(text);
    } else {
        entries_.insert(entries_.begin(), text);
    }
    if (entries_.size() > kMaxEntries) {
        entries_.resize(kMaxEntries);
    }
}

THistoryEntryParts SplitHistoryEntry(const std::string& entry, const std::vector<std::string>& knownUnits) {
    constexpr std::size_t kUnitChars = 3;
    const std::string unit = LastChars(entry, kUnitChars);
    const bool hasUnit =
        CharCount(entry) >= kUnitChars &&
        (knownUnits.empty() || std::find(knownUnits.begin(), knownUnits.end(), unit) != knownUnits.end());
    if (!hasUnit) {
        return {entry, {}};
    }
    return {DropLastChars(entry, kUnitChars), unit};
}

}  // namespace orvanta
