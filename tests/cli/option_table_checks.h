#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "cli/option_table/option_table.h"

// Checks every command's option table and --help are held to: the help
// lists each row once, in the table's order; every option the help lists
// is known to the command's reader and wants the values its heading names;
// the rows' facts name rows of the same table.
namespace orvanta::cli::testing {

// An option entry of a --help text: "  --name[, -alias][ WORDS[ / [--name ]WORDS]]".
struct THelpHeading {
    std::vector<std::string> names;  // the name, and the alias after it
    std::size_t valueCount = 0;      // the words of its values, in English
};

inline std::vector<THelpHeading> HelpHeadings(const std::string& help) {
    std::vector<THelpHeading> headings;
    std::istringstream lines(help);
    for (std::string line; std::getline(lines, line);) {
        if (!line.starts_with("  -")) continue;
        std::istringstream words(line);
        THelpHeading heading;
        std::string word;
        bool moreNames = true;
        while (moreNames && words >> word) {
            moreNames = word.ends_with(',');
            if (moreNames) word.pop_back();
            heading.names.push_back(word);
        }
        // The value words, in English where the heading gives both languages.
        std::vector<std::string> values;
        while (words >> word) {
            if (word == "/") {
                values.clear();
            } else if (word != heading.names.front()) {
                values.push_back(word);
            }
        }
        heading.valueCount = values.size();
        headings.push_back(heading);
    }
    return headings;
}

// The help lists the rows, each once, in the table's order, with their
// aliases and as many value words as each row reads values.
template <typename TRow>
void ExpectHelpListsTheRows(std::span<const TRow> table, const std::string& help, const std::string& command) {
    const std::vector<THelpHeading> headings = HelpHeadings(help);
    ASSERT_EQ(headings.size(), table.size()) << command;
    for (std::size_t i = 0; i < table.size(); ++i) {
        std::vector<std::string> names{std::string(table[i].name)};
        if (!table[i].alias.empty()) names.emplace_back(table[i].alias);
        EXPECT_EQ(headings[i].names, names) << command;
        EXPECT_EQ(headings[i].valueCount, static_cast<std::size_t>(table[i].valueCount)) << command << " " << names[0];
    }
}

// The names and aliases differ; each relation names a row of the same
// table; every row has a reader and help lines indented under its name.
template <typename TRow>
void ExpectRowsAreSound(std::span<const TRow> table, const std::string& command) {
    std::set<std::string_view> names;
    for (const TRow& row : table) {
        EXPECT_TRUE(names.insert(row.name).second) << command << " " << row.name;
        if (!row.alias.empty()) {
            EXPECT_TRUE(names.insert(row.alias).second) << command << " " << row.alias;
        }
        EXPECT_NE(row.read, nullptr) << command << " " << row.name;
        EXPECT_TRUE(row.help.starts_with("      ") && row.help.ends_with("\n")) << command << " " << row.name;
    }
    for (const TRow& row : table) {
        for (const std::string_view other : {row.onlyWith, row.needs, row.excludes}) {
            if (!other.empty()) {
                EXPECT_TRUE(names.contains(other)) << command << " " << row.name << " " << other;
            }
        }
    }
}

// Every option `help` lists is known to the command's reader, `read`
// (which answers the English message of its refusal, "" when it takes
// the arguments): alone, an option with values is refused for want of
// as many values as its heading names; an option without values is not
// refused as unknown.
inline void ExpectReaderKnowsTheHelpsOptions(const std::string& help,
                                             const std::function<std::string(const std::string& option)>& read,
                                             const std::string& command) {
    const std::vector<THelpHeading> headings = HelpHeadings(help);
    ASSERT_FALSE(headings.empty()) << command;
    for (const THelpHeading& heading : headings) {
        for (const std::string& name : heading.names) {
            const std::string refusal = read(name);
            if (heading.valueCount > 0) {
                EXPECT_NE(refusal.find(name + " needs " + std::to_string(heading.valueCount) + " value(s)"),
                          std::string::npos)
                    << command << " " << name << ": " << refusal;
            } else {
                EXPECT_EQ(refusal.find("unknown option"), std::string::npos)
                    << command << " " << name << ": " << refusal;
            }
        }
    }
}

}  // namespace orvanta::cli::testing
