// The maker menu's help viewer binding.
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include "ui/help/help_viewer.h"

using namespace orvanta;

// Checks which page each tag opens, the command line built for each viewer, the behaviour when no
// viewer is found, and a real start of a viewer found on PATH.
class HelpViewerTest : public QObject {
    Q_OBJECT

    QByteArray SavedPath;

private slots:
    // Some tests point PATH at temporary folders, so the value is saved once and restored after
    // each test; otherwise later tests would search a deleted folder.
    void initTestCase() { SavedPath = qgetenv("PATH"); }
    void cleanup() { qputenv("PATH", SavedPath); }

    void pagesByTag() {
        // Tags 0 to 2 name pages; any other tag, negative ones included, gives an empty name.
        QCOMPARE(THelpViewer::PageOfTag(0), QString("index.htm"));
        QCOMPARE(THelpViewer::PageOfTag(1), QString("product.htm"));
        QCOMPARE(THelpViewer::PageOfTag(2), QString("kont.htm"));
        QCOMPARE(THelpViewer::PageOfTag(3), QString());
        QCOMPARE(THelpViewer::PageOfTag(-1), QString());
    }

    void commandsOfTheViewers() {
        const THelpViewer xchm("/opt/orvanta/bin", "/usr/bin/xchm");
        // The help file is Brisel.chm in the program folder given first.
        QCOMPARE(xchm.HelpFile(), QString("/opt/orvanta/bin/Brisel.chm"));
        QCOMPARE(xchm.CommandFor("product.htm"),
                 (THelpCommand{"/usr/bin/xchm", {"file:/opt/orvanta/bin/Brisel.chm#xchm:/product.htm"}}));
        const THelpViewer kchm("/opt/orvanta/bin", "/usr/bin/kchmviewer");
        QCOMPARE(kchm.CommandFor("kont.htm"),
                 (THelpCommand{"/usr/bin/kchmviewer", {"-showPage", "kont.htm", "/opt/orvanta/bin/Brisel.chm"}}));
        // An empty page name gives an empty command.
        QCOMPARE(kchm.CommandFor(QString()), THelpCommand());
        // Windows' HTML Help: the file and the page as one argument.
        const THelpViewer hh("/opt/orvanta/bin", "/windows/hh.exe");
        // The path goes through toNativeSeparators, so the expected text matches on each platform
        // before "::/index.htm" is appended.
        QCOMPARE(hh.CommandFor("index.htm"),
                 (THelpCommand{"/windows/hh.exe",
                               {QDir::toNativeSeparators("/opt/orvanta/bin/Brisel.chm") + "::/index.htm"}}));
    }

    void withoutAViewerTheItemsDoNothing() {
        QTemporaryDir emptyDir;
        qputenv("PATH", emptyDir.path().toLocal8Bit());
        // Built with only the program folder, so the viewer is searched for on PATH, which here
        // holds an empty folder.
        const THelpViewer viewer(emptyDir.path());
        QVERIFY(!viewer.HasViewer());
        QCOMPARE(viewer.CommandFor("index.htm"), THelpCommand());
        // Every known tag fails to show, since there is nothing to start.
        for (int tag : {0, 1, 2}) QVERIFY(!viewer.ShowPage(tag));
    }

    void aViewerOnPathIsStartedWithoutAShell() {
#ifdef _WIN32
        QSKIP("the stand-in viewer is a shell script");
#else
        // A stand-in viewer that records its arguments, one a line. The
        // program folder holds a blank and a shell character, which reach
        // the viewer unchanged because no shell is involved.
        QTemporaryDir binDir;
        QTemporaryDir programDir(QDir::tempPath() + "/prog dir;x-XXXXXX");
        const QString record = binDir.filePath("args.txt");
        // The script is named kchmviewer, so the kchmviewer argument form is expected.
        const QString script = binDir.filePath("kchmviewer");
        {
            QFile file(script);
            QVERIFY(file.open(QIODevice::WriteOnly));
            // The arguments are written to a .part file that is then renamed, so the record
            // appears only when complete and the polling below never reads half of it.
            file.write("#!/bin/sh\nfor a in \"$@\"; do printf '%s\\n' \"$a\"; done > \"" + record.toLocal8Bit() +
                       ".part\"\n/bin/mv \"" + record.toLocal8Bit() + ".part\" \"" + record.toLocal8Bit() + "\"\n");
        }
        QFile::setPermissions(script, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        qputenv("PATH", binDir.path().toLocal8Bit());

        const THelpViewer viewer(programDir.path());
        QCOMPARE(viewer.Viewer(), script);
        // Tag 7 has no page, so nothing is started.
        QVERIFY(!viewer.ShowPage(7));
        QVERIFY(viewer.ShowPage(1));
        // The viewer runs on its own, so the test waits for its record.
        QTRY_VERIFY(QFile::exists(record));
        QFile file(record);
        QVERIFY(file.open(QIODevice::ReadOnly));
        // The help file path keeps the folder's blank and semicolon exactly as they are.
        QCOMPARE(QString::fromLocal8Bit(file.readAll()),
                 "-showPage\nproduct.htm\n" + programDir.path() + "/Brisel.chm\n");
#endif
    }
};

QTEST_MAIN(HelpViewerTest)
#include "help_viewer_test.moc"
