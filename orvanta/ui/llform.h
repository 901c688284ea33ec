#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include <QList>
#include <QMainWindow>
#include <QPixmap>

#include "tasks/window_ops.h"
#include "tasks/field_history.h"
#include "ui/image_list.h"
#include "ui/metafile_player.h"
#include "ui/settings_store.h"

class QAction;
class QCloseEvent;
class QActionGroup;
class QButtonGroup;
class QComboBox;
class QFrame;
class QLabel;
class QMenu;
class QPlainTextEdit;
class QTabWidget;
class QTextEdit;
class QToolButton;

namespace orvanta {

class TDockLayout;
class THelpPage;
class THelpViewer;
class TFieldEdit;
class TOwnerDrawMenu;
class TOwnerDrawStyle;
class TPaintBox;

// The main window: the input column with the task selector, the points,
// angles, distances, the task picture and "Вычислить", and the results area
// with its pages. It is the window the calculation run reads and writes.
class TLLFrm : public QMainWindow, public TWindowOps {
    Q_OBJECT

public:
    // Width of every tab of the page control, pixels.
    static constexpr int kTabWidth = 120;

    explicit TLLFrm(QWidget* parent = nullptr);
    ~TLLFrm() override;

    // --- window operations of the calculation run ----------------------
    std::string EditText(TEditId edit) const override;
    int ItemIndex(TChoiceId choice) const override;
    std::string ItemText(TChoiceId choice) const override;
    bool IsAzBox1Visible() const override;
    std::string TaskCaption(int task) const override;
    int TaskImageIndex(int task) const override;
    void ClearResults() override;
    void AppendResult(const TLogEntry& entry) override;
    void SetTaskTitle(const std::string& title) override;
    void SetTaskIcon(int imageIndex) override;
    void ShowMessage(const std::string& text) override;
    void AddToHistory(THistoryId history, const std::string& text) override;
    void SetResultPoint(const std::string& latText, const std::string& lonText) override;
    void EnableCopyButtons(bool enabled) override;
    void ShowResultSheet() override;
    int CurTask() const override { return curTask_; }
    int WgsEllipsoid() const override { return wgsEllipsoid_; }
    TCoordFormat CoordFormat() const override { return coordFormat_; }
    void LoadViewPicture(int number) override;

    // --- task selector --------------------------------------------------
    // Makes the item's task current and rebuilds the input column.
    void MnZad5Click(QAction* item);
    void ZadBoxClick();
    void appGrpClick();
    // Enables "Вычислить" while every shown coordinate and angle field is valid.
    void UpdateCalcEnabled();
    // Size of a task menu item without the image column (218 x 48 as designed).
    QSize MnZad5MeasureItem() const;
    // Size of a settings menu item: its caption's width + 35, and 30 high.
    QSize EllMenuMeasureItem(const QString& caption) const;

    // --- input fields ---------------------------------------------------
    // Builds the coordinate masks from the format and re-prints the four
    // coordinate fields in it.
    void FmtBoxChange();
    // Takes a new coordinate format and runs FmtBoxChange.
    void ApplyCoordFormat(const TCoordFormat& format);
    void LatEdtChange(TFieldEdit* field);
    void AzEdtChange(TFieldEdit* field);
    // Copies point 1 down (tag 1) or point 2 up (tag 2).
    void LL12Click(int tag);
    void LatMenuPopup(QMenu* menu);
    // "Копировать" (itemTag 1) or "Вставить" (itemTag 0) on the field the
    // menu was opened from (or that has the focus, for Ctrl+C and Ctrl+V).
    void CopyPasteMnClick(int itemTag);
    // Puts `text` into a field history: at the top, or at the bottom when `append`.
    void AddToHistory(THistoryId history, const std::string& text, bool append);
    void LLMenuClick(const QString& entry);
    void AzDistMnClick(const QString& entry);

    // --- pictures and results area -------------------------------------
    // Shows the task picture at its natural size when the panel has room for it.
    void ImgPanelResize();
    // Adapts the tool strip to the page shown.
    void EditPageChange();
    void CalcButClick();

    // --- state for the settings and for tests --------------------------
    const std::vector<std::string>& HistoryEntries(THistoryId history) const;
    int ViewPictureNumber() const { return viewPictureNumber_; }
    bool ZadBoxHot() const { return zadBoxHot_; }
    bool ZadBoxPressed() const { return zadBoxPressed_; }
    const std::string& ResLatText() const { return resLatText_; }
    const std::string& ResLonText() const { return resLonText_; }
    QMenu* ZadMenu() const;
    QMenu* HistoryMenu(THistoryId history) const;

    // --- settings menu (stored at close, read at start-up) -------------
    QMenu* SettingsMenu() const;
    void OptButClick();
    void WGS841Click(QAction* item);
    // Format and decimals choices: checks the item, takes the format and
    // the decimals from the checked items and re-prints the coordinates.
    void FmtBoxChange(QAction* item);
    void N22Click(QAction* item);
    void N14Click(QAction* item);
    void LastMnClick(QAction* item);
    void mnRightClick(QAction* item);
    // Applies the item's check, which the menu has just inverted.
    void StayOnTopMnClick(QAction* item);
    // Writes settings, last inputs, task, histories and placement to the store.
    void FormClose();
    // What FormClose stores, as it stands now.
    TStoredSettings StoredSettings() const;

    // --- results and notebook pages, maker menu -------------------------
    void SaveButClick();
    // Writes the shown page to `path`; returns the failure message or empty.
    QString SaveShownPage(const QString& path);
    // "Скопировать в буфер" (tag 0) or "Скопировать в блокнот" (tag 1).
    void CopyButClick(int tag);
    void PasteButClick();
    void ClearButClick();
    // Computed point into point 1 (tag 0) or point 2 (tag 1).
    void LLTo1ButClick(int tag);
    void BriselImgClick();
    // Help page of a maker menu item by its tag.
    void SpeedButton1Click(int tag);
    void Image4Click();
    QMenu* HlpMenu() const;
    const THelpViewer& HelpViewer() const;


protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void BuildInputColumn(QWidget* column, TDockLayout* dock);
    void BuildSelector(QWidget* column, TDockLayout* dock);
    void BuildPoints(QWidget* column, TDockLayout* dock);
    void BuildAngles(QWidget* column, TDockLayout* dock);
    void BuildDistances(QWidget* column, TDockLayout* dock);
    void BuildPicture(QWidget* column, TDockLayout* dock);
    void BuildButtons(QWidget* column, TDockLayout* dock);
    void BuildResultsArea(QWidget* area);
    void BuildTaskMenu();
    void BuildHistoryMenus();
    void ConnectField(TFieldEdit* field, THistoryId history);
    void RebuildHistoryMenu(THistoryId history);
    void ApplyDocking();

    void ZadBoxPaint(QPainter& painter);
    void ZadBoxMouseDown(const QMouseEvent& event);
    void ZadBoxMouseMove(const QPoint& point);
    void ZadBoxMouseUp();
    void ViewImgPaint(QPainter& painter);
    void ShowPicture(int number);
    void SetCoordText(TFieldEdit* field, const std::string& text);
    bool IsCoordField(const TFieldEdit* field) const;
    TFieldEdit* Edit(TEditId edit) const;
    QComboBox* Combo(TChoiceId choice) const;

    // Window state.
    int curTask_ = 1;
    bool zadBoxPressed_ = false;
    bool zadBoxHot_ = false;
    int wgsEllipsoid_ = 0;
    TCoordFormat coordFormat_;
    std::string resLatText_;
    std::string resLonText_;
    int viewPictureNumber_ = 0;
    TMetafile viewPicture_;
    // Size of the task picture in pixels (empty: nothing to show).
    QSize viewPictureSize_;
    // The task picture drawn at that size; made when it is first painted.
    QPixmap viewPixmap_;
    TImageList ILst;
    std::array<THistoryList, 4> histories_;
    TFieldEdit* popupField_ = nullptr;
    TOwnerDrawStyle* ownerDrawStyle_ = nullptr;
    // The notebook has its own font since its page was first shown.
    bool noteFontSet_ = false;

    // Input column.
    QWidget* LLPnl = nullptr;
    TDockLayout* LLDock = nullptr;
    QFrame* ZadPanel = nullptr;
    QLabel* Label3 = nullptr;
    TPaintBox* ZadBox = nullptr;
    QWidget* Pnt1Pnl = nullptr;
    QWidget* Pnt2Pnl = nullptr;
    TFieldEdit* LatEdt = nullptr;
    TFieldEdit* LonEdt = nullptr;
    TFieldEdit* Lat2Edt = nullptr;
    TFieldEdit* Lon2Edt = nullptr;
    QComboBox* NSLst = nullptr;
    QComboBox* WELst = nullptr;
    QComboBox* NS2Lst = nullptr;
    QComboBox* WE2Lst = nullptr;
    QToolButton* LL12 = nullptr;
    QToolButton* LL21 = nullptr;
    QWidget* AzimPnl = nullptr;
    QLabel* AzImg = nullptr;
    QLabel* AzLbl = nullptr;
    TFieldEdit* AzEdt = nullptr;
    QComboBox* AzBox = nullptr;
    QLabel* AzImg1 = nullptr;
    QLabel* AzLbl1 = nullptr;
    TFieldEdit* AzEdt1 = nullptr;
    QComboBox* AzBox1 = nullptr;
    QWidget* DistPnl = nullptr;
    QLabel* DistImg = nullptr;
    QLabel* DistLbl = nullptr;
    TFieldEdit* DistEdt = nullptr;
    QComboBox* UnitBox = nullptr;
    QLabel* DistImg1 = nullptr;
    QLabel* DistLbl1 = nullptr;
    TFieldEdit* DistEdt1 = nullptr;
    QComboBox* UnitBox1 = nullptr;
    TPaintBox* ImgPanel = nullptr;
    TPaintBox* ViewImg = nullptr;
    QWidget* appGrp = nullptr;
    QButtonGroup* appButtons = nullptr;
    QFrame* CalcPnl = nullptr;
    QToolButton* OptBut = nullptr;
    QToolButton* CalcBut = nullptr;

    // Results area.
    QFrame* MemoPanel = nullptr;
    QFrame* Panel2 = nullptr;
    QWidget* ToolPnl = nullptr;
    QToolButton* SaveBut = nullptr;
    QToolButton* CopyBut = nullptr;
    QToolButton* ToNoteBut = nullptr;
    QToolButton* PasteBut = nullptr;
    QToolButton* ClearBut = nullptr;
    QToolButton* LLTo1But = nullptr;
    QToolButton* LLTo2But = nullptr;
    QToolButton* BriselBut = nullptr;
    QTabWidget* EditPage = nullptr;
    QWidget* ResultSheet = nullptr;
    QWidget* NoteSheet = nullptr;
    QWidget* HlpSheet = nullptr;
    QLabel* zadImg = nullptr;
    QLabel* zadLbl = nullptr;
    QTextEdit* ResMem = nullptr;
    QPlainTextEdit* NoteEdit = nullptr;
    THelpPage* HelpBox = nullptr;

    // Menus.
    TOwnerDrawMenu* ZadMenu_ = nullptr;
    QActionGroup* ZadGroup = nullptr;
    std::array<QMenu*, 4> historyMenus_{};
    std::array<QMenu*, 4> historySubmenus_{};
    std::array<QAction*, 4> pasteItems_{};
    // Settings menu, results pages and maker menu.
    void BuildSettingsMenu();
    TOwnerDrawMenu* AddSettingsSubmenu(const char* name, const QString& caption, int imageIndex);
    QAction* AddSettingsChoice(QMenu* menu, QActionGroup* group, const char* name,
                               const QString& caption, int tag, int imageIndex,
                               void (TLLFrm::*handler)(QAction*));
    void SetHemisphereItems(bool latin);
    void SetStayOnTop(bool onTop);
    void ApplyPlacement(const TWindowPlacement& placement);
    TWindowPlacement CurrentPlacement() const;
    // Start-up steps 5 to 17: reads the store and applies it.
    void LoadSettings();
    void ConnectToolStrip();
    void BuildMakerMenu();
    QString LogTextToCopy() const;

    TOwnerDrawMenu* SettingsMenu_ = nullptr;
    TOwnerDrawMenu* EllMenu = nullptr;
    TOwnerDrawMenu* FmtMenu = nullptr;
    TOwnerDrawMenu* N17 = nullptr;
    TOwnerDrawMenu* LetterMenu = nullptr;
    TOwnerDrawMenu* PntMenu = nullptr;
    TOwnerDrawMenu* N2 = nullptr;
    QAction* N4 = nullptr;
    QAction* WGS841 = nullptr;
    QAction* RusMn = nullptr;
    QAction* LatinMn = nullptr;
    QAction* FrstMn = nullptr;
    QAction* LastMn = nullptr;
    QAction* mnLeft = nullptr;
    QAction* mnRight = nullptr;
    QAction* StayOnTopMn = nullptr;
    QMenu* hlpMenu = nullptr;
    std::unique_ptr<THelpViewer> helpViewer_;
};

}  // namespace orvanta
