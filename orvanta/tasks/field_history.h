#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace orvanta {

// The entries of one field history, newest first: at most ten, no two equal.
class THistoryList {
public:
    // Most entries a history keeps.
    static constexpr std::size_t kMaxEntries = 10;

    // Puts `text` at the top, or at the bottom when `append`; every other
    // entry equal to it (exactly, case-sensitive) goes, and an eleventh
    // entry, the oldest, is dropped.
    void Add(const std::string& text, bool append);

    const std::vector<std::string>& Entries() const { return entries_; }

private:
    std::vector<std::string> entries_;
};

// A history entry split into the field's text and its unit or direction text.
struct THistoryEntryParts {
    std::string text;  // what the field gets
    std::string unit;  // the last three characters, or empty
};

// Splits an angle or distance entry: the unit is its last three characters
// ("км ", "маг"). When `knownUnits` is not empty, an entry whose last three
// characters are none of them has no unit and is taken whole: so an angle
// entry made without a direction ("12.5") is applied unchanged.
THistoryEntryParts SplitHistoryEntry(const std::string& entry, const std::vector<std::string>& knownUnits);

}  // namespace orvanta
