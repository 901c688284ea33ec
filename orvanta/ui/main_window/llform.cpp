#include "ui/main_window/llform.h"

#include <array>
#include <utility>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QFrame>
#include <QMenu>
#include <QRadioButton>
#include <QToolButton>

#include "exports/result_figure.h"
#include "tasks/calc_run.h"
#include "tasks/edit_limits.h"
#include "tasks/field_items.h"
#include "tasks/task_layout.h"
#include "tasks/task_table.h"
#include "ui/main_window/dock_layout.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/results_file.h"
#include "ui/main_window/task_selector.h"
#include "ui/main_window/window_controls.h"
#include "ui/panels/angle_panel.h"
#include "ui/panels/distance_panel.h"
#include "ui/panels/point_panel.h"
#include "ui/panels/task_picture_panel.h"
#include "ui/pictures/ui_resources.h"
#include "ui/settings/settings_menu.h"
#include "ui/widgets/arrow_glyph.h"
#include "ui/widgets/field_edit.h"
#include "ui/widgets/field_menus.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/message_box.h"
#include "ui/widgets/owner_draw_menu.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// Height of the panel of "Настройки" and "Вычислить", pixels.
constexpr int kButtonPanelHeight = 46;
// Room the frames of the page control and of the window take, pixels.
constexpr int kFramesWidth = 16;
// The input fields in reading order.
constexpr std::array<TEditId, 8> kInputFields = {TEditId::LatEdt, TEditId::LonEdt, TEditId::Lat2Edt, TEditId::Lon2Edt,
                                                 TEditId::AzEdt,  TEditId::AzEdt1, TEditId::DistEdt, TEditId::DistEdt1};
// Each field's list beside it, in the same order.
constexpr std::array<TChoiceId, 8> kInputLists = {TChoiceId::NSLst,   TChoiceId::WELst,   TChoiceId::NS2Lst,
                                                  TChoiceId::WE2Lst,  TChoiceId::AzBox,   TChoiceId::AzBox1,
                                                  TChoiceId::UnitBox, TChoiceId::UnitBox1};

// A raised frame drawn around a flat button.
void FrameButton(QWidget* parent, const QRect& buttonGeometry) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(buttonGeometry.adjusted(-1, -1, 1, 1));
    bevel->lower();
}

}  // namespace

std::vector<TExportFormat> TLLFrm::MapFormatsOf(const TRunFigure& runFigure) {
    const TMapFigure figure = MapFigureOf(runFigure);
    // OpenAir holds airspace boundaries only; a crossing is a point.
    std::vector<TExportFormat> formats;
    if (!figure.arcs.empty() || figure.circleRadius_m) formats.push_back(TExportFormat::OpenAir);
    formats.push_back(TExportFormat::GeoJson);
    formats.push_back(TExportFormat::Kml);
    return formats;
}

TLLFrm::TLLFrm(QWidget* parent) : QMainWindow(parent) {
    InitUiResources();
    ILst.Load();
    ownerDrawStyle_ = new TOwnerDrawStyle();

    setWindowTitle(QStringLiteral("Орванта"));
    setWindowIcon(QIcon(QStringLiteral(":/orvanta.png")));
    setWindowFlag(Qt::WindowStaysOnTopHint, true);
    setFont(SansFont(14));
    QPalette colours = palette();
    colours.setColor(QPalette::Window, colours.color(QPalette::Base));
    setPalette(colours);
    resize(kWindowWidth, kWindowHeight);

    auto* central = new QWidget(this);
    setCentralWidget(central);
    auto* dock = new TDockLayout(central);

    LLPnl = Named(new QWidget(central), "LLPnl");
    LLPnl->resize(kColumnWidth, kWindowHeight);
    LLDock = new TDockLayout(LLPnl);
    dock->AddDocked(LLPnl, TDock::Left);
    BuildInputColumn();

    results_ = new TResultsArea(central, ILst);
    dock->AddDocked(results_, TDock::Fill);

    fieldMenus_ = new TFieldMenus(ILst);
    settingsMenu_ = new TSettingsMenu(ILst, ownerDrawStyle_, this);
    ConnectPanels();
    SetTabOrder();
    AddNavigatorButton();
    AddRouteButton();
    AddChartButton();

    coordFormat_ = TCoordFormat{};
    const int task = LoadSettings();
    // The column is measured before the window is first shown, so lay it out now.
    central->resize(size());
    ApplyDocking();
    MnZad5Click(selector_->TaskItem(task));
}

TLLFrm::~TLLFrm() {
    delete fieldMenus_;
    // The owner-drawn menus go before their style.
    delete settingsMenu_;
    delete selector_;
    delete ownerDrawStyle_;
}

void TLLFrm::BuildInputColumn() {
    selector_ = new TTaskSelector(LLPnl, ILst, ownerDrawStyle_);
    LLDock->AddDocked(selector_, TDock::Top);
    points_ = new TPointPanel(LLPnl);
    LLDock->AddDocked(points_, TDock::Top);
    angles_ = new TAnglePanel(LLPnl, ILst);
    LLDock->AddDocked(angles_, TDock::Top);
    distances_ = new TDistancePanel(LLPnl, ILst);
    LLDock->AddDocked(distances_, TDock::Top);
    BuildButtons();
    picture_ = new TTaskPicturePanel(LLPnl);
    LLDock->AddDocked(picture_->LandingChoice(), TDock::Bottom);
    LLDock->AddDocked(picture_, TDock::Fill);
}

void TLLFrm::BuildButtons() {
    CalcPnl = MakePanel(LLPnl, "CalcPnl", kButtonPanelHeight, QFrame::Raised);
    LLDock->AddDocked(CalcPnl, TDock::Bottom);

    const QRect optGeometry(13, 9, 63, 30);
    OptBut = MakeToolButton(CalcPnl, "OptBut", optGeometry, Glyph("settings"), QStringLiteral("Настройки"));
    // The down arrow beside the glyph says that the button opens a menu.
    auto* optArrow = new TArrowGlyph(TArrowGlyph::TDirection::Down, 9, OptBut);
    optArrow->setGeometry(40, 0, 20, 30);
    FrameButton(CalcPnl, optGeometry);

    const QRect calcGeometry(84, 9, 144, 30);
    CalcBut = MakeToolButton(CalcPnl, "CalcBut", calcGeometry, Glyph("calculate"), QString());
    CalcBut->setText(QStringLiteral("Вычислить"));
    CalcBut->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    CalcBut->setFont(SansFont(14));
    CalcBut->setEnabled(false);
    FrameButton(CalcPnl, calcGeometry);
}

void TLLFrm::ConnectPanels() {
    connect(selector_, &TTaskSelector::TaskChosen, this, &TLLFrm::MnZad5Click);
    connect(points_, &TPointPanel::ValidityChanged, this, &TLLFrm::UpdateCalcEnabled);
    connect(angles_, &TAnglePanel::ValidityChanged, this, &TLLFrm::UpdateCalcEnabled);
    connect(CalcBut, &QToolButton::clicked, this, [this] { CalcButClick(); });
    // Enter in any input field calculates, as "Вычислить" would.
    for (const TEditId id : kInputFields) {
        connect(Edit(id), &TFieldEdit::EnterPressed, this, [this] {
            if (CalcBut->isEnabled()) {
                CalcButClick();
            }
        });
    }
    connect(OptBut, &QToolButton::clicked, this, [this] { OptButClick(); });
    connect(results_, &TResultsArea::PointCopyRequested, this, &TLLFrm::LLTo1ButClick);
    connect(results_, &TResultsArea::MapExportRequested, this, [this](int format, const QString& path) {
        const QString failure = SaveMapFile(static_cast<TExportFormat>(format), path);
        if (!failure.isEmpty()) {
            ShowMessageBox(this, failure);
        }
    });

    const std::array<std::pair<TEditId, THistoryId>, 8> fieldMenus = {{
        {TEditId::LatEdt, THistoryId::LatMenu},
        {TEditId::LonEdt, THistoryId::LonMenu},
        {TEditId::Lat2Edt, THistoryId::LatMenu},
        {TEditId::Lon2Edt, THistoryId::LonMenu},
        {TEditId::AzEdt, THistoryId::AzimMenu},
        {TEditId::AzEdt1, THistoryId::AzimMenu},
        {TEditId::DistEdt, THistoryId::DistMenu},
        {TEditId::DistEdt1, THistoryId::DistMenu},
    }};
    for (const auto& [edit, history] : fieldMenus) {
        fieldMenus_->Attach(Edit(edit), history);
    }
    for (TFieldEdit* field : points_->Fields()) {
        connect(field, &TFieldEdit::OutsideTextEntered, this,
                [this, field](const QString& text) { EnterCoordinateText(field, text); });
    }
    connect(fieldMenus_, &TFieldMenus::CopyPasteChosen, this, &TLLFrm::CopyPasteMnClick);
    connect(fieldMenus_, &TFieldMenus::CoordinateEntryChosen, this, &TLLFrm::LLMenuClick);
    connect(fieldMenus_, &TFieldMenus::AngleDistEntryChosen, this, &TLLFrm::AzDistMnClick);

    connect(settingsMenu_, &TSettingsMenu::EllipsoidChosen, this, &TLLFrm::WGS841Click);
    connect(settingsMenu_, &TSettingsMenu::FormatChosen, this, qOverload<QAction*>(&TLLFrm::FmtBoxChange));
    connect(settingsMenu_, &TSettingsMenu::AngleFormatChosen, this, &TLLFrm::N22Click);
    connect(settingsMenu_, &TSettingsMenu::LetterLanguageChosen, this, &TLLFrm::N14Click);
    connect(settingsMenu_, &TSettingsMenu::LetterPositionChosen, this, &TLLFrm::LastMnClick);
    connect(settingsMenu_, &TSettingsMenu::SideChosen, this, &TLLFrm::mnRightClick);
    connect(settingsMenu_, &TSettingsMenu::StayOnTopChosen, this, &TLLFrm::StayOnTopMnClick);
    connect(settingsMenu_, &TSettingsMenu::ModelChosen, this, &TLLFrm::MagModelMenuClick);
    connect(settingsMenu_, &TSettingsMenu::ModelDateChosen, this, &TLLFrm::ModelDateClick);
}

void TLLFrm::SetTabOrder() {
    // Reading order: the task, each field and its list, the landing choice,
    // then "Вычислить". Hidden controls are passed over.
    CalcBut->setFocusPolicy(Qt::TabFocus);
    std::vector<QWidget*> order{selector_->FocusBox()};
    for (std::size_t row = 0; row < kInputFields.size(); ++row) {
        order.push_back(Edit(kInputFields[row]));
        order.push_back(Combo(kInputLists[row]));
    }
    for (QWidget* choice : picture_->LandingChoice()->findChildren<QRadioButton*>()) {
        order.push_back(choice);
    }
    order.push_back(CalcBut);
    for (std::size_t i = 1; i < order.size(); ++i) {
        setTabOrder(order[i - 1], order[i]);
    }
}

void TLLFrm::ApplyDocking() {
    for (QWidget* panel : {centralWidget(), LLPnl, static_cast<QWidget*>(selector_), static_cast<QWidget*>(points_)}) {
        if (auto* docking = dynamic_cast<TDockLayout*>(panel->layout())) {
            docking->Apply();
        }
    }
    results_->ApplyDocking();
}

TFieldEdit* TLLFrm::Edit(TEditId edit) const {
    if (TFieldEdit* field = points_->Field(edit)) {
        return field;
    }
    if (TFieldEdit* field = angles_->Field(edit)) {
        return field;
    }
    return distances_->Field(edit);
}

QComboBox* TLLFrm::Combo(TChoiceId choice) const {
    if (QComboBox* combo = points_->Combo(choice)) {
        return combo;
    }
    if (QComboBox* combo = angles_->Combo(choice)) {
        return combo;
    }
    return distances_->Combo(choice);
}

void TLLFrm::MnZad5Click(QAction* item) {
    const int task = selector_->TaskOf(item);
    if (!IsTaskNumber(task)) {
        return;
    }
    // The item becomes the current task and the selector shows it at once.
    selector_->ShowTask(task);
    const TTaskLayout layout = TaskLayout(task);
    picture_->ShowTaskPicture(task);

    // The column is rebuilt from the top: point 2 shown or not, and the
    // angle and distance panels hidden meanwhile.
    distances_->hide();
    angles_->hide();
    points_->ShowPoint2(layout.point2, layout.pnt1Height);
    ApplyDocking();

    // The smallest height: the caption bar and the window's borders, and the
    // parts always shown, then each panel the task shows.
    int minHeight = height() - LLPnl->height() + selector_->height() + points_->height() + CalcPnl->height();
    angles_->ApplyLayout(layout);
    if (layout.azimPanel) {
        minHeight += angles_->height();
    }
    distances_->ApplyLayout(layout);
    if (layout.distPanel) {
        minHeight += distances_->height();
    }
    // Landing or take-off, just above the buttons.
    QWidget* landing = picture_->LandingChoice();
    landing->setVisible(layout.landingChoice);
    if (layout.landingChoice) {
        minHeight += landing->height();
    }
    ApplyDocking();

    // The window is never narrower than the column beside the tabs of all pages.
    const int minWidth = results_->TabsWidth() + LLPnl->width() + kFramesWidth;
    setMinimumSize(minWidth, minHeight);
    setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);

    UpdateCalcEnabled();
}

void TLLFrm::UpdateCalcEnabled() {
    int counted = 0;
    QStringList invalid;
    for (const TEditId id :
         {TEditId::LatEdt, TEditId::LonEdt, TEditId::Lat2Edt, TEditId::Lon2Edt, TEditId::AzEdt, TEditId::AzEdt1}) {
        const TFieldEdit* field = Edit(id);
        if (!field->isVisibleTo(this)) {
            continue;
        }
        ++counted;
        if (!field->IsValid()) {
            invalid << field->toolTip();
        }
    }
    CalcBut->setEnabled(counted > 0 && invalid.isEmpty());
    // A disabled button says which fields hold no valid value.
    CalcBut->setToolTip(invalid.isEmpty() ? QString()
                                          : QStringLiteral("Неверно введено: ") + invalid.join(QStringLiteral("; ")));
}

void TLLFrm::CalcButClick() {
    // The inputs are read once, before the run shows or changes anything.
    const TRunResult result = RunCalculation(RunInputs(), *this, *this);
    // A completed boundary or crossing is what the map files of the save
    // dialog write, until the next one is computed.
    if (result.figure) {
        mapFigure_ = result.figure;
        results_->OfferMapFiles(MapFormatsOf(*mapFigure_));
    }
}

QString TLLFrm::SaveMapFile(TExportFormat format, const QString& path) {
    TMapFigure figure;
    TExportError failure;
    std::string text;
    if (!mapFigure_) {
        return QStringLiteral("Нет границы или точки пересечения для записи: выполните расчёт задачи 5, 9 или 10.");
    }
    figure = MapFigureOf(*mapFigure_);
    if (!ExportFigure(figure, format, TOpenAirHeader{}, text, failure)) {
        return QString::fromStdString(failure.russian);
    }
    return WriteFileBytes(path, QByteArray::fromStdString(text));
}

void TLLFrm::FmtBoxChange() { points_->ApplyFormat(coordFormat_); }

void TLLFrm::ApplyCoordFormat(const TCoordFormat& format) {
    coordFormat_ = format;
    FmtBoxChange();
}

void TLLFrm::CopyPasteMnClick(int itemTag) {
    TFieldEdit* field = fieldMenus_->PopupField();
    if (field == nullptr) {
        return;
    }
    QClipboard* clipboard = QApplication::clipboard();
    if (points_->Owns(field)) {
        if (itemTag == TFieldMenus::kCopyTag) {
            clipboard->setText(field->FullEditText());
            return;
        }
        EnterCoordinateText(field, clipboard->text());
        return;
    }
    field->selectAll();
    if (itemTag == TFieldMenus::kCopyTag) {
        field->copy();
    } else {
        field->paste();
    }
}

void TLLFrm::EnterCoordinateText(TFieldEdit* field, const QString& text) {
    // A copied coordinate often comes with the blanks or the line end around it.
    const std::string entered = FirstChars(text.trimmed().toStdString(), kPastedCoordinateMaxChars);
    if (!entered.empty()) {
        points_->PasteCoordinate(field, entered, coordFormat_);
    }
}

void TLLFrm::LLMenuClick(const QString& entry) {
    TFieldEdit* field = fieldMenus_->PopupField();
    if (field != nullptr && points_->Owns(field)) {
        points_->ApplyHistoryEntry(field, entry.toStdString(), coordFormat_);
    }
}

void TLLFrm::AzDistMnClick(const QString& entry) {
    TFieldEdit* field = fieldMenus_->PopupField();
    if (field == nullptr || points_->Owns(field)) {
        return;
    }
    QComboBox* combo = nullptr;
    std::vector<std::string> knownUnits;
    if (field == Edit(TEditId::AzEdt) || field == Edit(TEditId::AzEdt1)) {
        for (const std::string_view item : kAzimuthRefItems) {
            knownUnits.emplace_back(item);
        }
        combo = angles_->DirectionListOf(field);
    } else {
        combo = distances_->UnitListOf(field);
    }
    const THistoryEntryParts parts = SplitHistoryEntry(entry.toStdString(), knownUnits);
    field->setText(QString::fromStdString(parts.text));
    if (combo != nullptr && !parts.unit.empty()) {
        const int index =
            combo->findText(QString::fromStdString(parts.unit), Qt::MatchExactly | Qt::MatchCaseSensitive);
        if (index >= 0) {
            combo->setCurrentIndex(index);
        }
    }
}

void TLLFrm::AddToHistory(THistoryId history, const std::string& text, bool append) {
    fieldMenus_->AddToHistory(history, text, append);
}

const std::vector<std::string>& TLLFrm::HistoryEntries(THistoryId history) const {
    return fieldMenus_->HistoryEntries(history);
}

void TLLFrm::LLTo1ButClick(int tag) {
    const std::string failure = points_->SetPoint(tag, resLatText_, resLonText_, coordFormat_);
    if (!failure.empty()) {
        ShowMessage(failure);
    }
}

void TLLFrm::SaveButClick() { results_->SaveButClick(); }

QString TLLFrm::SaveShownPage(const QString& path) { return results_->SaveShownPage(path); }

void TLLFrm::CopyButClick(int tag) { results_->CopyButClick(tag); }

void TLLFrm::PasteButClick() { results_->PasteButClick(); }

void TLLFrm::ClearButClick() { results_->ClearButClick(); }

void TLLFrm::SpeedButton1Click(int tag) { results_->SpeedButton1Click(tag); }

void TLLFrm::ZadBoxClick() { selector_->ZadBoxClick(); }

QMenu* TLLFrm::ZadMenu() const { return selector_->ZadMenu(); }

QMenu* TLLFrm::HistoryMenu(THistoryId history) const { return fieldMenus_->HistoryMenu(history); }

QMenu* TLLFrm::SettingsMenu() const { return settingsMenu_; }

QMenu* TLLFrm::HlpMenu() const { return results_->HlpMenu(); }

const THelpViewer& TLLFrm::HelpViewer() const { return results_->HelpViewer(); }

int TLLFrm::ViewPictureNumber() const { return picture_->PictureNumber(); }

bool TLLFrm::ZadBoxHot() const { return selector_->ZadBoxHot(); }

bool TLLFrm::ZadBoxPressed() const { return selector_->ZadBoxPressed(); }

QSize TLLFrm::MnZad5MeasureItem() const { return selector_->MnZad5MeasureItem(); }

QSize TLLFrm::EllMenuMeasureItem(const QString& caption) const { return TSettingsMenu::EllMenuMeasureItem(caption); }

}  // namespace orvanta
