/*
 * Tests TTerminalWindow built from TCliOptions. Its edit fields and choice lists take their text
 * from the options, and fields that were not set keep "0". Its log is then checked for the same
 * plain and coloured printing and clearing as TTerminalOutput.
 */
#include "cli/terminal_window.h"

#include <gtest/gtest.h>

#include <sstream>

#include "tasks/log_looks.h"

namespace orvanta::cli {
namespace {

TEST(TerminalWindow, FieldsComeFromTheOptions) {
    TCliOptions options;
    options.task = 10;
    // The test expects the 1 here to show as "Ю" in NSLst and the 0 as "З" in WELst.
    options.point1 = TPointInput{"3352", 1, "07040", 0};
    options.distance = "12.5";
    // Unit 3 is expected to show as "нм ", with its trailing blank kept. Reference 1 selects "ист"
    // in AzBox and "маг" in AzBox1, and it also makes AzBox1 visible.
    options.unit = 3;
    options.azimuthRef = 1;
    const TTerminalWindow window(options);
    EXPECT_EQ(window.EditText(TEditId::LatEdt), "3352");
    EXPECT_EQ(window.ItemText(TChoiceId::NSLst), "Ю");
    EXPECT_EQ(window.ItemText(TChoiceId::WELst), "З");
    EXPECT_EQ(window.EditText(TEditId::DistEdt), "12.5");
    EXPECT_EQ(window.ItemText(TChoiceId::UnitBox), "нм ");
    EXPECT_EQ(window.ItemText(TChoiceId::AzBox), "ист");
    EXPECT_EQ(window.ItemText(TChoiceId::AzBox1), "маг");
    EXPECT_EQ(window.ItemIndex(TChoiceId::appGrp), 0);
    EXPECT_TRUE(window.IsAzBox1Visible());
    // The image index is not the task number: task 10 maps to image 18.
    EXPECT_EQ(window.TaskImageIndex(10), 18);
    // Fields the operator left alone hold the window's initial "0".
    EXPECT_EQ(window.EditText(TEditId::AzEdt1), "0");
}

TEST(TerminalWindow, PrintsTheLogLineByLine) {
    TCliOptions options;
    // Only the task is set, because the log tests need just a constructed window.
    options.task = 1;
    TTerminalWindow window(options);
    window.AppendResult(HeadingNote("* первая\r\n* вторая"));
    window.AppendResult(LabelPiece("  шд "));
    window.AppendResult(ValuePiece("5545.50с", false));
    window.AppendResult(LabelPiece("  скл "));
    window.AppendResult(ValuePiece("9.5", true));
    window.AppendResult(ValuePiece("   без конца строки", false));
    std::ostringstream plain;
    window.PrintLog(plain, false);
    // The log printing is expected to match TTerminalOutput byte for byte, including the line
    // splitting of "\r\n" and the closing newline.
    EXPECT_EQ(plain.str(), "* первая\n* вторая\n  шд 5545.50с  скл 9.5\n   без конца строки\n");

    std::ostringstream coloured;
    window.PrintLog(coloured, true);
    const std::string text = coloured.str();
    // Yellow plain heading, white bold label, on the log's navy.
    EXPECT_NE(text.find("\x1b[0;48;2;0;0;128;38;2;255;255;0m* первая\x1b[K\x1b[0m\n"), std::string::npos);
    EXPECT_NE(text.find("\x1b[0;48;2;0;0;128;38;2;255;255;255;1m  шд "), std::string::npos);
    // As in the output test, no '\r' survives the coloured printing.
    EXPECT_EQ(text.find('\r'), std::string::npos);
}

// Each look of the log in the colours and styles the operator sees.
TEST(TerminalWindow, ShowsEveryLookInItsColour) {
    TCliOptions options;
    options.task = 1;
    TTerminalWindow window(options);
    window.AppendResult(SectionHead("* Точка 1:"));
    window.AppendResult(ValuePiece("9.5", true));
    window.AppendResult(BoundaryLabel(" дуга "));
    window.AppendResult(BoundaryLabel(" прав", true));
    window.AppendResult(ErrorLine("Ошибка - смотри рисунок !"));
    std::ostringstream coloured;
    window.PrintLog(coloured, true);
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

// Unlike the output test, nothing is recorded here, so only the log is checked after clearing.
TEST(TerminalWindow, ClearingEmptiesTheLog) {
    TCliOptions options;
    options.task = 1;
    TTerminalWindow window(options);
    window.AppendResult(ValuePiece("старое", true));
    window.ClearResults();
    std::ostringstream out;
    window.PrintLog(out, false);
    EXPECT_EQ(out.str(), "");
}

}  // namespace
}  // namespace orvanta::cli
