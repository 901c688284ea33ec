// The looks of the results log as a reader meets them: which pieces end a
// line, which kinds of piece can be told apart, and that every look can be
// read on the log's background. The colours themselves are pinned where
// they are shown: in orvanta-calc's colour sequences (terminal_output_test).
#include "tasks/log_looks.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace orvanta {
namespace {

// Relative luminance of an sRGB colour, 0 (black) to 1 (white).
double Luminance(const TColor& colour) {
    const auto linear = [](std::uint8_t channel) {
        const double c = channel / 255.0;
        return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * linear(colour.r) + 0.7152 * linear(colour.g) + 0.0722 * linear(colour.b);
}

// Contrast ratio of two colours, 1 (none) to 21 (black on white).
double Contrast(const TColor& a, const TColor& b) {
    const double la = Luminance(a);
    const double lb = Luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(LogLooks, KeepTheirTextAndEndLinesWhereTheLogBreaks) {
    struct TCase {
        TLogEntry made;
        std::string text;
        bool lineEnd;
    };
    const TCase cases[] = {
        {HeadingNote("* коэффициенты 2005 года"), "* коэффициенты 2005 года", true},
        {SectionHead("* Точка 1:"), "* Точка 1:", true},
        {LabelPiece("  шд "), "  шд ", false},
        {BoundaryLabel(" дуга "), " дуга ", false},
        {BoundaryLabel(" прав", true), " прав", true},
        {ValuePiece("9.5", true), "9.5", true},
        {ValuePiece("310.4 ", false), "310.4 ", false},
        {ErrorLine("Ошибка - смотри рисунок !"), "Ошибка - смотри рисунок !", true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(c.made.text, c.text);
        EXPECT_EQ(c.made.lineEnd, c.lineEnd);
    }
}

TEST(LogLooks, EachKindOfPieceHasAColourOfItsOwn) {
    const TLogEntry kinds[] = {HeadingNote("h"), SectionHead("s"), LabelPiece("l"), ValuePiece("v", true),
                               ErrorLine("e")};
    for (const TLogEntry& a : kinds) {
        for (const TLogEntry& b : kinds) {
            if (&a != &b) {
                EXPECT_FALSE(a.colour == b.colour) << a.text << " and " << b.text;
            }
        }
    }
    // A value looks the same wherever it stands in its line.
    EXPECT_EQ(ValuePiece("v", true).colour, ValuePiece("v", false).colour);
    EXPECT_EQ(ValuePiece("v", true).style, ValuePiece("v", false).style);
}

TEST(LogLooks, BoundaryLinesAreLabelsWithoutTheWeight) {
    const TLogEntry label = LabelPiece("  шд ");
    const TLogEntry boundary = BoundaryLabel(" дуга ");
    EXPECT_EQ(boundary.colour, label.colour);
    EXPECT_NE(label.style & kStyleBold, 0);
    EXPECT_EQ(boundary.style & kStyleBold, 0);
    EXPECT_EQ(BoundaryLabel(" прав", true).style, boundary.style);
}

TEST(LogLooks, HeadsAndErrorsAreSlantedAndNothingElseIs) {
    EXPECT_NE(SectionHead("s").style & kStyleItalic, 0);
    EXPECT_NE(ErrorLine("e").style & kStyleItalic, 0);
    for (const TLogEntry& upright : {HeadingNote("h"), LabelPiece("l"), BoundaryLabel("b"), ValuePiece("v", true)}) {
        EXPECT_EQ(upright.style & kStyleItalic, 0) << upright.text;
    }
}

// Every look stands out from the navy of the log box at least as far as
// large text needs (contrast 3:1).
TEST(LogLooks, EveryLookReadsOnTheLogBackground) {
    const TLogEntry looks[] = {HeadingNote("h"),   SectionHead("s"),      LabelPiece("l"),
                               BoundaryLabel("b"), ValuePiece("v", true), ErrorLine("e")};
    for (const TLogEntry& look : looks) {
        EXPECT_GE(Contrast(look.colour, kNavy), 3.0) << look.text;
    }
}

}  // namespace
}  // namespace orvanta
