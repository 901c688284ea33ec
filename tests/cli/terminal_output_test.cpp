/*
 * Tests TTerminalOutput in log mode. Pieces added with AppendResult come out of PrintLog as plain
 * lines, or wrapped in escape colour sequences when colour is asked for. ClearResults empties both
 * the log and the recorded results.
 */
#include "cli/terminal_output.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tasks/log_looks.h"

namespace orvanta::cli {
namespace {

TEST(TerminalOutput, PrintsTheLogLineByLine) {
    TTerminalOutput output(TOutputMode::Log);
    // The "\r\n" inside one heading splits it into two printed lines, and only '\n' reaches the
    // output.
    output.AppendResult(HeadingNote("* первая\r\n* вторая"));
    output.AppendResult(LabelPiece("  шд "));
    output.AppendResult(ValuePiece("5545.50с", false));
    output.AppendResult(LabelPiece("  скл "));
    output.AppendResult(ValuePiece("9.5", true));
    // This last piece has no line end, yet the printed log still closes it with '\n'.
    output.AppendResult(ValuePiece("   без конца строки", false));
    std::ostringstream plain;
    output.PrintLog(plain, false);
    EXPECT_EQ(plain.str(), "* первая\n* вторая\n  шд 5545.50с  скл 9.5\n   без конца строки\n");

    std::ostringstream coloured;
    output.PrintLog(coloured, true);
    const std::string text = coloured.str();
    // Yellow plain heading, white bold label, on the log's navy.
    EXPECT_NE(text.find("\x1b[0;48;2;0;0;128;38;2;255;255;0m* первая\x1b[K\x1b[0m\n"), std::string::npos);
    EXPECT_NE(text.find("\x1b[0;48;2;0;0;128;38;2;255;255;255;1m  шд "), std::string::npos);
    // No carriage return survives, even in the coloured output.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// Each look of the log in the colours and styles the operator sees.
TEST(TerminalOutput, ShowsEveryLookInItsColour) {
    TTerminalOutput output(TOutputMode::Log);
    output.AppendResult(SectionHead("* Точка 1:"));
    output.AppendResult(ValuePiece("9.5", true));
    output.AppendResult(BoundaryLabel(" дуга "));
    output.AppendResult(BoundaryLabel(" прав", true));
    output.AppendResult(ErrorLine("Ошибка - смотри рисунок !"));
    std::ostringstream coloured;
    output.PrintLog(coloured, true);
    const std::string text = coloured.str();
    const char* const shown[] = {
        "\x1b[0;48;2;0;0;128;38;2;192;192;192;3m* Точка 1:",             // silver italic
        "\x1b[0;48;2;0;0;128;38;2;0;255;255m9.5",                        // aqua
        "\x1b[0;48;2;0;0;128;38;2;255;255;255m дуга ",                   // white, not bold
        "\x1b[0;48;2;0;0;128;38;2;255;0;0;3mОшибка - смотри рисунок !",  // red italic
    };
    for (const char* piece : shown) {
        EXPECT_NE(text.find(piece), std::string::npos) << piece;
    }
}

TEST(TerminalOutput, ClearingEmptiesTheLogAndTheResults) {
    TTerminalOutput output(TOutputMode::Log);
    output.AppendResult(ValuePiece("старое", true));
    // A recorded result lives apart from the log, so the test checks that clearing empties both of
    // them.
    output.RecordResult({"dist_m", 1.0, {}, false, false});
    output.ClearResults();
    std::ostringstream out;
    output.PrintLog(out, false);
    EXPECT_EQ(out.str(), "");
    EXPECT_TRUE(output.Results().empty());
}

}  // namespace
}  // namespace orvanta::cli
