#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// The lines of a plain text as the results log or the notebook hold it:
// split at line ends (LF, CR LF, CR and the Unicode line and paragraph
// separators); an empty text has no lines.
QStringList TextLines(const QString& plainText);

// The bytes of a saved file: every line in code page 1251 (a character the
// code page lacks becomes '?') followed by CR LF.
QByteArray Cp1251FileBytes(const QStringList& lines);

// Writes `bytes` to `path` atomically: the file is replaced only when
// everything was written. Returns an empty text on success, otherwise the
// message for the operator.
QString WriteFileBytes(const QString& path, const QByteArray& bytes);

// Writes the lines to `path` as Cp1251FileBytes, atomically: the file is
// replaced only when everything was written, so a failed save leaves any
// existing file as it was. Returns an empty text on success, otherwise the
// message for the operator.
QString WriteResultsFile(const QString& path, const QStringList& lines);

}  // namespace orvanta
