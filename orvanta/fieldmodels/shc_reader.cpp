#include "fieldmodels/shc_reader.h"

#include <cmath>
#include <string>
#include <vector>

namespace orvanta::fieldmodels {
namespace {

constexpr int kMaxDegree = meridox::field::kMaxDegree;
// Most years a model file may list.
constexpr int kMostYears = 100;

bool IsComment(std::string_view line) {
    const std::size_t first = line.find_first_not_of(" \t");
    return first != std::string_view::npos && line[first] == '#';
}

// The data lines: neither blank nor comments.
std::vector<TTextLine> DataLines(std::string_view text) {
    std::vector<TTextLine> lines;
    for (const TTextLine& line : SplitLines(text))
        if (!IsBlank(line.text) && !IsComment(line.text)) lines.push_back(line);
    return lines;
}

// One expected coefficient row: g(n, m) or h(n, m).
struct TRowKind {
    int n;
    int m;
    bool isH;

    std::string Text() const { return "n=" + std::to_string(n) + " m=" + std::to_string(m) + (isH ? " (h)" : " (g)"); }
};

std::vector<TRowKind> ExpectedRows(int degree) {
    std::vector<TRowKind> rows;
    for (int n = 1; n <= degree; ++n)
        for (int m = 0; m <= n; ++m) {
            rows.push_back({n, m, false});
            if (m > 0) rows.push_back({n, m, true});
        }
    return rows;
}

}  // namespace

TModelReading ReadShcModel(std::string_view text, std::string_view fileName, std::string_view modelName) {
    const std::vector<TTextLine> lines = DataLines(text);
    if (lines.empty()) return ReadingError(fileName, 0, "в файле нет ни одной строки данных");

    // Parameters.
    const TTextLine& parameters = lines[0];
    const std::vector<std::string_view> words = SplitWords(parameters.text);
    std::vector<int> whole;
    for (std::size_t k = 0; k < words.size() && k < 5; ++k)
        if (const std::optional<int> value = ReadWholeNumber(words[k])) whole.push_back(*value);
    if ((words.size() != 5 && words.size() != 7) || whole.size() != 5)
        return ReadingError(fileName, parameters.number,
                            "ожидалась строка параметров: наименьшая и наибольшая степень, число лет, "
                            "порядок сплайна, шаг (и, может быть, первый и последний год)");
    const int minDegree = whole[0];
    const int degree = whole[1];
    const int yearCount = whole[2];
    if (minDegree != 1) return ReadingError(fileName, parameters.number, "модель должна начинаться с первой степени");
    if (degree < 1 || degree > kMaxDegree)
        return ReadingError(fileName, parameters.number, "наибольшая степень должна быть от 1 до 13");
    if (yearCount < 2 || yearCount > kMostYears)
        return ReadingError(fileName, parameters.number, "число лет модели должно быть от 2 до 100");
    if (whole[3] != 2 || whole[4] != 1)
        return ReadingError(fileName, parameters.number,
                            "поддерживается только линейное изменение между годами (порядок сплайна 2, шаг 1)");

    // Years.
    if (lines.size() < 2) return ReadingError(fileName, parameters.number, "файл кончился, нет строки лет модели");
    const TTextLine& yearLine = lines[1];
    const std::vector<std::string_view> yearWords = SplitWords(yearLine.text);
    std::vector<double> years;
    for (const std::string_view word : yearWords)
        if (const std::optional<double> year = ReadNumber(word)) years.push_back(*year);
    const std::string yearsExpected = "ожидалось " + std::to_string(yearCount) + " лет модели по возрастанию";
    if (yearWords.size() != static_cast<std::size_t>(yearCount) || years.size() != yearWords.size())
        return ReadingError(fileName, yearLine.number, yearsExpected);
    for (int k = 0; k < yearCount; ++k) {
        if (years[k] < kEarliestYear || years[k] > kLatestYear)
            return ReadingError(fileName, yearLine.number, "годы модели должны лежать между 1000 и 3000");
        if (k > 0 && years[k] <= years[k - 1]) return ReadingError(fileName, yearLine.number, yearsExpected);
    }
    if (words.size() == 7) {
        const std::optional<double> first = ReadNumber(words[5]);
        const std::optional<double> last = ReadNumber(words[6]);
        if (!first || !last || *first != years.front() || *last != years.back())
            return ReadingError(fileName, parameters.number,
                                "первый и последний год не совпадают со строкой лет модели");
    }

    // Coefficient rows, in the fixed order.
    std::vector<std::vector<double>> g(yearCount, std::vector<double>(meridox::field::term_count(degree)));
    std::vector<std::vector<double>> h = g;
    const std::vector<TRowKind> expected = ExpectedRows(degree);
    std::size_t index = 2;
    for (const TRowKind& row : expected) {
        if (index == lines.size())
            return ReadingError(fileName, lines.back().number, "файл кончился, нет строки " + row.Text());
        const TTextLine& line = lines[index++];
        const std::vector<std::string_view> rowWords = SplitWords(line.text);
        const std::string rowExpected = "ожидалась строка " + row.Text() + " и " + std::to_string(yearCount) + " чисел";
        if (rowWords.size() != static_cast<std::size_t>(yearCount) + 2)
            return ReadingError(fileName, line.number, rowExpected);
        const std::optional<int> n = ReadWholeNumber(rowWords[0]);
        const std::optional<int> m = ReadWholeNumber(rowWords[1]);
        if (!n || !m || *n != row.n || (*m != row.m && !(row.isH && *m == -row.m)))
            return ReadingError(fileName, line.number, rowExpected);
        const int term = TermIndex(row.n, row.m);
        for (int k = 0; k < yearCount; ++k) {
            const std::optional<double> value = ReadNumber(rowWords[2 + k]);
            if (!value) return ReadingError(fileName, line.number, rowExpected);
            if (std::fabs(*value) > kLargestCoefficient_nT)
                return ReadingError(fileName, line.number, "коэффициент больше 1000000 нТл по модулю");
            (row.isH ? h : g)[k][term] = *value;
        }
    }
    if (index < lines.size())
        return ReadingError(fileName, lines[index].number, "лишняя строка после последнего коэффициента");

    TFieldModel model;
    model.name = std::string(modelName);
    model.degree = degree;
    for (int k = 0; k + 1 < yearCount; ++k) {
        TModelSpan span{years[k], years[k + 1]};
        const double length = years[k + 1] - years[k];
        for (int term = 0; term < meridox::field::term_count(degree); ++term) {
            span.g_nT[term] = g[k][term];
            span.h_nT[term] = h[k][term];
            span.gChange_nTPerYear[term] = (g[k + 1][term] - g[k][term]) / length;
            span.hChange_nTPerYear[term] = (h[k + 1][term] - h[k][term]) / length;
        }
        model.spans.push_back(span);
    }
    return {std::move(model), {}};
}

}  // namespace orvanta::fieldmodels
