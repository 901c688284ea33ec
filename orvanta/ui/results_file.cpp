#include "ui/results_file.h"

#include <QDir>
#include <QRegularExpression>
#include <QSaveFile>

#include "values/text_utf8.h"

namespace orvanta {

namespace {

// The reason of a failed save in the operator's words.
QString FailureReason(QFileDevice::FileError error)
{
    switch (error) {
    case QFileDevice::PermissionsError:
        return QStringLiteral("нет доступа к папке или файлу");
    case QFileDevice::ResourceError:
        return QStringLiteral("не хватает места на диске");
    case QFileDevice::WriteError:
        return QStringLiteral("ошибка записи");
    default:
        return QStringLiteral("файл не открывается для записи");
    }
}

}  // namespace

QStringList TextLines(const QString& plainText)
{
    if (plainText.isEmpty())
        return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QStringList lines = plainText.split(lineEnd);
    // A text ending in a line end has no empty line after it.
    if (lines.size() > 1 && lines.last().isEmpty())
        lines.removeLast();
    return lines;
}

QByteArray Cp1251FileBytes(const QStringList& lines)
{
    QByteArray bytes;
    for (const QString& line : lines) {
        const QByteArray utf8 = line.toUtf8();
        const std::string cp1251 = Utf8ToCp1251(std::string_view(utf8.constData(), utf8.size()));
        bytes.append(cp1251.data(), static_cast<qsizetype>(cp1251.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

QString WriteResultsFile(const QString& path, const QStringList& lines)
{
    return WriteFileBytes(path, Cp1251FileBytes(lines));
}

QString WriteFileBytes(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    bool written = file.open(QIODevice::WriteOnly);
    written = written && file.write(bytes) == bytes.size();
    written = written && file.commit();
    if (written)
        return QString();
    const QFileDevice::FileError error = file.error();
    file.cancelWriting();
    return QStringLiteral("Не удалось сохранить файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(path), FailureReason(error));
}

}  // namespace orvanta
