// Saving the results log and the notebook: code page 1251, CR LF, atomic.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <unistd.h>

#include "ui/results_file.h"
#include "window_test_helpers.h"

using namespace orvanta;

namespace {

QByteArray ReadAll(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unreadable>");
}

void WriteAll(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    QVERIFY(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(bytes);
}

}  // namespace

class ResultsFileTest : public QObject {
    Q_OBJECT

private slots:
    void linesOfAText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<QStringList>("lines");
        QTest::newRow("empty") << "" << QStringList();
        QTest::newRow("one line") << "abc" << QStringList({"abc"});
        QTest::newRow("LF") << "a\nb" << QStringList({"a", "b"});
        QTest::newRow("CR LF") << "a\r\nb" << QStringList({"a", "b"});
        QTest::newRow("paragraph separator") << QString("a") + QChar(0x2029) + "b" << QStringList({"a", "b"});
        QTest::newRow("line separator") << QString("a") + QChar(0x2028) + "b" << QStringList({"a", "b"});
        QTest::newRow("ends with a line end") << "a\nb\n" << QStringList({"a", "b"});
        QTest::newRow("empty lines kept") << "a\n\n\nb" << QStringList({"a", "", "", "b"});
        QTest::newRow("only a line end") << "\n" << QStringList({""});
    }

    void linesOfAText()
    {
        QFETCH(QString, text);
        QFETCH(QStringList, lines);
        QCOMPARE(TextLines(text), lines);
    }

    void bytesOfAKnownLog()
    {
        const QStringList lines = {"* Точка 1:", "ш 55°30'00\" Ю", "", "Azimuth №1 ok"};
        const QByteArray expected =
            "* \xD2\xEE\xF7\xEA\xE0 1:\r\n"
            "\xF8 55\xB0" "30'00\" \xDE\r\n"
            "\r\n"
            "Azimuth \xB9" "1 ok\r\n";
        QCOMPARE(Cp1251FileBytes(lines), expected);
        // A character the code page lacks becomes '?'.
        QCOMPARE(Cp1251FileBytes({QString::fromUtf8("a€b✓c")}), QByteArray("a\x88" "b?c\r\n"));
    }

    void bothFileTypesGetTheSamePlainText()
    {
        QTemporaryDir dir;
        const QStringList lines = {"Расстояние: 12.5км", "Азимут 45.0°"};
        for (const char* name : {"log.txt", "log.alw"}) {
            const QString path = dir.filePath(name);
            QCOMPARE(WriteResultsFile(path, lines), QString());
            QCOMPARE(ReadAll(path), Cp1251FileBytes(lines));
        }
    }

    void anExistingFileIsReplaced()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        WriteAll(path, QByteArray(5000, 'x'));
        QCOMPARE(WriteResultsFile(path, {"short"}), QString());
        QCOMPARE(ReadAll(path), QByteArray("short\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }

    void missingFolderGivesAMessage()
    {
        QTemporaryDir dir;
        const QString path = dir.filePath("absent/log.txt");
        const QString message = WriteResultsFile(path, {"a"});
        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QVERIFY(message.contains(path));
        QVERIFY(!QFile::exists(path));
    }

    void unwritableFolderLeavesTheFileIntact()
    {
        if (geteuid() == 0)
            QSKIP("folder permissions do not bind the superuser; the size-limit case covers it");
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        WriteAll(path, "old text\r\n");
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::ExeOwner);
        const QString message = WriteResultsFile(path, {"new text"});
        QFile::setPermissions(dir.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }

    void failedWriteLeavesTheFileIntact()
    {
        // A file size limit makes the write fail half-way, for any user.
        QTemporaryDir dir;
        const QString path = dir.filePath("log.txt");
        WriteAll(path, "old text\r\n");
        const QStringList lines(2000, QString(50, QChar(0x0416)));  // 100 kB

        test::TFileSizeLimit limit(4096);
        QVERIFY(limit.IsSet());
        const QString message = WriteResultsFile(path, lines);
        QVERIFY(limit.Lift());

        QVERIFY(message.startsWith("Не удалось сохранить файл"));
        QCOMPARE(ReadAll(path), QByteArray("old text\r\n"));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files), QStringList({"log.txt"}));
    }
};

QTEST_MAIN(ResultsFileTest)
#include "results_file_test.moc"
