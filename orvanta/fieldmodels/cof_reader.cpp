#include "fieldmodels/cof_reader.h"

#include <array>
#include <cmath>
#include <string>
#include <vector>

namespace orvanta::fieldmodels {
namespace {

// Years a COF model holds from its epoch.
constexpr double kCofYears = 5.0;

constexpr int kMaxDegree = meridox::field::kMaxDegree;

// Whether the line ends the coefficient rows: nothing but nines.
bool IsEndLine(std::string_view line) {
    const std::vector<std::string_view> words = SplitWords(line);
    return words.size() == 1 && words[0].size() >= 4 && words[0].find_first_not_of('9') == std::string_view::npos;
}

std::string TermText(int n, int m) { return "n=" + std::to_string(n) + " m=" + std::to_string(m); }

}  // namespace

TModelReading ReadCofModel(std::string_view text, std::string_view fileName) {
    const std::vector<TTextLine> lines = SplitLines(text);
    std::size_t index = 0;
    while (index < lines.size() && IsBlank(lines[index].text)) ++index;
    if (index == lines.size()) return ReadingError(fileName, 0, "в файле нет ни одной строки данных");

    // Head line: epoch, model name and (not used) its release date.
    const TTextLine& head = lines[index++];
    const std::vector<std::string_view> headWords = SplitWords(head.text);
    const std::optional<double> epoch = headWords.size() >= 2 ? ReadNumber(headWords[0]) : std::nullopt;
    if (!epoch || ReadNumber(headWords[1]))
        return ReadingError(fileName, head.number,
                            "первая строка должна называть год эпохи и имя модели, например «2025.0 WMM-2025»");
    if (!IsModelName(headWords[1]))
        return ReadingError(fileName, head.number,
                            "имя модели: латинские буквы, цифры и знаки без пробелов, не длиннее 32");
    if (*epoch < kEarliestYear || *epoch + kCofYears > kLatestYear)
        return ReadingError(fileName, head.number, "год эпохи должен лежать между 1000 и 2995");

    TModelSpan span{*epoch, *epoch + kCofYears};
    std::array<std::array<bool, kMaxDegree + 1>, kMaxDegree + 1> seen{};
    int degree = 0;
    int lastNumber = head.number;
    for (; index < lines.size(); ++index) {
        const TTextLine& line = lines[index];
        if (IsBlank(line.text)) continue;
        lastNumber = line.number;
        if (IsEndLine(line.text)) break;
        const std::vector<std::string_view> words = SplitWords(line.text);
        if (words.size() != 6) return ReadingError(fileName, line.number, "ожидались шесть чисел: n m g h dg dh");
        const std::optional<int> n = ReadWholeNumber(words[0]);
        const std::optional<int> m = ReadWholeNumber(words[1]);
        std::array<double, 4> values{};
        for (int k = 0; k < 4; ++k) {
            const std::optional<double> value = ReadNumber(words[2 + k]);
            if (!value) return ReadingError(fileName, line.number, "ожидались шесть чисел: n m g h dg dh");
            if (std::fabs(*value) > kLargestCoefficient_nT)
                return ReadingError(fileName, line.number, "коэффициент больше 1000000 нТл по модулю");
            values[k] = *value;
        }
        if (!n || !m) return ReadingError(fileName, line.number, "степень n и порядок m должны быть целыми");
        if (*n < 1 || *n > kMaxDegree) return ReadingError(fileName, line.number, "степень n должна быть от 1 до 13");
        if (*m < 0 || *m > *n) return ReadingError(fileName, line.number, "порядок m должен быть от 0 до n");
        if (seen[*n][*m]) return ReadingError(fileName, line.number, "коэффициенты " + TermText(*n, *m) + " уже были");
        if (*m == 0 && (values[1] != 0.0 || values[3] != 0.0))
            return ReadingError(fileName, line.number, "при m = 0 коэффициенты h и dh должны быть нулевыми");
        seen[*n][*m] = true;
        const int term = TermIndex(*n, *m);
        span.g_nT[term] = values[0];
        span.h_nT[term] = values[1];
        span.gChange_nTPerYear[term] = values[2];
        span.hChange_nTPerYear[term] = values[3];
        if (*n > degree) degree = *n;
    }
    if (degree == 0) return ReadingError(fileName, lastNumber, "нет ни одной строки коэффициентов «n m g h dg dh»");
    for (int n = 1; n <= degree; ++n)
        for (int m = 0; m <= n; ++m)
            if (!seen[n][m]) return ReadingError(fileName, lastNumber, "нет коэффициентов " + TermText(n, m));

    TFieldModel model;
    model.name = std::string(headWords[1]);
    model.degree = degree;
    model.spans.push_back(span);
    return {std::move(model), {}};
}

}  // namespace orvanta::fieldmodels
