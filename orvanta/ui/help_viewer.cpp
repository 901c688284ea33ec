#include "ui/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

namespace orvanta {

namespace {

QString FindViewerOnPath() {
    for (const char* name : {"xchm", "kchmviewer"}) {
        const QString path = QStandardPaths::findExecutable(QString::fromLatin1(name));
        if (!path.isEmpty()) return path;
    }
    return QString();
}

}  // namespace

THelpViewer::THelpViewer(const QString& programDir) : THelpViewer(programDir, FindViewerOnPath()) {}

THelpViewer::THelpViewer(const QString& programDir, const QString& viewerPath)
    : ProgramDir(programDir), ViewerPath(viewerPath) {}

QString THelpViewer::HelpFile() const { return QDir(ProgramDir).filePath(QStringLiteral("Brisel.chm")); }

QString THelpViewer::PageOfTag(int tag) {
    switch (tag) {
        case 0: return QStringLiteral("index.htm");
        case 1: return QStringLiteral("product.htm");
        case 2: return QStringLiteral("kont.htm");
        default: return QString();
    }
}

THelpCommand THelpViewer::CommandFor(const QString& page) const {
    if (!HasViewer() || page.isEmpty()) return {};
    // kchmviewer takes the page as an option; xchm (and any other viewer)
    // takes one address naming the file and the page inside it.
    if (QFileInfo(ViewerPath).fileName() == QLatin1String("kchmviewer"))
        return {ViewerPath, {QStringLiteral("-showPage"), page, HelpFile()}};
    return {ViewerPath, {QStringLiteral("file:") + HelpFile() + QStringLiteral("#xchm:/") + page}};
}

bool THelpViewer::ShowPage(int tag) const {
    const THelpCommand command = CommandFor(PageOfTag(tag));
    if (command.Program.isEmpty()) return false;
    return QProcess::startDetached(command.Program, command.Arguments);
}

}  // namespace orvanta
