#pragma once

#include <memory>

#include <QString>

#include "routes/navlog.h"

class QPrinter;
class QTextDocument;

// The navlog on paper: Qt's print support lays it out on A4 for a printer,
// the print preview or a PDF file.
namespace orvanta {

// A4 in landscape (the navlog's columns need the width), margins of 2 cm,
// the document named by the navlog's title.
void SetUpNavlogPrinter(QPrinter& printer, const routes::TNavlog& navlog);

// The navlog as a document for paper: its title, its notes, the table with
// the heads repeated on every page and the totals row in bold, the blank
// columns for the time and fuel of the flight wide enough to write in, and
// the remarks under the table.
std::unique_ptr<QTextDocument> NavlogDocument(const routes::TNavlog& navlog);

// Prints the navlog on a printer set up by SetUpNavlogPrinter.
void PrintNavlog(const routes::TNavlog& navlog, QPrinter& printer);

// Writes the navlog as a PDF (QPrinter::PdfFormat) to `path`: printed into
// a scratch file first, then put in place whole, so that a failure leaves
// an existing file as it was. Returns an empty text on success, otherwise
// the message for the operator.
QString WriteNavlogPdf(const routes::TNavlog& navlog, const QString& path);

}  // namespace orvanta
