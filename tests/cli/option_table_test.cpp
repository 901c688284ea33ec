/*
 * Exercises the option-table reader and the real command tables built on it. A toy table of four
 * rows drives ReadOptions through a switch, a two-value option, a reader that refuses, and help; a
 * second toy table drives the four relation checks. Every outcome is compared in both the Russian
 * and the English message of TUsageError. The task and route tables are then checked against their
 * help texts with the helpers from option_table_checks.h. Each option a help names must be
 * accepted by its own reader, and each example line in the tasks help must read without fault.
 */
#include "cli/option_table/option_table.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <iomanip>
#include <sstream>

#include "cli/help_text.h"
#include "cli/navigator/nav_commands.h"
#include "cli/option_table/common_rows.h"
#include "cli/route/route_request.h"
#include "cli/task_option_table.h"
#include "option_table_checks.h"

namespace orvanta::cli {
namespace {

using optiontable::TValues;

// A small command: a switch, an option of two values, one that refuses a
// value, --help, and one word that is no option.
struct TToyRequest {
    bool flag = false;
    TValues pair = {};
    std::string word = {};
    bool help = false;
};

// Each row pairs a name with a read callback that gets the option's name, its values, the request
// and the error. Returning false, with the error filled, refuses the whole command line.
constexpr optiontable::TOption<TToyRequest> kToyTable[] = {
    {.name = "--flag",
     .read =
         [](std::string_view, const TValues&, TToyRequest& r, TUsageError&) {
             r.flag = true;
             return true;
         }},
    {.name = "--pair",
     .valueCount = 2,
     .read =
         [](std::string_view, const TValues& v, TToyRequest& r, TUsageError&) {
             // The values are stored exactly as read, so the case {"--pair", "--flag", "-h"} keeps
             // "--flag" and "-h" as plain values.
             r.pair = v;
             return true;
         }},
    {.name = "--picky",
     .valueCount = 1,
     .read =
         [](std::string_view name, const TValues& v, TToyRequest&, TUsageError& e) {
             // v[0] exists because valueCount is 1, so a row that reached this reader has one
             // value. This row refuses every value, which is what the "invalid value" case relies
             // on.
             e = optiontable::BadValue(name, v[0]);
             return false;
         }},
    optiontable::HelpOption<TToyRequest>(),
};

// Reader for words that are no option. The first word is kept, and any later one is refused: {"a",
// "b"} keeps "a" and fails on "b".
bool ReadWord(const std::string& word, TToyRequest& request, TUsageError& error) {
    if (!request.word.empty()) {
        error = optiontable::ExtraArgument(word);
        return false;
    }
    request.word = word;
    return true;
}

TEST(ReadOptions, ReadsByTheTableAndNamesTheFirstFault) {
    struct Case {
        std::vector<std::string> args;
        // Both messages stay empty on success, so an empty russian doubles as the "taken" flag.
        std::string russian;  // "" when the arguments are taken
        std::string english;
        TToyRequest read = {};
        // The names of the options that were read. The cases show that --help and anything after
        // it are left out.
        std::set<std::string> given = {};
    };
    const Case cases[] = {
        {{"--flag", "w"}, "", "", {.flag = true, .word = "w"}, {"--flag"}},
        {{"--flag", "--flag"}, "параметр --flag указан дважды", "--flag given twice"},
        {{"--pair", "a"}, "после --pair нужно значений: 2", "--pair needs 2 value(s)"},
        // Values are taken whatever they look like.
        {{"--pair", "--flag", "-h"}, "", "", {.pair = {"--flag", "-h"}}, {"--pair"}},
        {{"--picky", "x"}, "недопустимое значение «x» для --picky", "invalid value 'x' for --picky"},
        {{"--flug"}, "неизвестный параметр «--flug»", "unknown option '--flug'"},
        {{"a", "b"}, "лишний аргумент «b»", "unexpected argument 'b'"},
        // --help (or -h) ends the reading: nothing after it is read, nor recorded.
        {{"--flag", "-h", "--bogus"}, "", "", {.flag = true, .help = true}, {"--flag"}},
        {{"--help", "--flag", "--flag"}, "", "", {.help = true}},
    };
    for (const Case& c : cases) {
        TToyRequest request;
        std::set<std::string> given;
        TUsageError error;
        // The span wraps the constexpr table, and ReadWord takes every non-option word.
        const bool taken = optiontable::ReadOptions(
            c.args, std::span<const optiontable::TOption<TToyRequest>>(kToyTable), request, given, ReadWord, error);
        const std::string args = ::testing::PrintToString(c.args);
        EXPECT_EQ(taken, c.russian.empty()) << args;
        EXPECT_EQ(error.russian, c.russian) << args;
        EXPECT_EQ(error.english, c.english) << args;
        // After a refusal the request is only partly filled, so its fields are not compared.
        if (!taken) continue;
        EXPECT_EQ(request.flag, c.read.flag) << args;
        EXPECT_EQ(request.pair, c.read.pair) << args;
        EXPECT_EQ(request.word, c.read.word) << args;
        EXPECT_EQ(request.help, c.read.help) << args;
        EXPECT_EQ(given, c.given) << args;
    }
}

// Rows with a relation each: --out only with --export, --export needs --out
// (named with its value words), --model not with --model-file, --area required.
constexpr optiontable::TOption<TToyRequest> kRelatedRows[] = {
    {.name = "--out", .valueCount = 1, .words = {"ФАЙЛ", "FILE"}, .onlyWith = "--export"},
    {.name = "--export", .valueCount = 1, .needs = "--out"},
    {.name = "--model", .valueCount = 1, .excludes = "--model-file"},
    {.name = "--model-file", .valueCount = 1},
    {.name = "--area", .valueCount = 4, .required = true},
};

TEST(OptionRelations, EachFactOfARowSaysItsMessage) {
    using TCheck =
        bool (*)(std::span<const optiontable::TOption<TToyRequest>>, const std::set<std::string>&, TUsageError&);
    struct Case {
        TCheck check;
        std::set<std::string> given;
        std::string russian;  // "" when the check passes
        std::string english;
    };
    const Case cases[] = {
        {optiontable::CheckOnlyWith,
         {"--out"},
         "--out нужен только вместе с --export",
         "--out goes with --export only"},
        {optiontable::CheckOnlyWith, {"--out", "--export"}, "", ""},
        {optiontable::CheckNeeds, {"--export"}, "для --export нужен --out ФАЙЛ", "--export needs --out FILE"},
        {optiontable::CheckNeeds, {"--out", "--export"}, "", ""},
        {optiontable::CheckExcludes,
         {"--model", "--model-file"},
         "укажите либо --model, либо --model-file",
         "give either --model or --model-file"},
        {optiontable::CheckExcludes, {"--model-file"}, "", ""},
        {optiontable::CheckRequired, {"--out"}, "не указан параметр --area", "--area is not given"},
        {optiontable::CheckRequired, {"--area"}, "", ""},
    };
    const std::span<const optiontable::TOption<TToyRequest>> rows(kRelatedRows);
    for (const Case& c : cases) {
        TUsageError error;
        // The expected Russian message is streamed as context, so a failing case shows which check
        // and rows went wrong.
        EXPECT_EQ(c.check(rows, c.given, error), c.russian.empty()) << c.russian;
        EXPECT_EQ(error.russian, c.russian);
        EXPECT_EQ(error.english, c.english);
    }
}

// The tasks help is the general help text built around the navigation commands' help.
std::string TasksHelp() { return HelpText(NavCommandsHelp()); }

TEST(OptionTables, HelpListsEveryRowOnceInTheTablesOrder) {
    testing::ExpectHelpListsTheRows(TaskOptionTable(), TasksHelp(), "tasks");
    testing::ExpectHelpListsTheRows(route::RouteOptionTable(), route::RouteHelpText(), "route");
}

TEST(OptionTables, RowsAreSound) {
    testing::ExpectRowsAreSound(TaskOptionTable(), "tasks");
    testing::ExpectRowsAreSound(route::RouteOptionTable(), "route");
}

// The English message of a refusal; "" when the arguments are taken.
std::string TaskRefusal(std::vector<std::string> args) {
    // args is taken by value, so the leading "1" goes only into this copy, and the option under
    // test follows it.
    args.insert(args.begin(), "1");
    TCliOptions options;
    TUsageError error;
    // An empty result means ParseCliArgs accepted the line; otherwise the English message is the
    // refusal the check reports.
    return ParseCliArgs(args, options, error) ? "" : error.english;
}

TEST(OptionTables, EveryOptionTheHelpListsIsKnownToTheReader) {
    testing::ExpectReaderKnowsTheHelpsOptions(
        TasksHelp(), [](const std::string& option) { return TaskRefusal({option}); }, "tasks");
    testing::ExpectReaderKnowsTheHelpsOptions(
        route::RouteHelpText(),
        [](const std::string& option) {
            route::TRouteRequest request;
            TUsageError error;
            // Each route option is read after the word "plan.gpx", and a refusal yields its
            // English message.
            return route::ReadRouteRequest({"plan.gpx", option}, request, error) ? "" : error.english;
        },
        "route");
    // Every navigation command's own help is checked against that same command's runner.
    for (const TNavCommand* command : NavCommands()) {
        testing::ExpectReaderKnowsTheHelpsOptions(
            NavCommandHelp(*command),
            [command](const std::string& option) {
                std::istringstream in;
                std::ostringstream out;
                std::ostringstream err;
                // The input stream is empty and both outputs are captured. Only kNavExitDone
                // counts as accepted; any other exit hands back what the command wrote to err.
                return RunNavCommand(*command, {option}, {in, out, err}) == kNavExitDone ? "" : err.str();
            },
            std::string(command->name));
    }
}

// The words of a command line, a text in double quotes one word.
std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    std::istringstream in(text);
    // std::quoted reads a double-quoted text as one word without its quotes, so `--name "a b" x`
    // gives three words: --name, a b and x.
    for (std::string word; in >> std::quoted(word);) words.push_back(word);
    return words;
}

TEST(OptionTables, EveryExampleOfTheTasksHelpIsRead) {
    const std::string marker = "пример / example: ";
    const std::string help = TasksHelp();
    int examples = 0;
    // Each search starts one past the previous marker, so every occurrence is visited once.
    for (std::size_t at = help.find(marker); at != std::string::npos; at = help.find(marker, at + 1)) {
        // An example ends at its line's end or at four blanks before the next thing on the line.
        const std::size_t start = at + marker.size();
        // npos is the largest size_t, so a missing line end or missing four blanks loses the
        // std::min. If both are missing, end is npos and substr takes the rest of the text.
        const std::size_t end = std::min(help.find('\n', start), help.find("    ", start));
        const std::vector<std::string> args = Words(help.substr(start, end - start));
        TCliOptions options;
        std::set<std::string> given;
        TUsageError error;
        // Only the reading is checked here, with ReadTaskNumber taking the non-option words.
        EXPECT_TRUE(optiontable::ReadOptions(args, TaskOptionTable(), options, given, ReadTaskNumber, error))
            << ::testing::PrintToString(args) << ": " << error.english;
        ++examples;
    }
    // Requiring more than 20 examples keeps the test from passing when the marker is never found.
    EXPECT_GT(examples, 20);
}

}  // namespace
}  // namespace orvanta::cli
