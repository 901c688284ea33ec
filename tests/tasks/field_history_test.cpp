// The history rules of the input fields and the splitting of history entries.
#include "tasks/field_history.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace orvanta {
namespace {

using TEntries = std::vector<std::string>;

TEST(FieldHistory, KeepsNewestFirstWithoutDuplicates) {
    THistoryList history;
    history.Add("12.5км ", false);
    history.Add("3м  ", false);
    history.Add("12.5км ", false);
    EXPECT_EQ(history.Entries(), (TEntries{"12.5км ", "3м  "}));
    // The comparison is exact: another case or unit is another entry.
    history.Add("12.5КМ ", false);
    history.Add("12.5нм ", false);
    EXPECT_EQ(history.Entries().size(), 4u);
}

TEST(FieldHistory, HoldsTenAndDropsTheOldest) {
    THistoryList history;
    for (int i = 1; i <= 11; ++i) {
        history.Add(std::to_string(i), false);
    }
    ASSERT_EQ(history.Entries().size(), 10u);
    EXPECT_EQ(history.Entries().front(), "11");
    EXPECT_EQ(history.Entries().back(), "2");
}

TEST(FieldHistory, AppendKeepsStoredOrder) {
    THistoryList history;
    for (const char* entry : {"a", "b", "c", "b"}) {
        history.Add(entry, true);
    }
    // The later duplicate stays, at the bottom.
    EXPECT_EQ(history.Entries(), (TEntries{"a", "c", "b"}));
    // An eleventh appended entry is the one dropped.
    THistoryList full;
    for (int i = 1; i <= 11; ++i) {
        full.Add(std::to_string(i), true);
    }
    ASSERT_EQ(full.Entries().size(), 10u);
    EXPECT_EQ(full.Entries().back(), "10");
}

struct TSplitCase {
    const char* name;
    const char* entry;
    bool angle;
    const char* text;
    const char* unit;
};

TEST(FieldHistory, EntriesSplitIntoTextAndUnit) {
    const TSplitCase cases[] = {
        {"distance", "12.5км ", false, "12.5", "км "},
        {"metres", "7м  ", false, "7", "м  "},
        {"magnetic", "45.5маг", true, "45.5", "маг"},
        {"true", "1°30'ист", true, "1°30'", "ист"},
        // An angle entry made without a direction is applied whole.
        {"no direction", "12.75", true, "12.75", ""},
        {"short", "3", true, "3", ""},
    };
    const std::vector<std::string> directions{"маг", "ист"};
    for (const TSplitCase& c : cases) {
        const THistoryEntryParts parts = SplitHistoryEntry(c.entry, c.angle ? directions : std::vector<std::string>{});
        EXPECT_EQ(parts.text, c.text) << c.name;
        EXPECT_EQ(parts.unit, c.unit) << c.name;
    }
}

}  // namespace
}  // namespace orvanta
