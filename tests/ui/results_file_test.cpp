// Saving the results log and the notebook: code page 1251, CR LF, atomic.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>
#include <cerrno>
#include <cstring>

#include "ui/main_window/results_file.h"
#include "window_test_helpers.h"

using namespace orvanta;

namespace {

// Gives back the whole file, or the text "<unreadable>" when it cannot be opened, so a comparison
// with the expected bytes then fails and shows that marker instead of an empty value.
QByteArray ReadAll(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

// Truncates before writing, so the file holds exactly `bytes` even if it was longer before.
void WriteAll(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

// A 64 KiB tmpfs on a temporary folder, filled so that `freeBytes` are
// left, holding "log.txt" with "old text" and the filler; unmounted when
// it goes. `Failure()` says why it could not be made.
class TFullFileSystem {
public:
    // The steps run in this order: mount, write the log, reserve `freeBytes` in "room", fill the
    // rest with "filler" until the disk refuses, then delete "room". A step that goes wrong leaves
    // its reason in failure_, and the tests skip on it.
    explicit TFullFileSystem(int freeBytes) {
        // Kept so that the destructor unmounts the very path that was mounted.
        where_ = QFile::encodeName(folder_.path());
        // When the mount fails, for example without the superuser or a mount namespace, mounted_
        // stays false and nothing is written.
        if (::mount("orvanta-full", where_.constData(), "tmpfs", MS_NOSUID | MS_NODEV, "size=64k") != 0) {
            failure_ = QString("no tmpfs: ") + std::strerror(errno);
            return;
        }
        mounted_ = true;
        WriteAll(LogPath(), "old text\r\n");
        // With freeBytes 12288 this reserves three blocks of 4096; with 0 it reserves nothing, so
        // the disk ends full.
        WriteAll(folder_.filePath("room"), QByteArray(freeBytes, 'r'));
        const int fd =
            ::open(QFile::encodeName(folder_.filePath("filler")).constData(), O_WRONLY | O_CREAT | O_TRUNC, 0600);
        const QByteArray block(4096, 'f');
        // Writes 4096-byte blocks until write returns -1 or 0; on a full tmpfs the last call fails
        // with errno ENOSPC. A failed open gives fd -1 and skips the loop.
        while (fd >= 0 && ::write(fd, block.constData(), block.size()) > 0) {
        }
        // Any other errno means the disk never filled, so a case built on it would prove nothing.
        if (errno != ENOSPC) failure_ = QString("the file system did not fill up: ") + std::strerror(errno);
        ::close(fd);
        // Frees the room's blocks, which are the space the save under test gets.
        QFile::remove(folder_.filePath("room"));
    }
    ~TFullFileSystem() {
        // The destructor body runs before the members are destroyed, so folder_ removes the folder
        // only after the unmount.
        if (mounted_) ::umount(where_.constData());
    }
    // A copy would unmount the same path a second time.
    TFullFileSystem(const TFullFileSystem&) = delete;
    TFullFileSystem& operator=(const TFullFileSystem&) = delete;

    const QString& Failure() const { return failure_; }
    QString LogPath() const { return folder_.filePath("log.txt"); }
    // Lists regular files only; the cases expect just "filler" and "log.txt", so a temporary file
    // left by the save makes them fail.
    QStringList Files() const { return QDir(folder_.path()).entryList(QDir::Files); }

private:
    // Declared first, so it is destroyed last, after the unmount.
    QTemporaryDir folder_;
    QByteArray where_;
    bool mounted_ = false;
    QString failure_;
};

// A log of `bytes` bytes in lines of 60 characters (CR LF included).
QStringList LogOfSize(int bytes) {
    QStringList lines;
    // Each full line is 58 letters plus CR LF, one byte per letter in code page 1251. For 680
    // bytes: eleven lines of 58 letters make 660 bytes, then 20 are left, giving a line of 18
    // letters and 20 bytes.
    for (int left = bytes; left > 0; left -= 60) lines.append(QString(std::min(left, 60) - 2, QChar(0x0416)));
    return lines;
}

}  // namespace

// The full-disk cases share the mount namespace set up in initTestCase; every other case works in
// a QTemporaryDir of its own.
class ResultsFileTest : public QObject {
    Q_OBJECT

    // Why the full-disk cases cannot run here; empty when they can.
    QString noSmallFileSystem_;

private slots:
    // unshare must come before "/" is made private, and both before any mount; if a step fails,
    // noSmallFileSystem_ holds its reason and the full-disk cases skip with it.
    void initTestCase() {
        // A file system of 64 KiB is mounted for the full-disk cases, in a
        // mount namespace of this process only, so that nothing outlives it.
        if (geteuid() != 0)
            noSmallFileSystem_ = "mounting a small file system needs the superuser";
        else if (::unshare(CLONE_NEWNS) != 0)
            noSmallFileSystem_ = QString("no mount namespace of its own: ") + std::strerror(errno);
        else if (::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) != 0)
            noSmallFileSystem_ = QString("mounts not made private: ") + std::strerror(errno);
    }

    // Each row pairs a text with the lines TextLines must give for it.
    void linesOfAText_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one line") << "abc" << QStringList({"abc"});
        QTest::newRow("LF") << "a\nb" << QStringList({"a", "b"});
        QTest::newRow("CR LF") << "a\r\nb" << QStringList({"a", "b"});
        QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b" << QStringList({"a", "b"});
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << QStringList({"a", "b"});
        // A final line end adds no empty last line, yet "\n" alone still gives one empty line and
        // "" gives none.
        QTest::newRow("ends with a line end") << "a\nb\n" << QStringList({"a", "b"});
        QTest::newRow("empty lines kept") << "a\n\n\nb" << QStringList({"a", "", "", "b"});
        QTest::newRow("only a line end") << "\n" << QStringList({""});
    }

    void linesOfAText() {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextLines(text), lines);
    }

    void bytesOfAKnownLog() {
        const QStringList lines = {"* Точка 1:", "ш 55°30'00\" Ю", "", "Azimuth №1 ok"};
        // Every line, the empty one too, ends in CR LF in the bytes.
        const QByteArray expected =
            "* \xD2\xEE\xF7\xEA\xE0 1:\r\n"
            "\xF8 55\xB0"
            "30'00\" \xDE\r\n"
            "\r\n"
            "Azimuth \xB9"
            "1 ok\r\n";
        QCOMPARE(Cp1251FileBytes(lines), expected);
        // A character the code page lacks becomes '?'.
        QCOMPARE(Cp1251FileBytes({QString::fromUtf8("a€b✓c")}), QByteArray("a\x88"
                                                                           "b?c\r\n"));
    }

    void bothFileTypesGetTheSamePlainText() {
        QTemporaryDir dir;
        const QStringList lines = {"Расстояние: 12.5км", "Азимут 45.0°"};
        // The same lines saved under two extensions must give the same bytes, so the extension
        // chooses no other format.
        for (const char* name : {"log.txt", "log.alw"}) {
            const QString path = dir.filePath(name);
            QCOMPARE(WriteResultsFile(path, lines), QString());
            QCOMPARE(ReadAll(path), Cp1251FileBytes(lines));
        }
    }

    void anExistingFileIsReplaced() {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        // The old file is longer than the new text: after the save nothing of it may remain past
        // "short\r\n".
        WriteAll(path, QByteArray(5000, 'x'));
        QCOMPARE(WriteResultsFile(path, {"short"}), QString());
        QCOMPARE(ReadAll(path), QByteArray("short\r\n"));
        // Only log.txt remains, so the save left no temporary file beside it.
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }

    void missingFolderGivesAMessage() {
        QTemporaryDir dir;
        const QString path = dir.filePath("absent/log.txt");
        // The missing folder is not made; the message carries the full path.
        const QString message = WriteResultsFile(path, {"a"});
        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QVERIFY(message.contains(path));
        QVERIFY(!QFile::exists(path));
    }

    void unwritableFolderLeavesTheFileIntact() {
        // The superuser ignores folder permissions, so the save would succeed and the case would
        // show nothing.
        if (geteuid() == 0) QSKIP("folder permissions do not bind the superuser; the size-limit case covers it");
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        WriteAll(path, "old text\r\n");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString message = WriteResultsFile(path, {"new text"});
        // Write permission comes back before any check, so even a failing check leaves a folder
        // QTemporaryDir can remove.
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }

    void failedWriteLeavesTheFileIntact() {
        // A file size limit makes the write fail half-way, for any user.
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        WriteAll(path, "old text\r\n");
        // 2000 lines of 50 letters plus CR LF make 104000 bytes, far above the 4096-byte limit.
        const QStringList lines(2000, QString(50, QChar(0x0416)));  // 100 kB

        test::TFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        const QString message = WriteResultsFile(path, lines);
        // The limit is lifted before the checks run.
        QVERIFY(limit.Lift());

        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }

    void aFullDeviceGivesItsReason() {
        // A write to /dev/full fails with "no space left on device".
        if (!QFileInfo("/dev/full").exists() || QFileInfo("/dev/full").isFile()) QSKIP("no /dev/full device here");
        QFile full("/dev/full");
        // Unbuffered, so each write reaches the device at once and WriteDurably sees its error.
        if (!full.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) QSKIP("/dev/full cannot be opened for writing");
        // Here the reason comes back alone; WriteResultsFile puts it after its "Не удалось
        // сохранить файл" text and ends it with a full stop, as the full-disk case checks.
        QCOMPARE(WriteDurably(full, "680 bytes or 13890, the first write fails"), QString("не хватает места на диске"));
        // With nothing to write there is no error, even on this device.
        QCOMPARE(WriteDurably(full, QByteArray()), QString());
    }

    void somethingOtherThanAFileIsNotReplaced() {
        // A pipe stands for a device here: a save must not put a file in its place.
        QTemporaryDir dir;
        const QString path = dir.filePath("pipe");
        // A FIFO stands for any path that is not a regular file.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
        const QString message = WriteResultsFile(path, {"a"});
        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QVERIFY(!QFileInfo(path).isFile());
        // QDir::System is needed for the FIFO to be listed at all.
        QCOMPARE(QDir(dir.path()).entryList(QDir::System | QDir::Files), QStringList({"pipe"}));
    }

    void aFullFileSystemKeepsTheOldFile_data() {
        QTest::addColumn<int>("freeBytes");
        QTest::addColumn<int>("logBytes");
        // Below the file writer's buffer, the error came only at the commit.
        QTest::newRow("680 bytes, nothing free") << 0 << 680;
        // Nothing free and a 16384-byte log.
        QTest::newRow("16 KiB, nothing free") << 0 << 16384;
        // The first write goes through, the rest finds the disk full.
        QTest::newRow("13890 bytes, 12 KiB free") << 12288 << 13890;
        // 100000 bytes take many writes, so the failure comes well past the first one.
        QTest::newRow("100 kB, 12 KiB free") << 12288 << 100000;
    }

    void aFullFileSystemKeepsTheOldFile() {
        QFETCH(int, freeBytes);
        QFETCH(int, logBytes);
        // Skips before TFullFileSystem is built, so no mount is tried without a namespace of the
        // process's own.
        if (!noSmallFileSystem_.isEmpty()) QSKIP(qPrintable(noSmallFileSystem_));
        const TFullFileSystem disk(freeBytes);
        if (!disk.Failure().isEmpty()) QSKIP(qPrintable(disk.Failure()));

        // Whichever write fails, the message must end in the disk-full reason, the old text must
        // stay and no temporary file may be left.
        const QString message = WriteResultsFile(disk.LogPath(), LogOfSize(logBytes));
        QVERIFY2(message.startsWith("Не удалось сохранить файл"), qPrintable(message));
        QVERIFY2(message.endsWith(": не хватает места на диске."), qPrintable(message));
        QCOMPARE(ReadAll(disk.LogPath()), QByteArray("old text\r\n"));
        // The filler and the old log are all that remain in the folder.
        QCOMPARE(disk.Files(), QStringList({"filler", "log.txt"}));
    }

    void aSaveThatFitsStillSucceedsOnANearlyFullDisk() {
        if (!noSmallFileSystem_.isEmpty()) QSKIP(qPrintable(noSmallFileSystem_));
        // 12288 bytes free, as in the rows that fail.
        const TFullFileSystem disk(12288);
        if (!disk.Failure().isEmpty()) QSKIP(qPrintable(disk.Failure()));

        // 8000 bytes: 133 lines of 60 plus one of 20. That fits in the 12288 free bytes, so the
        // save must succeed and replace the old text.
        const QStringList lines = LogOfSize(8000);
        QCOMPARE(WriteResultsFile(disk.LogPath(), lines), QString());
        QCOMPARE(ReadAll(disk.LogPath()), Cp1251FileBytes(lines));
        QCOMPARE(disk.Files(), QStringList({"filler", "log.txt"}));
    }
};

// QTEST_MAIN makes the application and runs the private slots in the order they are declared; the
// included .moc file holds the meta-object code for the class defined in this source.
QTEST_MAIN(ResultsFileTest)
#include "results_file_test.moc"
