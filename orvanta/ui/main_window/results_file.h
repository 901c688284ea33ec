#pragma once

#include <QFileDevice>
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

// Writes all of `bytes` to an open file and forces them onto the disk.
// Returns an empty text when every byte is on the disk, otherwise the
// reason of the first failure in the operator's words ("не хватает места на
// диске" for a full disk or quota). Open the file unbuffered: an error that
// waits in a buffer surfaces only when the file is closed.
QString WriteDurably(QFileDevice& file, const QByteArray& bytes);

// Writes the lines to `path` as Cp1251FileBytes, atomically: the file is
// replaced only when every byte was written and is on the disk, so a failed
// save leaves any existing file as it was. A path naming something other
// than a regular file (a device, a pipe) is not written. Returns an empty
// text on success, otherwise the message for the operator with the reason.
QString WriteResultsFile(const QString& path, const QStringList& lines);

// Writes `bytes` to `path` the same way: atomically, every byte on the disk
// before the old file is replaced, never into something other than a
// regular file. Returns an empty text on success, otherwise the message.
QString WriteFileBytes(const QString& path, const QByteArray& bytes);

}  // namespace orvanta
