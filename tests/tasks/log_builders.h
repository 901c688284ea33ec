#pragma once

#include <initializer_list>
#include <string>
#include <vector>

#include "tasks/log_looks.h"

// Short ways to write an expected log in a test.
namespace orvanta::test {

using TLog = std::vector<TLogEntry>;

// Joins pieces and groups of pieces into one log.
inline TLog Join(std::initializer_list<TLog> parts) {
    TLog joined;
    for (const TLog& part : parts) joined.insert(joined.end(), part.begin(), part.end());
    return joined;
}

// The two heading notes every run begins with.
inline TLog Header() {
    return {HeadingNote("* Магнитное склонение считается без учета\r\n* земных аномалий на высоте 5000 метров"),
            HeadingNote("* коэффициенты 2005 года")};
}

// "‹label›‹value›" as a line of its own.
inline TLog LabelLine(const std::string& label, const std::string& value) {
    return {LabelPiece(label), ValuePiece(value, true)};
}

// "  шд ‹point›  скл ‹declination›".
inline TLog PointLine(const std::string& point, const std::string& decl) {
    return {LabelPiece("  шд "), ValuePiece(point, false), LabelPiece("  скл "), ValuePiece(decl, true)};
}

// A point section: its head and its point line.
inline TLog PointSection(int number, const std::string& point, const std::string& decl) {
    return Join({{SectionHead("* Точка " + std::to_string(number) + ":")}, PointLine(point, decl)});
}

inline TLog ResultsHead() { return {SectionHead("* Результаты :")}; }

// "  мк ‹f› обр.мк ‹r›" and "  ик ‹f› обр.ик ‹r›" with the values as printed.
inline TLog AzimuthLines(const std::string& mk, const std::string& mkBack, const std::string& ik,
                         const std::string& ikBack) {
    return {LabelPiece("  мк "), ValuePiece(mk, false), LabelPiece(" обр.мк "), ValuePiece(mkBack, true),
            LabelPiece("  ик "), ValuePiece(ik, false), LabelPiece(" обр.ик "), ValuePiece(ikBack, true)};
}

// The four distance lines with the values as printed (units included).
inline TLog DistanceLines(const std::string& nm, const std::string& km, const std::string& m, const std::string& ft) {
    return Join(
        {LabelLine("  дист ", nm), LabelLine("  дист ", km), LabelLine("  дист ", m), LabelLine("  дист ", ft)});
}

}  // namespace orvanta::test
