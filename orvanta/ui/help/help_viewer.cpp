#include "ui/help/help_viewer.h"

#include <QDir>
#include <QFileInfo>
#include <QProcess>
#include <QStandardPaths>

#include <array>

namespace orvanta {

namespace {

#ifdef _WIN32
// Windows shows help files with its own HTML Help viewer.
constexpr std::array<const char*, 1> kViewerNames = {"hh"};
#else
constexpr std::array<const char*, 2> kViewerNames = {"xchm", "kchmviewer"};
#endif

QString FindViewerOnPath() {
    for (const char* name : kViewerNames) {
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
    // HTML Help takes the file and the page in it as one argument.
    if (QFileInfo(ViewerPath).completeBaseName().compare(QLatin1String("hh"), Qt::CaseInsensitive) == 0)
        return {ViewerPath, {QDir::toNativeSeparators(HelpFile()) + QStringLiteral("::/") + page}};
    return {ViewerPath, {QStringLiteral("file:") + HelpFile() + QStringLiteral("#xchm:/") + page}};
}

bool THelpViewer::ShowPage(int tag) const {
    const THelpCommand command = CommandFor(PageOfTag(tag));
    if (command.Program.isEmpty()) return false;
    return QProcess::startDetached(command.Program, command.Arguments);
}

}  // namespace orvanta
