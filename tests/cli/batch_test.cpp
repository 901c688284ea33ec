// Batch runs: the lines' fields, the answers in every output, the failures
// with their line and field, and the order of the answers on many threads.
#include <gtest/gtest.h>

#include <ios>
#include <iterator>
#include <sstream>
#include <streambuf>
#include <string>
#include <utility>

#include "cli/batch_fields.h"
#include "cli/batch_run.h"

namespace orvanta::cli {
namespace {

TEST(SplitBatchLine, SeparatorsAndQuotes) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"5545N 03737E 5955N 03019E", {"5545N", "03737E", "5955N", "03019E"}},
        {"5545N,03737E,5955N,03019E", {"5545N", "03737E", "5955N", "03019E"}},
        {"5545N\t03737E\t 5955N ,  03019E\r", {"5545N", "03737E", "5955N", "03019E"}},
        {"  \"55 45.50с\", \"037 37.00в\"  ", {"55 45.50с", "037 37.00в"}},
        {"a,,b", {"a", "", "b"}},
        {"a,", {"a", ""}},
        {"\"say \"\"x\"\"\" y", {"say \"x\"", "y"}},
        {"", {}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields;
        TLineFault fault;
        ASSERT_TRUE(SplitBatchLine(c.line, fields, fault)) << c.line << ": " << fault.reason;
        EXPECT_EQ(fields, c.fields) << c.line;
    }
}

// Spreadsheets where the comma is the decimal sign save CSV with ';'
// between the fields: split there only, blanks inside a field kept.
TEST(SplitBatchLine, SemicolonsSeparateAndCommasAreDecimalSigns) {
    const struct {
        const char* line;
        std::vector<std::string> fields;
    } cases[] = {
        {"5545,50N;03737E;5955N;03019E", {"5545.50N", "03737E", "5955N", "03019E"}},
        {" 55 45,50с ; 037 37,00в\r", {"55 45.50с", "037 37.00в"}},
        {"\"55 45,50с\";\"037; 37\"", {"55 45.50с", "037; 37"}},
        {"a;;b", {"a", "", "b"}},
        {"a;", {"a", ""}},
        // A ';' inside quotes alone does not make the line a ';' line.
        {"\"a;b\",c", {"a;b", "c"}},
    };
    for (const auto& c : cases) {
        std::vector<std::string> fields;
        TLineFault fault;
        ASSERT_TRUE(SplitBatchLine(c.line, fields, fault)) << c.line << ": " << fault.reason;
        EXPECT_EQ(fields, c.fields) << c.line;
    }
    std::vector<std::string> fields;
    TLineFault fault;
    EXPECT_FALSE(SplitBatchLine("a;\"b\"c;d", fields, fault));
    EXPECT_EQ(fault.fieldNumber, 2u);
}

TEST(SplitBatchLine, QuotesLeftOpenOrGluedAreRefusedWithTheirField) {
    for (const char* line : {"a \"55 45", "a \"b\"c"}) {
        std::vector<std::string> fields;
        TLineFault fault;
        EXPECT_FALSE(SplitBatchLine(line, fields, fault)) << line;
        EXPECT_EQ(fault.fieldNumber, 2u) << line;
        EXPECT_FALSE(fault.reason.empty());
    }
}

TEST(ApplyBatchFields, FieldsGoWhereTheWindowShowsThem) {
    TRunInputs inputs;
    inputs.task = 7;
    TLineFault fault;
    ASSERT_TRUE(ApplyBatchFields({"S5545.50", "03737з", "45", "3", "600", "300"}, inputs, fault)) << fault.reason;
    EXPECT_EQ(inputs.point1.latText, "5545.50");
    EXPECT_EQ(inputs.point1.northSouthIndex, 1);
    EXPECT_EQ(inputs.point1.westEastIndex, 0);
    EXPECT_EQ(inputs.azimuth.text, "45");
    EXPECT_EQ(inputs.angle.text, "3");
    EXPECT_EQ(inputs.distance.text, "600");
    EXPECT_EQ(inputs.distance2.text, "300");
}

TEST(ApplyBatchFields, MissingExtraEmptyAndLongFieldsNameTheField) {
    const struct {
        std::vector<std::string> fields;
        std::size_t number;
        const char* name;
    } cases[] = {
        {{"5545", "03737", "5955"}, 4, "долгота 2-ой точки"},
        {{"5545", "03737", "5955", "03019", "1"}, 5, ""},
        {{"5545", "", "5955", "03019"}, 2, "долгота 1-ой точки"},
    };
    for (const auto& c : cases) {
        TRunInputs inputs;
        inputs.task = 2;
        TLineFault fault;
        EXPECT_FALSE(ApplyBatchFields(c.fields, inputs, fault));
        EXPECT_EQ(fault.fieldNumber, c.number);
        EXPECT_EQ(fault.fieldName, c.name);
    }
    TRunInputs inputs;
    inputs.task = 5;
    TLineFault fault;
    EXPECT_FALSE(ApplyBatchFields({"5545", "03737", "1234567890"}, inputs, fault));
    EXPECT_EQ(fault.fieldNumber, 3u);
}

// A batch of task 2 on WGS 84: two good lines, a comment, a blank line and
// two bad ones.
const char* const kTask2Lines =
    "# pairs\n"
    "5545.50N 03737E 5955N 03019E\n"
    "\n"
    "5545.50N 03737E 5955N\n"
    "5545.50N 03737E 9955N 03019E\n"
    "\"55 45.50с\", \"037 37.00в\", \"59 55с\", \"030 19в\"\n";

struct TBatchResult {
    TBatchTotals totals;
    std::string out;
    std::string err;
};

TBatchResult RunTask2(TOutputMode output, int threads = 1) {
    TCliOptions options;
    options.task = 2;
    options.wgsEllipsoid = TEllipsoidChoice::Wgs84;
    options.output = output;
    options.threads = threads;
    std::istringstream in(kTask2Lines);
    std::ostringstream out;
    std::ostringstream err;
    TBatchResult result;
    result.totals = RunBatch(in, options, out, err);
    result.out = out.str();
    result.err = err.str();
    return result;
}

std::vector<std::string> Lines(const std::string& text) {
    std::vector<std::string> lines;
    std::istringstream in(text);
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

TEST(RunBatch, FailuresNameTheirLineAndFieldAndTheRunGoesOn) {
    const TBatchResult result = RunTask2(TOutputMode::Csv);
    EXPECT_EQ(result.totals.cases, 4);
    EXPECT_EQ(result.totals.failed, 2);
    EXPECT_EQ(Lines(result.err),
              (std::vector<std::string>{"orvanta-calc: строка 4, поле 4 (долгота 2-ой точки): нет значения",
                                        "orvanta-calc: строка 5, поле 3 (широта 2-ой точки): Ошибка при вводе "
                                        "широты 2-ой точки !"}));
}

TEST(RunBatch, CsvHasAHeaderWithUnitsAndALineACase) {
    const std::vector<std::string> lines = Lines(RunTask2(TOutputMode::Csv).out);
    ASSERT_EQ(lines.size(), 5u);
    EXPECT_EQ(lines[0],
              "line,status,lat1_deg,lon1_deg,decl1_deg,lat2_deg,lon2_deg,decl2_deg,mag_az12_deg,mag_az21_deg,"
              "true_az12_deg,true_az21_deg,dist_m,dist_nm,dist_km,dist_ft,message");
    EXPECT_TRUE(lines[1].starts_with("2,ok,55.758333333,37.616666667,")) << lines[1];
    EXPECT_NE(lines[1].find(",633742.3882,342.193512,633.742388,2079207.310500,"), std::string::npos) << lines[1];
    EXPECT_TRUE(lines[2].starts_with("4,failed,,")) << lines[2];
    EXPECT_TRUE(lines[2].ends_with(",поле 4 (долгота 2-ой точки): нет значения")) << lines[2];
    EXPECT_TRUE(lines[3].starts_with("5,failed,,")) << lines[3];
    // The quoted line is the same case as line 2.
    EXPECT_EQ(lines[4].substr(1), lines[1].substr(1));
}

TEST(RunBatch, JsonNamesEveryResult) {
    const std::vector<std::string> lines = Lines(RunTask2(TOutputMode::Json).out);
    ASSERT_EQ(lines.size(), 4u);
    for (const char* piece :
         {"{\"line\": 2, \"status\": \"ok\", \"task\": 2, \"lat1_deg\": 55.758333333", "\"lat1_text\": \"5545.50с\"",
          "\"lon2_text\": \"03019.00в\"", "\"decl1_deg\": 9.", "\"true_az12_deg\": 319.", "\"mag_az12_deg\": 310.",
          "\"dist_m\": 633742.3882", "\"dist_nm\": 342.193512", "\"dist_ft\": 2079207.3105"}) {
        EXPECT_NE(lines[0].find(piece), std::string::npos) << piece << " in " << lines[0];
    }
    EXPECT_EQ(lines[1],
              "{\"line\": 4, \"status\": \"failed\", \"task\": 2, \"field\": 4, \"field_name\": "
              "\"долгота 2-ой точки\", \"message\": \"нет значения\"}");
}

TEST(RunBatch, LogOutputIsTheWindowsLogPerCase) {
    const std::string out = RunTask2(TOutputMode::Log).out;
    EXPECT_NE(out.find("  дист 2079207.310фт\n\n"), std::string::npos) << out;
    EXPECT_NE(out.find("Ошибка в строке 4: поле 4 (долгота 2-ой точки): нет значения\n"), std::string::npos);
}

TEST(RunBatch, ManyThreadsAnswerInTheOrderOfTheLines) {
    TCliOptions options;
    options.task = 1;
    options.wgsEllipsoid = TEllipsoidChoice::Wgs84;
    options.output = TOutputMode::Csv;
    std::string lines;
    for (int k = 0; k < 3000; ++k) lines += (k % 90 < 10 ? "0" : "") + std::to_string(k % 90) + "00N 03700E\n";
    std::string answers[2];
    for (const int threads : {1, 3}) {
        options.threads = threads;
        std::istringstream in(lines);
        std::ostringstream out;
        std::ostringstream err;
        const TBatchTotals totals = RunBatch(in, options, out, err);
        EXPECT_EQ(totals.cases, 3000);
        EXPECT_EQ(totals.failed, 0) << err.str();
        answers[threads == 1 ? 0 : 1] = out.str();
    }
    EXPECT_EQ(answers[0], answers[1]);
    const std::vector<std::string> rows = Lines(answers[1]);
    ASSERT_EQ(rows.size(), 3001u);
    EXPECT_TRUE(rows[3000].starts_with("3000,ok,29.000000000,37.000000000,")) << rows[3000];
}

TEST(RunBatch, ALineTooLongFailsOnItsOwn) {
    TCliOptions options;
    options.task = 1;
    options.output = TOutputMode::Csv;
    std::istringstream in(std::string(10000, '5') + "\n5545N 03737E\n");
    std::ostringstream out;
    std::ostringstream err;
    const TBatchTotals totals = RunBatch(in, options, out, err);
    EXPECT_EQ(totals.cases, 2);
    EXPECT_EQ(totals.failed, 1);
    EXPECT_TRUE(Lines(out.str())[2].starts_with("2,ok,")) << out.str();
    EXPECT_NE(err.str().find("строка 1, строка длиннее"), std::string::npos) << err.str();
}

// Windows editors start UTF-8 files with a byte order mark: the first case
// reads as it would without one, and a mark anywhere else stays text.
TEST(RunBatch, AByteOrderMarkBeforeTheFirstLineIsSkipped) {
    TCliOptions options;
    options.task = 1;
    options.output = TOutputMode::Csv;
    const auto run = [&options](const std::string& text) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream err;
        const TBatchTotals totals = RunBatch(in, options, out, err);
        return std::make_pair(totals.failed, out.str());
    };
    const std::string mark = "\xEF\xBB\xBF";
    EXPECT_EQ(run(mark + "5545N 03737E\r\n# note\r\n"), run("5545N 03737E\r\n# note\r\n"));
    EXPECT_EQ(run(mark + "\r\n5545N 03737E\r\n"), run("\r\n5545N 03737E\r\n"));
    EXPECT_EQ(run(mark + "# note\r\n5545N 03737E\r\n"), run("# note\r\n5545N 03737E\r\n"));
    EXPECT_EQ(run(mark + "# note\r\n5545N 03737E\r\n").first, 0);
    EXPECT_EQ(run("5545N 03737E\n" + mark + "5545N 03737E\n").first, 1);
}

// A comment is skipped whatever its length; the limit is for cases.
TEST(RunBatch, CommentsAreSkippedWhateverTheirLength) {
    TCliOptions options;
    options.task = 1;
    options.output = TOutputMode::Csv;
    const std::string longComment = std::string(10000, '#');
    std::istringstream in("# " + std::string(10000, 'x') + "\n  \t" + longComment + "\r\n5545N 03737E\n");
    std::ostringstream out;
    std::ostringstream err;
    const TBatchTotals totals = RunBatch(in, options, out, err);
    EXPECT_EQ(totals.cases, 1);
    EXPECT_EQ(totals.failed, 0) << err.str();
    EXPECT_TRUE(Lines(out.str())[1].starts_with("3,ok,")) << out.str();
}

// A file saved in code page 1251 (с = 0xF1, в = 0xE2, ю = 0xFE, з = 0xE7)
// reads as its UTF-8 twin, with one note naming the first such line.
TEST(RunBatch, TextThatIsNotUtf8IsReadAsCodePage1251) {
    TCliOptions options;
    options.task = 2;
    options.wgsEllipsoid = TEllipsoidChoice::Wgs84;
    options.output = TOutputMode::Csv;
    const auto run = [&options](const std::string& text, std::string& err) {
        std::istringstream in(text);
        std::ostringstream out;
        std::ostringstream errors;
        EXPECT_EQ(RunBatch(in, options, out, errors).failed, 0) << errors.str();
        err = errors.str();
        return out.str();
    };
    std::string cp1251Err;
    std::string utf8Err;
    const std::string cp1251 = run(
        "5545.50N 03737E 5955N 03019E\n\"55 45.50\xF1\" \"037 37\xE2\" 5955\xFE 03019\xE7\n5955N 03019E 5545N 03737E\n",
        cp1251Err);
    const std::string utf8 = run(
        "5545.50N 03737E 5955N 03019E\n\"55 45.50с\" \"037 37в\" 5955ю 03019з\n5955N 03019E 5545N 03737E\n", utf8Err);
    EXPECT_EQ(cp1251, utf8);
    EXPECT_TRUE(utf8Err.empty()) << utf8Err;
    EXPECT_EQ(
        Lines(cp1251Err),
        (std::vector<std::string>{"orvanta-calc: строка 2 не в UTF-8: она и следующие читаются в кодировке CP1251",
                                  "orvanta-calc: line 2 is not UTF-8: it and the lines after it are read as CP1251"}));
}

// Gives its text, then fails as a disk does: std::filebuf throws from
// underflow on a read error, and the stream turns that into its badbit.
class TFailingInput : public std::streambuf {
public:
    explicit TFailingInput(std::string text) : text_(std::move(text)) {
        setg(text_.data(), text_.data(), text_.data() + text_.size());
    }

protected:
    int_type underflow() override { throw std::ios_base::failure("read error"); }

private:
    std::string text_;
};

// The lines before a read error are answered; a line it cut short is not
// taken for a whole one, and the run says that the input failed.
TEST(RunBatch, AReadErrorEndsTheRunAndIsTold) {
    TCliOptions options;
    options.task = 1;
    options.output = TOutputMode::Csv;
    TFailingInput failing("5545N 03737E\n5955N 03019E\n5545N 037");
    std::istream in(&failing);
    std::ostringstream out;
    std::ostringstream err;
    const TBatchTotals totals = RunBatch(in, options, out, err);
    EXPECT_TRUE(totals.readFailed);
    EXPECT_EQ(totals.cases, 2);
    EXPECT_EQ(totals.failed, 0) << err.str();
    EXPECT_EQ(Lines(out.str()).size(), 3u) << out.str();

    std::istringstream whole("5545N 03737E\n");
    EXPECT_FALSE(RunBatch(whole, options, out, err).readFailed);
}

// Takes nothing, as a full disk does.
class TFullOutput : public std::streambuf {
protected:
    int_type overflow(int_type) override { return traits_type::eof(); }
    std::streamsize xsputn(const char*, std::streamsize) override { return 0; }
};

// Answers that cannot be written stop the run rather than be computed for
// nothing, and the run says so.
TEST(RunBatch, AWriteErrorStopsTheRun) {
    TCliOptions options;
    options.task = 1;
    options.output = TOutputMode::Csv;
    std::string lines;
    for (int k = 0; k < 5000; ++k) lines += "5545N 03737E\n";
    std::istringstream in(lines);
    TFullOutput full;
    std::ostream out(&full);
    std::ostringstream err;
    const TBatchTotals totals = RunBatch(in, options, out, err);
    EXPECT_TRUE(totals.outputFailed);
    EXPECT_LT(totals.cases, 5000);
}

TEST(StartsWithUtf16Mark, TellsUtf16FromUtf8AndReadsNothing) {
    using namespace std::string_literals;
    const struct {
        std::string text;
        bool utf16;
    } cases[] = {
        {"\xFF\xFE\x35\x00\x35\x00"s, true},  // UTF-16, little end first
        {"\xFE\xFF\x00\x35\x00\x35"s, true},  // UTF-16, big end first
        {"\xEF\xBB\xBF\x35\x35"s, false},     // UTF-8 with its mark
        {"5545N 03737E", false},
        {"", false},
    };
    for (const auto& c : cases) {
        std::istringstream in(c.text);
        EXPECT_EQ(StartsWithUtf16Mark(in), c.utf16) << c.text;
        EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text);
    }
}

}  // namespace
}  // namespace orvanta::cli
