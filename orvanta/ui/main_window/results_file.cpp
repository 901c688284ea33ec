#include "ui/main_window/results_file.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSaveFile>

#include <cerrno>
#include <string>
#include <string_view>

#ifdef _WIN32
#include <io.h>
#include <windows.h>
#else
#include <unistd.h>
#endif

#include "files/durable_write.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// Reasons of a failed write.
constexpr const char* kNoSpace = "не хватает места на диске";
constexpr const char* kWriteFailed = "ошибка записи";

// The reason of a failed save in the operator's words.
QString FailureReason(QFileDevice::FileError error) {
    switch (error) {
        case QFileDevice::PermissionsError: return QStringLiteral("нет доступа к папке или файлу");
        case QFileDevice::ResourceError: return QString::fromUtf8(kNoSpace);
        case QFileDevice::WriteError: return QString::fromUtf8(kWriteFailed);
        default: return QStringLiteral("файл не открывается для записи");
    }
}

#ifdef _WIN32
// Writes what the system holds of the open file `fd` to the disk
// (FlushFileBuffers); the reason when that fails, else an empty text.
QString FlushToDisk(int fd) {
    const auto handle = reinterpret_cast<HANDLE>(_get_osfhandle(fd));
    if (handle == INVALID_HANDLE_VALUE || FlushFileBuffers(handle) != 0) return QString();
    const DWORD error = GetLastError();
    // A handle that cannot be flushed (a device) has nothing on a disk.
    if (error == ERROR_INVALID_HANDLE || error == ERROR_INVALID_FUNCTION) return QString();
    return QString::fromUtf8(error == ERROR_DISK_FULL || error == ERROR_HANDLE_DISK_FULL ? kNoSpace : kWriteFailed);
}
#else
// The reason of a failed system call that wrote or flushed a file.
QString WriteFailureReason(int errorNumber) {
    return QString::fromUtf8(errorNumber == ENOSPC || errorNumber == EDQUOT ? kNoSpace : kWriteFailed);
}

// Writes what the system holds of the open file `fd` to the disk (fsync);
// the reason when that fails, else an empty text. File systems and devices
// that cannot be synced have nothing to lose.
QString FlushToDisk(int fd) {
    if (::fsync(fd) != 0 && errno != EINVAL && errno != EROFS) return WriteFailureReason(errno);
    return QString();
}
#endif

// Whether `path` names something other than a regular file (after its links):
// a device, a pipe or a folder is never replaced by a saved log.
bool NamesSomethingElse(const QString& path) {
    const QFileInfo info(path);
    return info.exists() && !info.isFile();
}

}  // namespace

QStringList TextLines(const QString& plainText) {
    if (plainText.isEmpty()) return {};
    static const QRegularExpression lineEnd(QStringLiteral("\r\n|[\r\n\u2028\u2029]"));
    QStringList lines = plainText.split(lineEnd);
    // A text ending in a line end has no empty line after it.
    if (lines.size() > 1 && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

QByteArray Cp1251FileBytes(const QStringList& lines) {
    QByteArray bytes;
    for (const QString& line : lines) {
        const QByteArray utf8 = line.toUtf8();
        const std::string cp1251 = Utf8ToCp1251(std::string_view(utf8.constData(), utf8.size()));
        bytes.append(cp1251.data(), static_cast<qsizetype>(cp1251.size()));
        bytes.append("\r\n");
    }
    return bytes;
}

QString WriteDurably(QFileDevice& file, const QByteArray& bytes) {
    // A short count without an error is a partial write: writing the rest
    // either goes on or fails with the real reason.
    qsizetype done = 0;
    while (done < bytes.size()) {
        const qint64 written = file.write(bytes.constData() + done, bytes.size() - done);
        if (written <= 0)
            return FailureReason(file.error() == QFileDevice::NoError ? QFileDevice::WriteError : file.error());
        done += static_cast<qsizetype>(written);
    }
    if (!file.flush()) return FailureReason(file.error());
    // File systems that reserve space late report a full disk only here.
    return FlushToDisk(file.handle());
}

QString WriteResultsFile(const QString& path, const QStringList& lines) {
    return WriteFileBytes(path, Cp1251FileBytes(lines));
}

QString WriteFileBytes(const QString& path, const QByteArray& bytes) {
    auto failure = [&path](const QString& reason) {
        return QStringLiteral("Не удалось сохранить файл «%1»: %2.").arg(QDir::toNativeSeparators(path), reason);
    };
    if (NamesSomethingElse(path)) return failure(FailureReason(QFileDevice::OpenError));

#ifdef _WIN32
    // The Windows calls: a new file beside the old one, flushed to the disk
    // (FlushFileBuffers), then put in its place with write-through
    // (MoveFileExW); the old file stays whole until then.
    const QByteArray pathUtf8 = path.toUtf8();
    const files::TFileStatus written =
        files::WriteFileDurably(std::string(pathUtf8.constData(), static_cast<std::size_t>(pathUtf8.size())),
                                std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())));
    switch (written.problem) {
        case files::TFileProblem::None: return QString();
        case files::TFileProblem::NoPermission: return failure(FailureReason(QFileDevice::PermissionsError));
        case files::TFileProblem::NoSpace: return failure(FailureReason(QFileDevice::ResourceError));
        case files::TFileProblem::Missing:
        case files::TFileProblem::Folder:
        case files::TFileProblem::NotRegularFile: return failure(FailureReason(QFileDevice::OpenError));
        case files::TFileProblem::TooLarge:
        case files::TFileProblem::Failed: break;
    }
    return failure(FailureReason(QFileDevice::WriteError));
#else
    // Unbuffered, so that no write waits in a buffer for the commit, which
    // would lose its error and put a short file in place of the old one.
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) return failure(FailureReason(file.error()));
    const QString reason = WriteDurably(file, bytes);
    if (!reason.isEmpty()) {
        file.cancelWriting();
        return failure(reason);
    }
    // The old file is replaced only now, by the complete new one.
    if (!file.commit()) return failure(FailureReason(file.error()));
    return QString();
#endif
}

}  // namespace orvanta
