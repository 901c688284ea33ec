// The two model-file readers: small valid files of each layout, and each
// kind of damage answered with a message that names the file and the line.
#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <future>
#include <string>
#include <vector>

#include "fieldmodels/cof_reader.h"
#include "fieldmodels/magnetic_elements.h"
#include "fieldmodels/model_file.h"
#include "fieldmodels/shc_reader.h"

namespace orvanta::fieldmodels {
namespace {

const std::vector<std::string> kCofLines = {
    "    2025.0            TEST-1     11/13/2024",      "  1  0  -29351.8       0.0      12.0       0.0",
    "  1  1   -1410.8    4545.4       9.7     -21.5",   "  2  0   -2556.6       0.0     -11.6       0.0",
    "  2  1    2951.1   -3133.6      -5.2     -27.7",   "  2  2    1649.3    -815.1      -8.0     -12.1",
    "999999999999999999999999999999999999999999999999",
};

const std::vector<std::string> kShcLines = {
    "# two degrees of the field, three years",
    "1 2 3 2 1 2000.0 2010.0",
    "  2000.0 2005.0 2010.0",
    "1 0 -29619.4 -29554.63 -29496.57",
    "1 1 -1728.2 -1669.05 -1586.42",
    "1 1 5186.1 5077.99 4944.26",
    "2 0 -2267.7 -2337.24 -2396.06",
    "2 1 3068.4 3047.69 3026.34",
    "2 1 -2481.6 -2594.50 -2708.54",
    "2 2 1670.9 1657.76 1668.17",
    "2 2 -458.0 -515.43 -575.73",
};

std::string Joined(const std::vector<std::string>& lines, const char* end = "\n") {
    std::string text;
    for (const std::string& line : lines) text += line + end;
    return text;
}

// The lines with line `number` (1-based) replaced; an empty replacement
// removes the line, a replacement past the end adds one.
std::vector<std::string> With(std::vector<std::string> lines, std::size_t number, const std::string& replacement) {
    if (number > lines.size())
        lines.push_back(replacement);
    else if (replacement.empty())
        lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(number - 1));
    else
        lines[number - 1] = replacement;
    return lines;
}

TEST(ModelReaders, ASmallCofFile) {
    for (const char* end : {"\n", "\r\n"}) {
        const TModelReading r = ReadCofModel(Joined(kCofLines, end), "test.cof");
        ASSERT_TRUE(r.model) << r.error;
        EXPECT_EQ(r.model->name, "TEST-1");
        EXPECT_EQ(r.model->degree, 2);
        EXPECT_EQ(r.model->FirstYear(), 2025.0);
        EXPECT_EQ(r.model->LastYear(), 2030.0);
        EXPECT_EQ(r.model->spans[0].h_nT[TermIndex(2, 2)], -815.1);
        EXPECT_EQ(r.model->spans[0].gChange_nTPerYear[TermIndex(2, 0)], -11.6);
        EXPECT_TRUE(r.error.empty());
    }
    // Without the closing nines, and with blank lines between the rows.
    EXPECT_TRUE(ReadCofModel(Joined(With(With(kCofLines, 7, ""), 3, "\n" + kCofLines[2])), "x").model);
}

TEST(ModelReaders, ASmallShcFile) {
    const TModelReading r = ReadShcModel(Joined(kShcLines), "small.shc", "small");
    ASSERT_TRUE(r.model) << r.error;
    EXPECT_EQ(r.model->degree, 2);
    ASSERT_EQ(r.model->spans.size(), 2u);
    EXPECT_EQ(r.model->At(2007.5).g_nT[TermIndex(1, 0)], (-29554.63 + -29496.57) / 2);
    // h rows may carry a negative order, and the first and last year may be left out.
    const std::vector<std::string> variant = With(With(kShcLines, 6, "1 -1 5186.1 5077.99 4944.26"), 2, "1 2 3 2 1");
    EXPECT_TRUE(ReadShcModel(Joined(variant), "v.shc", "v").model);
}

struct DamageCase {
    const char* what;
    std::vector<std::string> lines;
    int line;              // line named in the message, 0 for none
    const char* fragment;  // part of the message
};

void ExpectRejected(const TModelReading& r, const DamageCase& c, const std::string& file) {
    EXPECT_FALSE(r.model) << c.what;
    std::string prefix = "Файл модели поля «" + file + "»";
    if (c.line > 0)
        prefix += ", строка " + std::to_string(c.line) + ": ";
    else
        prefix += ": ";
    EXPECT_EQ(r.error.rfind(prefix, 0), 0u) << c.what << ": " << r.error;
    EXPECT_NE(r.error.find(c.fragment), std::string::npos) << c.what << ": " << r.error;
}

TEST(ModelReaders, DamagedCofFilesNameTheLine) {
    const std::vector<DamageCase> cases = {
        {"empty", {}, 0, "нет ни одной строки данных"},
        {"blank lines only", {"", "   "}, 0, "нет ни одной строки данных"},
        {"epoch alone", With(kCofLines, 1, "2025.0"), 1, "год эпохи и имя модели"},
        {"two numbers in the head", With(kCofLines, 1, "2025.0 2026.0"), 1, "год эпохи и имя модели"},
        {"epoch not a number", With(kCofLines, 1, "WMM 2025.0"), 1, "год эпохи и имя модели"},
        {"epoch far away", With(kCofLines, 1, "99999 TEST"), 1, "год эпохи должен"},
        {"control character in the name", With(kCofLines, 1, "2025.0 TE\x1bST"), 1, "имя модели"},
        {"five numbers", With(kCofLines, 3, "1 1 -1410.8 4545.4 9.7"), 3, "шесть чисел"},
        {"a word", With(kCofLines, 4, "2 0 x 0.0 -11.6 0.0"), 4, "шесть чисел"},
        {"not a number", With(kCofLines, 4, "2 0 nan 0.0 -11.6 0.0"), 4, "шесть чисел"},
        {"decimal comma", With(kCofLines, 4, "2 0 -2556,6 0.0 -11.6 0.0"), 4, "шесть чисел"},
        {"fractional degree", With(kCofLines, 4, "2.5 0 -2556.6 0.0 -11.6 0.0"), 4, "целыми"},
        {"degree 14", With(kCofLines, 5, "14 1 2951.1 -3133.6 -5.2 -27.7"), 5, "от 1 до 13"},
        {"degree 0", With(kCofLines, 5, "0 0 2951.1 0 -5.2 0"), 5, "от 1 до 13"},
        {"order above degree", With(kCofLines, 5, "2 3 2951.1 -3133.6 -5.2 -27.7"), 5, "порядок m"},
        {"negative order", With(kCofLines, 5, "2 -1 2951.1 -3133.6 -5.2 -27.7"), 5, "порядок m"},
        {"a term twice", With(kCofLines, 5, "1 1 2951.1 -3133.6 -5.2 -27.7"), 5, "n=1 m=1 уже были"},
        {"h of order 0", With(kCofLines, 4, "2 0 -2556.6 5.0 -11.6 0.0"), 4, "нулевыми"},
        {"a term missing", With(kCofLines, 5, ""), 6, "нет коэффициентов n=2 m=1"},
        {"huge coefficient", With(kCofLines, 2, "1 0 -2e7 0.0 12.0 0.0"), 2, "1000000"},
        {"head only", {kCofLines[0]}, 1, "нет ни одной строки коэффициентов"},
    };
    for (const DamageCase& c : cases) ExpectRejected(ReadCofModel(Joined(c.lines), "user.cof"), c, "user.cof");
}

TEST(ModelReaders, DamagedShcFilesNameTheLine) {
    const std::vector<DamageCase> cases = {
        {"comments only", {"# nothing", "#"}, 0, "нет ни одной строки данных"},
        {"four parameters", With(kShcLines, 2, "1 2 3 2"), 2, "строка параметров"},
        {"a word among the parameters", With(kShcLines, 2, "1 2 x 2 1"), 2, "строка параметров"},
        {"starts at degree 2", With(kShcLines, 2, "2 2 3 2 1"), 2, "первой степени"},
        {"degree 14", With(kShcLines, 2, "1 14 3 2 1"), 2, "от 1 до 13"},
        {"one year", With(kShcLines, 2, "1 2 1 2 1"), 2, "от 2 до 100"},
        {"cubic spline", With(kShcLines, 2, "1 2 3 4 1"), 2, "линейное"},
        {"first and last year differ", With(kShcLines, 2, "1 2 3 2 1 2000.0 2015.0"), 2, "не совпадают"},
        {"no year line", {kShcLines[0], kShcLines[1]}, 2, "нет строки лет"},
        {"years not ascending", With(kShcLines, 3, "2000.0 2010.0 2005.0"), 3, "по возрастанию"},
        {"a year too few", With(kShcLines, 3, "2000.0 2005.0"), 3, "ожидалось 3 лет"},
        {"a year far away", With(kShcLines, 3, "2000.0 2005.0 9010.0"), 3, "между 1000 и 3000"},
        {"rows out of order", With(kShcLines, 7, kShcLines[7]), 7, "n=2 m=0 (g)"},
        {"a value short", With(kShcLines, 8, "2 1 3068.4 3047.69"), 8, "n=2 m=1 (g) и 3 чисел"},
        {"infinite value", With(kShcLines, 9, "2 1 -2481.6 inf -2708.54"), 9, "n=2 m=1 (h)"},
        {"huge value", With(kShcLines, 9, "2 1 -2481.6 1e9 -2708.54"), 9, "1000000"},
        {"cut short", With(kShcLines, 11, ""), 10, "файл кончился, нет строки n=2 m=2 (h)"},
        {"a line too many", With(kShcLines, 12, "3 0 1 2 3"), 12, "лишняя строка"},
    };
    for (const DamageCase& c : cases) ExpectRejected(ReadShcModel(Joined(c.lines), "user.shc", "user"), c, "user.shc");
}

TEST(ModelFiles, LayoutFoundFromTheText) {
    EXPECT_EQ(DetectLayout(Joined(kCofLines)), TModelLayout::Cof);
    EXPECT_EQ(DetectLayout(Joined(kShcLines)), TModelLayout::Shc);
    EXPECT_EQ(DetectLayout(Joined(With(kShcLines, 1, ""))), TModelLayout::Shc);
    // A foreign text gets the message of one of the readers.
    const TModelReading r = ReadModelText("<html><body>not a model</body></html>\n", "page.html");
    EXPECT_FALSE(r.model);
    EXPECT_NE(r.error.find("«page.html», строка 1:"), std::string::npos) << r.error;
}

TEST(ModelFiles, AByteOrderMarkIsNotPartOfTheText) {
    // Each layout read with the mark as it is without, by the same reader.
    const std::string bom = "\xEF\xBB\xBF";
    for (const std::vector<std::string>* lines : {&kCofLines, &kShcLines}) {
        const TModelReading plain = ReadModelText(Joined(*lines), "mine.cof");
        const TModelReading marked = ReadModelText(bom + Joined(*lines), "mine.cof");
        ASSERT_TRUE(plain.model) << plain.error;
        ASSERT_TRUE(marked.model) << marked.error;
        EXPECT_EQ(marked.model->name, plain.model->name);
        EXPECT_EQ(DetectLayout(Joined(*lines)) == TModelLayout::Cof, lines == &kCofLines);
    }
    // A damaged marked file names the line it names without the mark.
    const TModelReading damaged = ReadModelText(bom + Joined(With(kCofLines, 3, "  1  1   -1410.8")), "mine.cof");
    EXPECT_NE(damaged.error.find("«mine.cof», строка 3:"), std::string::npos) << damaged.error;
}

TEST(ModelFiles, OnlyRegularFilesAreRead) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fieldmodels_test_fifo";
    std::filesystem::create_directories(folder);
    const std::string fifo = (folder / "model.cof").string();
    std::filesystem::remove(fifo);
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);
    // With no writer, opening a FIFO to read would wait for ever: read on a
    // thread of its own, given a writer if it waits.
    auto reading = std::async(std::launch::async, [&] { return ReadModelFile(fifo); });
    if (reading.wait_for(std::chrono::seconds(10)) != std::future_status::ready) {
        const int writer = open(fifo.c_str(), O_RDWR);
        reading.wait();
        if (writer >= 0) close(writer);
        FAIL() << "reading a FIFO waits for a writer";
    }
    const char* const expected = "»: это не обычный файл, а канал или устройство";
    EXPECT_EQ(reading.get().error, "Файл модели поля «" + fifo + expected);
    EXPECT_EQ(ReadModelFile("/dev/zero").error, std::string("Файл модели поля «/dev/zero") + expected);
    std::filesystem::remove_all(folder);
}

TEST(ModelFiles, UnreadableFilesAreNamed) {
    const std::filesystem::path folder = std::filesystem::temp_directory_path() / "fieldmodels_test_files";
    std::filesystem::create_directories(folder);
    const std::string missing = (folder / "missing.cof").string();
    EXPECT_EQ(ReadModelFile(missing).error, "Файл модели поля «" + missing + "»: не удалось открыть файл");
    EXPECT_EQ(ReadModelFile(folder.string()).error, "Файл модели поля «" + folder.string() + "»: это папка, а не файл");

    const std::string large = (folder / "large.shc").string();
    {
        std::ofstream out(large, std::ios::binary);
        out << std::string(kLargestModelFile + 1, '#');
    }
    EXPECT_NE(ReadModelFile(large).error.find("больше 1 МБ"), std::string::npos);

    const std::string good = (folder / "mine.cof").string();
    {
        std::ofstream out(good, std::ios::binary);
        out << Joined(kCofLines, "\r\n");
    }
    const TModelReading r = ReadModelFile(good);
    ASSERT_TRUE(r.model) << r.error;
    EXPECT_TRUE(EvaluateModel(*r.model, 2026.0, {55.0, 37.0, 5.0, 6378137.0, 6356752.314245}));
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace orvanta::fieldmodels
