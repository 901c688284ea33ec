#include "tasks/log_looks.h"

#include <gtest/gtest.h>

namespace orvanta {
namespace {

// Each look with its fixed colour, style and line end.
TEST(LogLooks, EveryLookHasItsColourStyleAndLineEnd) {
    struct TCase {
        TLogEntry made;
        TColor colour;
        int style;
        bool lineEnd;
    };
    const TCase cases[] = {
        {HeadingNote("* коэффициенты 2005 года"), {255, 255, 0}, 0, true},
        {SectionHead("* Точка 1:"), {192, 192, 192}, 2, true},
        {LabelPiece("  шд "), {255, 255, 255}, 1, false},
        {BoundaryLabel(" дуга "), {255, 255, 255}, 0, false},
        {BoundaryLabel(" прав", true), {255, 255, 255}, 0, true},
        {ValuePiece("9.5", true), {0, 255, 255}, 0, true},
        {ValuePiece("310.4 ", false), {0, 255, 255}, 0, false},
        {ErrorLine("Ошибка - смотри рисунок !"), {255, 0, 0}, 2, true},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(c.made.text);
        EXPECT_EQ(c.made.colour, c.colour);
        EXPECT_EQ(c.made.style, c.style);
        EXPECT_EQ(c.made.lineEnd, c.lineEnd);
    }
    EXPECT_EQ(ValuePiece("9.5", true).text, "9.5");
}

}  // namespace
}  // namespace orvanta
