#pragma once

#include <string>

#include "tasks/results_log.h"

// The fixed vocabulary of looks of the results log. Every piece the
// calculation run writes is made by one of these functions and appended
// with TRunOutput::AppendResult, the one way to write into the log.
namespace orvanta {

// Yellow, plain, line end: "* коэффициенты 2005 года".
TLogEntry HeadingNote(std::string text);
// Silver, italic, line end: "* Точка 1:", "* Результаты :".
TLogEntry SectionHead(std::string text);
// White, bold, no line end: "  шд ", " обр.мк ".
TLogEntry LabelPiece(std::string text);
// White, plain: "шд ", " дуга ", and " прав" with a line end.
TLogEntry BoundaryLabel(std::string text, bool lineEnd = false);
// Aqua, plain: coordinates and numbers; a line end only on the last piece of a line.
TLogEntry ValuePiece(std::string text, bool lineEnd);
// Red, italic, line end: "Ошибка - смотри рисунок !".
TLogEntry ErrorLine(std::string text);

}  // namespace orvanta
