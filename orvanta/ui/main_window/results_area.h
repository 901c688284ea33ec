#pragma once

#include <memory>
#include <string>
#include <vector>

#include <QFrame>

#include "exports/export_format.h"
#include "tasks/results_log.h"

class QLabel;
class QPixmap;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace orvanta {

class THelpPage;
class THelpViewer;
class TImageList;
class TToolGroup;
struct TToolEntry;

// The results area of the main window (`MemoPanel`): the tool strip
// (`Panel2` holding `ToolPnl`) whose buttons follow the page shown, and the
// page control `EditPage` with the results page (task title and the log
// `ResMem`), the notebook `NoteEdit` and the help page; with the maker menu
// of the strip's last button.
class TResultsArea : public QFrame {
    Q_OBJECT

public:
    // Width of every tab of the page control, pixels.
    static constexpr int kTabWidth = 120;

    TResultsArea(QWidget* parent, const TImageList& images);
    ~TResultsArea() override;

    // Width the tabs of all pages take, pixels.
    int TabsWidth() const;
    // Lays out the area and its results page at their present sizes.
    void ApplyDocking();

    // The log and the task title above it.
    void ClearResults();
    void AppendResult(const TLogEntry& entry);
    void SetTaskTitle(const std::string& title);
    void SetTaskIcon(int imageIndex);
    void SetTaskIcon(const QPixmap& icon);
    void EnableCopyButtons(bool enabled);
    void ShowResultSheet();

    // Adds a button for one of the program's further windows to the tool
    // strip, after its own buttons; the caller connects its click.
    QToolButton* AddToolEntry(const TToolEntry& entry);

    // Adapts the tool strip to the page shown.
    void EditPageChange();
    // The map file types the save dialog offers beside the text files: the
    // formats the last boundary or crossing can be written in (none until
    // one is computed).
    void OfferMapFiles(const std::vector<TExportFormat>& formats);
    // Where and as what the save dialog last saved: a folder and a file type
    // ("txt", "alw", "openair", "geojson", "kml"; empty when never).
    void SetSaveDialogStart(const QString& folder, const QString& fileType);
    const QString& SaveFolder() const { return saveFolder_; }
    const QString& SaveFileType() const { return saveFileType_; }
    // Saves the shown page; asks first when it holds characters the file's
    // code page cannot hold.
    void SaveButClick();
    // Writes the shown page to `path`; returns the failure message or empty.
    QString SaveShownPage(const QString& path);
    // "Скопировать в буфер" (tag 0) or "Скопировать в блокнот" (tag 1).
    void CopyButClick(int tag);
    void PasteButClick();
    void ClearButClick();

    // The maker menu, its help pages and the About window.
    void BriselImgClick();
    // Help page of a maker menu item by its tag.
    void SpeedButton1Click(int tag);
    void Image4Click();
    QMenu* HlpMenu() const;
    const THelpViewer& HelpViewer() const;

signals:
    // "Скопировать ШД в точку 1" (tag 0) or "... в точку 2" (tag 1).
    void PointCopyRequested(int tag);
    // A map file type was chosen in the save dialog: the last boundary or
    // crossing is to be written to `path` in `format` (a TExportFormat).
    void MapExportRequested(int format, const QString& path);

private:
    // The plain text of the page that is saved: the notebook, or the log.
    QString ShownPageText() const;
    // Whether to save a text with characters code page 1251 cannot hold
    // (true without asking when there are none).
    bool SaveAnywayQuestion();
    void BuildToolStrip();
    void BuildPages();
    void BuildMakerMenu();
    QString LogTextToCopy() const;

    const TImageList& images_;
    // The notebook has its own font since its page was first shown.
    bool noteFontSet_ = false;
    // The log's last piece left its line open (no line end after it).
    bool logLineOpen_ = false;
    std::vector<TExportFormat> mapFormats_;
    QString saveFolder_;
    QString saveFileType_;
    std::unique_ptr<THelpViewer> helpViewer_;

    QWidget* ToolPnl = nullptr;
    QToolButton* SaveBut = nullptr;
    QToolButton* CopyBut = nullptr;
    QToolButton* ToNoteBut = nullptr;
    QToolButton* PasteBut = nullptr;
    QToolButton* ClearBut = nullptr;
    QToolButton* LLTo1But = nullptr;
    QToolButton* LLTo2But = nullptr;
    QToolButton* BriselBut = nullptr;
    // The further windows' buttons after the strip's own, behind a line.
    QFrame* toolSeparator_ = nullptr;
    TToolGroup* toolGroup_ = nullptr;
    QTabWidget* EditPage = nullptr;
    QWidget* ResultSheet = nullptr;
    QWidget* NoteSheet = nullptr;
    QWidget* HlpSheet = nullptr;
    QLabel* zadImg = nullptr;
    QLabel* zadLbl = nullptr;
    QTextEdit* ResMem = nullptr;
    QPlainTextEdit* NoteEdit = nullptr;
    QMenu* hlpMenu = nullptr;
};

}  // namespace orvanta
