#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "fieldmodels/field_model.h"

// The pieces both model-file readers share: lines and their words, numbers
// read the same in every locale, and the reader's answer.
namespace orvanta::fieldmodels {

// One line of a model file, without its line end, and its 1-based number.
struct TTextLine {
    int number;
    std::string_view text;
};

// The lines of a text; "\n", "\r\n" and "\r" all end a line.
std::vector<TTextLine> SplitLines(std::string_view text);

// The words of a line, split at blanks and tabs.
std::vector<std::string_view> SplitWords(std::string_view line);

// Whether a line holds nothing but blanks.
bool IsBlank(std::string_view line);

// A decimal number (sign, digits, point, exponent; not "nan" or "inf"),
// the whole word.
std::optional<double> ReadNumber(std::string_view word);
// A whole number, the whole word.
std::optional<int> ReadWholeNumber(std::string_view word);

// Whether a word may name a model in the log: 1 .. 32 printable ASCII
// characters.
bool IsModelName(std::string_view word);

// Largest coefficient or yearly change a model may hold, nT (the dipole
// term of the Earth's field is about 30 000 nT).
inline constexpr double kLargestCoefficient_nT = 1.0e6;
// Years a model may cover.
inline constexpr double kEarliestYear = 1000.0;
inline constexpr double kLatestYear = 3000.0;

// What a reader gives: the model, or a message naming the file and line.
struct TModelReading {
    std::optional<TFieldModel> model;
    std::string error;
};

// «Файл модели поля «name», строка N: what» (without the line when N is 0).
TModelReading ReadingError(std::string_view fileName, int lineNumber, std::string_view what);

}  // namespace orvanta::fieldmodels
