#include "tasks/log_looks.h"

#include <utility>

namespace orvanta {

TLogEntry HeadingNote(std::string text) { return {std::move(text), kYellow, kStylePlain, true}; }

TLogEntry SectionHead(std::string text) { return {std::move(text), kSilver, kStyleItalic, true}; }

TLogEntry LabelPiece(std::string text) { return {std::move(text), kWhite, kStyleBold, false}; }

TLogEntry BoundaryLabel(std::string text, bool lineEnd) { return {std::move(text), kWhite, kStylePlain, lineEnd}; }

TLogEntry ValuePiece(std::string text, bool lineEnd) { return {std::move(text), kAqua, kStylePlain, lineEnd}; }

TLogEntry ErrorLine(std::string text) { return {std::move(text), kRed, kStyleItalic, true}; }

}  // namespace orvanta
