#pragma once

#include <QString>
#include <QStringList>

namespace orvanta {

// A program and its arguments, started without a shell.
struct THelpCommand {
    QString Program;
    QStringList Arguments;
    friend bool operator==(const THelpCommand&, const THelpCommand&) = default;
};

// The maker's help file "Brisel.chm" beside the program, shown by a CHM
// viewer found on PATH at start-up (xchm, else kchmviewer; on Windows its
// own HTML Help, hh). Without a viewer the maker pages do nothing.
class THelpViewer {
public:
    // Looks the viewer up on PATH; `programDir` is the folder of the program.
    explicit THelpViewer(const QString& programDir);
    // For tests: a given viewer program (empty: none).
    THelpViewer(const QString& programDir, const QString& viewerPath);

    bool HasViewer() const { return !ViewerPath.isEmpty(); }
    const QString& Viewer() const { return ViewerPath; }
    // Path of the help file.
    QString HelpFile() const;

    // Page of a maker menu item by its tag: 0 "index.htm", 1 "product.htm",
    // 2 "kont.htm"; empty for any other tag.
    static QString PageOfTag(int tag);
    // The command that shows `page`; empty program when there is no viewer.
    THelpCommand CommandFor(const QString& page) const;
    // Starts the viewer detached for the item with `tag`; false when there
    // is no viewer, no page for the tag or the start failed.
    bool ShowPage(int tag) const;

private:
    QString ProgramDir;
    QString ViewerPath;
};

}  // namespace orvanta
