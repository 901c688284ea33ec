/*
 * These tests cover the readers that take a distance or an angle from the run's inputs.
 * ParsePlainNumber is checked alone for the number forms it accepts. TakeDistance and TakeAngle
 * are each checked for the value in metres or degrees, the label and value pieces they echo into
 * the log, and the entry they add to the field's history. A refusal comes back as a message
 * string, which the local wrappers show in the fake window the way a stopped run would. This lets
 * every test check the messages, the log and the histories together.
 */
#include "tasks/input_readers.h"

#include <gtest/gtest.h>

#include "fake_window.h"
#include "tasks/log_looks.h"

namespace orvanta {
namespace {

using test::TFakeWindow;

// A reader as the run calls it in the fake window, its refusal shown as the
// run's stop shows it.
bool ReadDistance(TFakeWindow& window, int which, double& metres) {
    // An empty string means the reader accepted the entry. Any other string is the message to
    // show, and no value is written.
    const std::string refusal = TakeDistance(window.Inputs(), window, window, which, metres);
    if (!refusal.empty()) window.ShowMessage(refusal);
    return refusal.empty();
}
bool ReadAngle(TFakeWindow& window, int which, double& degrees) {
    const std::string refusal = TakeAngle(window.Inputs(), window, window, which, degrees);
    if (!refusal.empty()) window.ShowMessage(refusal);
    return refusal.empty();
}

// The accepted form is digits with at most one point. Both "" and "." read as 0, and range checks
// are left to the readers.
TEST(ParsePlainNumber, SpellsDigitsWithOnePoint) {
    const struct {
        const char* text;
        double value;
    } good[] = {{"12.5", 12.5},
                {"12.", 12.0},
                {".5", 0.5},
                {"", 0.0},
                {".", 0.0},
                {"0.0", 0.0},
                {"007", 7.0},
                {"999999999", 999999999.0},
                {"0.304859", 0.304859}};
    for (const auto& c : good) {
        double value = -1.0;
        EXPECT_TRUE(ParsePlainNumber(c.text, value)) << c.text;
        EXPECT_DOUBLE_EQ(value, c.value) << c.text;
    }
    // Signs, exponents, surrounding spaces, commas, a second point, letters and "inf" or "nan" all
    // fail. The value keeps its earlier 42.
    for (const char* bad : {"1,5", "-3", "+3", "1e3", " 12", "12 ", "1.2.3", "abc", "12км", "inf", "nan"}) {
        double value = 42.0;
        EXPECT_FALSE(ParsePlainNumber(bad, value)) << bad;
        EXPECT_EQ(value, 42.0) << bad;
    }
}

// A distance entry, its unit and task, and what the reader makes of it.
struct TDistanceCase {
    const char* text;
    int unitIndex;
    int task;
    double metres;
    // A null echoLabel means the task echoes nothing, as for task 9.
    const char* echoLabel;  // nullptr: no echo
    const char* echoValue;
    // The history entry keeps the text as typed plus the unit: "12." with metres is stored as
    // "12.м  ", while the echo prints "12.0м  ".
    const char* history;
};

// Gives readable parameter names in gtest failure output.
void PrintTo(const TDistanceCase& c, std::ostream* os) {
    *os << c.text << " unit " << c.unitIndex << " task " << c.task;
}

class ReadDistanceGood : public testing::TestWithParam<TDistanceCase> {};

TEST_P(ReadDistanceGood, ConvertsEchoesAndRecords) {
    const TDistanceCase& c = GetParam();
    TFakeWindow window;
    window.task = c.task;
    window.edits[TEditId::DistEdt] = c.text;
    window.choices[TChoiceId::UnitBox] = c.unitIndex;
    double metres = 0.0;
    ASSERT_TRUE(ReadDistance(window, 0, metres));
    // A relative tolerance, since the expected metres range from 0.5 to 50000.
    EXPECT_NEAR(metres, c.metres, 1e-9 * c.metres);
    if (c.echoLabel == nullptr) {
        EXPECT_TRUE(window.log.empty());
    } else {
        EXPECT_EQ(window.log, (std::vector<TLogEntry>{LabelPiece(c.echoLabel), ValuePiece(c.echoValue, true)}));
    }
    EXPECT_EQ(window.histories[THistoryId::DistMenu], std::vector<std::string>{c.history});
    EXPECT_TRUE(window.messages.empty());
}

// Unit indices 0 to 3 are metres, km, feet and nautical miles, each with a three-character unit
// text. One foot is 0.304859 m here, so 1000 ft gives 304.859 m, and one nautical mile is 1852 m,
// so 2 nm gives 3704 m. Tasks 3 to 5 echo "  дист ", and tasks 6 to 8 echo "  Нпол ".
INSTANTIATE_TEST_SUITE_P(UnitsAndTasks, ReadDistanceGood,
                         testing::Values(TDistanceCase{"1000", 2, 3, 304.859, "  дист ", "1000.0фт ", "1000фт "},
                                         TDistanceCase{"2", 3, 3, 3704.0, "  дист ", "2.0нм ", "2нм "},
                                         TDistanceCase{"2", 1, 4, 2000.0, "  дист ", "2.0км ", "2км "},
                                         TDistanceCase{"12.5", 1, 5, 12500.0, "  дист ", "12.5км ", "12.5км "},
                                         TDistanceCase{"12.", 0, 3, 12.0, "  дист ", "12.0м  ", "12.м  "},
                                         TDistanceCase{".5", 0, 3, 0.5, "  дист ", "0.5м  ", ".5м  "},
                                         TDistanceCase{"300", 0, 6, 300.0, "  Нпол ", "300.0м  ", "300м  "},
                                         TDistanceCase{"300", 2, 7, 91.4577, "  Нпол ", "300.0фт ", "300фт "},
                                         TDistanceCase{"1", 3, 8, 1852.0, "  Нпол ", "1.0нм ", "1нм "},
                                         TDistanceCase{"50", 1, 9, 50000.0, nullptr, nullptr, "50км "},
                                         // No unit selected: metres, and no unit text.
                                         TDistanceCase{"250", -1, 3, 250.0, "  дист ", "250.0", "250"}));

// Field 1 reads DistEdt1 with UnitBox1 and ignores the first field's "1" in metres. Here "3" in km
// gives 3000 m.
TEST(ReadDistance, SecondFieldUsesItsOwnEditAndUnit) {
    TFakeWindow window;
    window.task = 8;
    window.edits[TEditId::DistEdt] = "1";
    window.choices[TChoiceId::UnitBox] = 0;
    window.edits[TEditId::DistEdt1] = "3";
    window.choices[TChoiceId::UnitBox1] = 1;
    double metres = 0.0;
    ASSERT_TRUE(ReadDistance(window, 1, metres));
    EXPECT_DOUBLE_EQ(metres, 3000.0);
    EXPECT_EQ(window.log.back().text, "3.0км ");
}

// A zero or empty value is "Недопустимое значение", while text that fails to parse is "Ошибка при
// вводе". In either case nothing is logged or recorded.
TEST(ReadDistance, BadEntriesShowTheirMessageAndChangeNothing) {
    const struct {
        const char* text;
        const char* message;
    } cases[] = {
        {"0", "Недопустимое значение дистанции !"}, {"", "Недопустимое значение дистанции !"},
        {".", "Недопустимое значение дистанции !"}, {"0.0", "Недопустимое значение дистанции !"},
        {"1,5", "Ошибка при вводе дистанции !"},    {"-3", "Ошибка при вводе дистанции !"},
        {"1e3", "Ошибка при вводе дистанции !"},    {" 12", "Ошибка при вводе дистанции !"},
        {"1.2.3", "Ошибка при вводе дистанции !"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        TFakeWindow window;
        window.task = 3;
        window.edits[TEditId::DistEdt] = c.text;
        // The sentinel 77 shows that a refused entry never overwrites the output.
        double metres = 77.0;
        EXPECT_FALSE(ReadDistance(window, 0, metres));
        EXPECT_EQ(metres, 77.0);
        EXPECT_EQ(window.messages, std::vector<std::string>{c.message});
        EXPECT_TRUE(window.log.empty());
        EXPECT_TRUE(window.histories.empty());
    }
}

// An angle entry, the field and its direction combo, and the reader's echo.
struct TAngleCase {
    const char* text;
    int which;
    bool azBox1Visible;
    int refIndex;
    double degrees;
    const char* echoLabel;
    const char* echoValue;
    const char* history;
};

void PrintTo(const TAngleCase& c, std::ostream* os) {
    *os << c.text << " field " << c.which << (c.azBox1Visible ? " with" : " without") << " direction " << c.refIndex;
}

class ReadAngleGood : public testing::TestWithParam<TAngleCase> {};

// which selects AzEdt with AzBox for field 0, and AzEdt1 with AzBox1 for field 1.
TEST_P(ReadAngleGood, EchoesAndRecords) {
    const TAngleCase& c = GetParam();
    TFakeWindow window;
    window.edits[c.which == 0 ? TEditId::AzEdt : TEditId::AzEdt1] = c.text;
    window.choices[c.which == 0 ? TChoiceId::AzBox : TChoiceId::AzBox1] = c.refIndex;
    window.azBox1Visible = c.azBox1Visible;
    double degrees = 0.0;
    ASSERT_TRUE(ReadAngle(window, c.which, degrees));
    EXPECT_NEAR(degrees, c.degrees, 1e-6);
    EXPECT_EQ(window.log, (std::vector<TLogEntry>{LabelPiece(c.echoLabel), ValuePiece(c.echoValue, true)}));
    EXPECT_EQ(window.histories[THistoryId::AzimMenu], std::vector<std::string>{c.history});
}

// Direction index 0 is "маг" and index 1 is "ист". "45°30'" reads as 45 + 30/60 = 45.5. A
// percentage is a slope, so "5%" gives atan(0.05) = 2.862405°, echoed to two decimals as "2.86".
// The history keeps the typed text.
INSTANTIATE_TEST_SUITE_P(Fields, ReadAngleGood,
                         testing::Values(TAngleCase{"45.5", 0, false, 0, 45.5, "  курс ", "45.50маг", "45.5маг"},
                                         TAngleCase{"45°30'", 0, false, 1, 45.5, "  курс ", "45.50ист", "45°30'ист"},
                                         TAngleCase{"359", 0, true, 0, 359.0, "  курс ", "359.00маг", "359маг"},
                                         // The second field with its direction combo hidden: glide angle.
                                         TAngleCase{"3", 1, false, 0, 3.0, "  унг ", "3.00", "3"},
                                         TAngleCase{"5%", 1, false, 0, 2.862405, "  унг ", "2.86", "5%"},
                                         // Shown (task 10): a second course with its direction.
                                         TAngleCase{"10", 1, true, 1, 10.0, "  курс ", "10.00ист", "10ист"},
                                         TAngleCase{"-0.5", 1, true, 0, -0.5, "  курс ", "-0.50маг", "-0.5маг"}));

// With azBox1Visible left false, field 1 is the glide angle. Zero, empty text, letters, 361, 60
// minutes and an exponent all give the same message and leave the output and the window unchanged.
TEST(ReadAngle, RejectedEntriesShowTheMessageAndChangeNothing) {
    for (const char* text : {"0", "", "abc", "361", "45°60", "1e3"}) {
        SCOPED_TRACE(text);
        TFakeWindow window;
        window.edits[TEditId::AzEdt1] = text;
        double degrees = 5.0;
        EXPECT_FALSE(ReadAngle(window, 1, degrees));
        EXPECT_EQ(degrees, 5.0);
        EXPECT_EQ(window.messages, std::vector<std::string>{"Ошибка при вводе угла !"});
        EXPECT_TRUE(window.log.empty());
        EXPECT_TRUE(window.histories.empty());
    }
}

}  // namespace
}  // namespace orvanta
