#pragma once

#include <map>
#include <string>
#include <vector>

#include "tasks/field_history.h"

class QSettings;

namespace orvanta {

// The histories of the navigator's fields: for each field the last ten
// entries its computations accepted, newest first, each the field's text
// and the unit chosen beside it ("42 км/ч"). They are kept in the settings
// store in a section of their own, "Navigator", as "<field>1" to
// "<field>10", beside the page and the variant last shown; no other value
// of the store is read or written by them.
class TNavHistories {
public:
    // Most characters of a stored entry.
    static constexpr int kEntryChars = 40;

    // Puts an entry at the top of a field's history.
    void Add(const std::string& field, const std::string& entry);
    // A field's entries, newest first (empty for a field without any).
    const std::vector<std::string>& Entries(const std::string& field) const;

    // Reads the histories of `fields` from the store.
    void Load(const QSettings& store, const std::vector<std::string>& fields);
    // Writes every history; values numbered beyond a history's entries go.
    void Save(QSettings& store) const;

private:
    std::map<std::string, THistoryList> lists_;
};

// An entry split into the field's text and the unit after its first blank.
struct TNavEntryParts {
    std::string text;
    std::string unit;  // empty when the entry has none
};
TNavEntryParts SplitNavEntry(const std::string& entry);

// The settings group of the navigator's values.
inline constexpr const char* kNavigatorGroup = "Navigator";

}  // namespace orvanta
