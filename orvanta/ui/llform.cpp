#include "ui/llform.h"

#include <QAction>
#include <QActionGroup>
#include <QButtonGroup>
#include <QComboBox>
#include <QFrame>
#include <QHBoxLayout>
#include <QLabel>
#include <QMenu>
#include <QPainter>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTextEdit>
#include <QToolButton>

#include "tasks/field_items.h"
#include "tasks/task_table.h"
#include "ui/arrow_glyph.h"
#include "ui/dock_layout.h"
#include "ui/draw_menu_item.h"
#include "ui/field_edit.h"
#include "ui/fonts.h"
#include "ui/help_page.h"
#include "ui/help_viewer.h"
#include "ui/owner_draw_menu.h"
#include "ui/paint_box.h"
#include "ui/ui_resources.h"

namespace orvanta {

namespace {

// Designed sizes, pixels.
constexpr int kWindowWidth = 730;
constexpr int kWindowHeight = 567;
constexpr int kColumnWidth = 240;
constexpr int kRowTop1 = 4;
constexpr int kRowTop2 = 33;
constexpr int kRowHeight = 26;

// Images of the image list the window uses.
constexpr int kImageDistance = 5;
constexpr int kImageAzimuth = 6;
constexpr int kImageResults = 7;
constexpr int kImageNotebook = 8;
constexpr int kImageCopy = 9;
constexpr int kImagePaste = 10;
constexpr int kImageHistory = 12;
constexpr int kImageHelp = 14;

// A page control whose tabs all have the designed width.
class TFixedTabBar : public QTabBar {
public:
    explicit TFixedTabBar(QWidget* parent) : QTabBar(parent) {}

protected:
    QSize tabSizeHint(int index) const override {
        return QSize(TLLFrm::kTabWidth, QTabBar::tabSizeHint(index).height());
    }
};

class TPageControl : public QTabWidget {
public:
    explicit TPageControl(QWidget* parent) : QTabWidget(parent) { setTabBar(new TFixedTabBar(this)); }
};

QString Qs(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

template <typename T>
T* Named(T* widget, const char* name) {
    widget->setObjectName(QString::fromLatin1(name));
    return widget;
}

QLabel* MakeFieldLabel(QWidget* parent, const char* name, const QString& caption, int top) {
    auto* label = Named(new QLabel(caption, parent), name);
    label->setGeometry(20, top, 20, kRowHeight);
    label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    label->setFont(SansFont(13));
    QPalette colours = label->palette();
    colours.setColor(QPalette::WindowText, Qt::black);
    label->setPalette(colours);
    return label;
}

QLabel* MakeFieldImage(QWidget* parent, const char* name, const QPixmap& image, QRect geometry,
                       const QString& hint) {
    auto* picture = Named(new QLabel(parent), name);
    picture->setGeometry(geometry);
    picture->setAlignment(Qt::AlignCenter);
    picture->setPixmap(image);
    picture->setToolTip(hint);
    return picture;
}

// Edits and combos take the font of their row panel, "Courier New" 16 px,
// set before they are made so that they lay their text out once.
TFieldEdit* MakeEdit(QWidget* parent, const char* name, int tag, QRect geometry, const QString& hint) {
    auto* edit = Named(new TFieldEdit(tag, parent), name);
    edit->setGeometry(geometry);
    edit->setToolTip(hint);
    return edit;
}

template <std::size_t N>
QComboBox* MakeCombo(QWidget* parent, const char* name, const std::array<std::string_view, N>& items,
                     QRect geometry, const QString& hint) {
    auto* combo = Named(new QComboBox(parent), name);
    combo->setGeometry(geometry);
    for (const std::string_view item : items) {
        combo->addItem(Qs(item));
    }
    combo->setCurrentIndex(0);
    combo->setToolTip(hint);
    return combo;
}

// Names, tags and hints of a point panel's two rows (point 1 or point 2).
struct TPointRows {
    const char* image;
    const char* imageFile;
    const char* imageHint;
    const char* latLabel;
    const char* latEdit;
    int latTag;
    const char* latHint;
    const char* nsList;
    const char* lonLabel;
    const char* lonEdit;
    int lonTag;
    const char* lonHint;
    const char* weList;
};

// The fields a point panel's rows are made of.
struct TPointFields {
    TFieldEdit* lat;
    QComboBox* ns;
    TFieldEdit* lon;
    QComboBox* we;
};

// The picture, the latitude row at y 4 and the longitude row at y 33 of a point panel.
TPointFields MakePointRows(QWidget* panel, const TPointRows& rows) {
    MakeFieldImage(panel, rows.image, QPixmap(QString::fromLatin1(rows.imageFile)), QRect(3, 20, 18, 19),
                   QString::fromUtf8(rows.imageHint));
    TPointFields fields{};
    MakeFieldLabel(panel, rows.latLabel, QStringLiteral("ш"), kRowTop1);
    fields.lat = MakeEdit(panel, rows.latEdit, rows.latTag, QRect(45, kRowTop1, 146, kRowHeight),
                          QString::fromUtf8(rows.latHint));
    fields.ns = MakeCombo(panel, rows.nsList, kNorthSouthItems, QRect(191, kRowTop1, 43, kRowHeight),
                          QStringLiteral("Север/Юг"));
    MakeFieldLabel(panel, rows.lonLabel, QStringLiteral("д"), kRowTop2);
    fields.lon = MakeEdit(panel, rows.lonEdit, rows.lonTag, QRect(45, kRowTop2, 146, kRowHeight),
                          QString::fromUtf8(rows.lonHint));
    fields.we = MakeCombo(panel, rows.weList, kWestEastItems, QRect(191, kRowTop2, 43, kRowHeight),
                          QStringLiteral("Запад/Восток"));
    return fields;
}

// A flat arrow button that copies one point into the other.
QToolButton* MakeCopyButton(QWidget* panel, const char* name, QRect geometry, const QIcon& glyph,
                            const QString& hint) {
    auto* button = Named(new QToolButton(panel), name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setIcon(glyph);
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

QToolButton* MakeToolButton(QWidget* parent, const char* name, QRect geometry, const QIcon& icon,
                            const QString& hint) {
    auto* button = Named(new QToolButton(parent), name);
    button->setGeometry(geometry);
    button->setAutoRaise(true);
    button->setIcon(icon);
    button->setIconSize(QSize(16, 16));
    button->setToolTip(hint);
    button->setFocusPolicy(Qt::NoFocus);
    return button;
}

// A raised frame drawn around a flat button.
void FrameButton(QWidget* parent, const QRect& buttonGeometry) {
    auto* bevel = new QFrame(parent);
    bevel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    bevel->setLineWidth(1);
    bevel->setGeometry(buttonGeometry.adjusted(-1, -1, 1, 1));
    bevel->lower();
}

QFrame* MakePanel(QWidget* parent, const char* name, int height, QFrame::Shadow shadow) {
    auto* panel = Named(new QFrame(parent), name);
    panel->setFrameStyle(QFrame::Panel | shadow);
    panel->setLineWidth(1);
    panel->resize(kColumnWidth, height);
    return panel;
}

QIcon Glyph(const char* name) {
    return QIcon(QStringLiteral(":/glyphs/%1.png").arg(QLatin1String(name)));
}

}  // namespace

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
    BuildInputColumn(LLPnl, LLDock);

    MemoPanel = Named(new QFrame(central), "MemoPanel");
    MemoPanel->setFrameStyle(QFrame::Panel | QFrame::Raised);
    dock->AddDocked(MemoPanel, TDock::Fill);
    BuildResultsArea(MemoPanel);

    BuildTaskMenu();
    BuildHistoryMenus();
    BuildSettingsMenu();
    BuildMakerMenu();
    ConnectToolStrip();

    coordFormat_ = TCoordFormat{};
    LoadSettings();
    // The column is measured before the window is first shown, so lay it out now.
    central->resize(size());
    ApplyDocking();
    MnZad5Click(ZadMenu_->actions().at(curTask_ - 1));
}

TLLFrm::~TLLFrm() {
    for (QMenu* menu : historyMenus_) {
        delete menu;
    }
    delete ZadMenu_;
    delete ownerDrawStyle_;
}

void TLLFrm::ApplyDocking() {
    for (QWidget* panel : {centralWidget(), LLPnl, static_cast<QWidget*>(ZadPanel), Pnt1Pnl,
                           static_cast<QWidget*>(MemoPanel), ResultSheet}) {
        if (auto* docking = dynamic_cast<TDockLayout*>(panel->layout())) {
            docking->Apply();
        }
    }
}

void TLLFrm::BuildInputColumn(QWidget* column, TDockLayout* dock) {
    BuildSelector(column, dock);
    BuildPoints(column, dock);
    BuildAngles(column, dock);
    BuildDistances(column, dock);
    BuildButtons(column, dock);
    BuildPicture(column, dock);
}

void TLLFrm::BuildSelector(QWidget* column, TDockLayout* dock) {
    ZadPanel = MakePanel(column, "ZadPanel", 77, QFrame::Sunken);
    ZadPanel->setCursor(Qt::PointingHandCursor);
    ZadPanel->setToolTip(QStringLiteral("Кликните для выбора задачи"));
    ZadPanel->setFont(MenuItemFont());
    dock->AddDocked(ZadPanel, TDock::Top);
    auto* inside = new TDockLayout(ZadPanel);
    inside->setContentsMargins(2, 2, 2, 2);

    Label3 = Named(new QLabel(QStringLiteral("  Задача:"), ZadPanel), "Label3");
    Label3->resize(234, 19);
    Label3->setAutoFillBackground(true);
    QPalette strip = Label3->palette();
    strip.setColor(QPalette::Window, strip.color(QPalette::Highlight));
    strip.setColor(QPalette::WindowText, strip.color(QPalette::HighlightedText));
    Label3->setPalette(strip);
    Label3->setFont(SansFont(13, true));
    Label3->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    Label3->installEventFilter(this);
    inside->AddDocked(Label3, TDock::Top);

    auto* bevel = Named(new QFrame(ZadPanel), "Bevel1");
    bevel->setFrameStyle(QFrame::HLine | QFrame::Raised);
    bevel->resize(234, 4);
    inside->AddDocked(bevel, TDock::Top);

    ZadBox = Named(new TPaintBox(ZadPanel), "ZadBox");
    ZadBox->resize(234, 48);
    ZadBox->setFont(MenuItemFont());
    ZadBox->setMouseTracking(false);
    ZadBox->OnPaint = [this](QPainter& painter) { ZadBoxPaint(painter); };
    ZadBox->OnMouseDown = [this](QMouseEvent& event) { ZadBoxMouseDown(event); };
    ZadBox->OnMouseMove = [this](QMouseEvent& event) { ZadBoxMouseMove(event.position().toPoint()); };
    ZadBox->OnMouseUp = [this](QMouseEvent&) { ZadBoxMouseUp(); };
    ZadBox->OnClick = [this] { ZadBoxClick(); };
    inside->AddDocked(ZadBox, TDock::Fill);

    auto* label6 = Named(new TArrowGlyph(TArrowGlyph::TDirection::Down, 9, ZadPanel), "Label6");
    label6->SetColor(strip.color(QPalette::HighlightedText));
    label6->setGeometry(193, 3, 29, 18);
    label6->raise();
}

void TLLFrm::BuildPoints(QWidget* column, TDockLayout* dock) {
    Pnt1Pnl = Named(new QWidget(column), "Pnt1Pnl");
    Pnt1Pnl->resize(kColumnWidth, 126);
    Pnt1Pnl->setFont(MonoFont(16));
    dock->AddDocked(Pnt1Pnl, TDock::Top);
    auto* inside = new TDockLayout(Pnt1Pnl);

    const TPointFields point1 = MakePointRows(Pnt1Pnl, {"Image1", ":/glyphs/point1.png", "Координаты первой точки",
                                                        "Label1", "LatEdt", 0, "Широта 1-ой точки", "NSLst",
                                                        "Label2", "LonEdt", 1, "Долгота 1-ой точки", "WELst"});
    LatEdt = point1.lat;
    NSLst = point1.ns;
    LonEdt = point1.lon;
    WELst = point1.we;
    LL12 = MakeCopyButton(Pnt1Pnl, "LL12", QRect(3, 43, 17, 17), Glyph("arrow_down"),
                          QStringLiteral("Скопировать вниз"));
    connect(LL12, &QToolButton::clicked, this, [this] { LL12Click(1); });

    Pnt2Pnl = Named(new QWidget(Pnt1Pnl), "Pnt2Pnl");
    Pnt2Pnl->resize(kColumnWidth, 64);
    inside->AddDocked(Pnt2Pnl, TDock::Bottom);
    const TPointFields point2 = MakePointRows(Pnt2Pnl, {"Image2", ":/glyphs/point2.png", "Координаты второй точки",
                                                        "Label4", "Lat2Edt", 2, "Широта 2-ой точки", "NS2Lst",
                                                        "Label5", "Lon2Edt", 3, "Долгота 2-ой точки", "WE2Lst"});
    Lat2Edt = point2.lat;
    NS2Lst = point2.ns;
    Lon2Edt = point2.lon;
    WE2Lst = point2.we;
    LL21 = MakeCopyButton(Pnt2Pnl, "LL21", QRect(3, 2, 17, 18), Glyph("arrow_up"),
                          QStringLiteral("Скопировать вверх"));
    connect(LL21, &QToolButton::clicked, this, [this] { LL12Click(2); });

    ConnectField(LatEdt, THistoryId::LatMenu);
    ConnectField(LonEdt, THistoryId::LonMenu);
    ConnectField(Lat2Edt, THistoryId::LatMenu);
    ConnectField(Lon2Edt, THistoryId::LonMenu);
}

void TLLFrm::BuildAngles(QWidget* column, TDockLayout* dock) {
    AzimPnl = Named(new QWidget(column), "AzimPnl");
    AzimPnl->resize(kColumnWidth, 59);
    AzimPnl->setFont(MonoFont(16));
    dock->AddDocked(AzimPnl, TDock::Top);
    const QString azimuth = QStringLiteral("Азимут");
    const QPixmap rose = ILst.Pixmap(kImageAzimuth);

    AzImg = MakeFieldImage(AzimPnl, "AzImg", rose, QRect(3, kRowTop1 + 4, 18, 18), azimuth);
    AzLbl = MakeFieldLabel(AzimPnl, "AzLbl", QStringLiteral("A"), kRowTop1);
    AzEdt = MakeEdit(AzimPnl, "AzEdt", 0, QRect(45, kRowTop1, 136, kRowHeight), azimuth);
    AzBox = MakeCombo(AzimPnl, "AzBox", kAzimuthRefItems, QRect(181, kRowTop1, 53, kRowHeight),
                      QStringLiteral("Истинный/Магнитный"));

    AzImg1 = MakeFieldImage(AzimPnl, "AzImg1", rose, QRect(3, kRowTop2 + 4, 18, 18), azimuth);
    AzLbl1 = MakeFieldLabel(AzimPnl, "AzLbl1", QStringLiteral("a"), kRowTop2);
    AzEdt1 = MakeEdit(AzimPnl, "AzEdt1", 0, QRect(45, kRowTop2, 189, kRowHeight),
                      QStringLiteral("Угол наклона глиссады"));
    AzBox1 = MakeCombo(AzimPnl, "AzBox1", kAzimuthRefItems, QRect(181, kRowTop2, 53, kRowHeight),
                       QStringLiteral("Истинный/Магнитный"));
    AzBox1->raise();

    for (TFieldEdit* edit : {AzEdt, AzEdt1}) {
        edit->setMaxLength(14);
        edit->setText(QStringLiteral("0"));
        edit->SetTextColor(QColor(0, 0, 128));
        ConnectField(edit, THistoryId::AzimMenu);
    }
}

void TLLFrm::BuildDistances(QWidget* column, TDockLayout* dock) {
    DistPnl = Named(new QWidget(column), "DistPnl");
    DistPnl->resize(kColumnWidth, 65);
    DistPnl->setFont(MonoFont(16));
    dock->AddDocked(DistPnl, TDock::Top);
    const QPixmap ruler = ILst.Pixmap(kImageDistance);

    DistImg = MakeFieldImage(DistPnl, "DistImg", ruler, QRect(3, kRowTop1 + 4, 18, 18), QString());
    DistLbl = MakeFieldLabel(DistPnl, "DistLbl", QStringLiteral("L"), kRowTop1);
    DistEdt = MakeEdit(DistPnl, "DistEdt", 1, QRect(45, kRowTop1, 135, kRowHeight),
                       QStringLiteral("Дальность"));
    UnitBox = MakeCombo(DistPnl, "UnitBox", kUnitItems, QRect(180, kRowTop1, 54, kRowHeight),
                        QStringLiteral("Единицы измерения"));

    DistImg1 = MakeFieldImage(DistPnl, "DistImg1", ruler, QRect(3, kRowTop2 + 4, 18, 18), QString());
    DistLbl1 = MakeFieldLabel(DistPnl, "DistLbl1", QStringLiteral("H'"), kRowTop2);
    DistEdt1 = MakeEdit(DistPnl, "DistEdt1", 1, QRect(45, kRowTop2, 135, kRowHeight),
                        QStringLiteral("Высота пролета 2-ой точки"));
    UnitBox1 = MakeCombo(DistPnl, "UnitBox1", kUnitItems, QRect(180, kRowTop2, 54, kRowHeight),
                         QStringLiteral("Единицы измерения"));

    for (TFieldEdit* edit : {DistEdt, DistEdt1}) {
        edit->setMaxLength(9);
        edit->setText(QStringLiteral("0"));
        ConnectField(edit, THistoryId::DistMenu);
    }
}

void TLLFrm::BuildButtons(QWidget* column, TDockLayout* dock) {
    CalcPnl = MakePanel(column, "CalcPnl", 46, QFrame::Raised);
    dock->AddDocked(CalcPnl, TDock::Bottom);

    const QRect optGeometry(13, 9, 63, 30);
    OptBut = MakeToolButton(CalcPnl, "OptBut", optGeometry, Glyph("settings"),
                            QStringLiteral("Настройки"));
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
    connect(CalcBut, &QToolButton::clicked, this, [this] { CalcButClick(); });

    appGrp = Named(new QFrame(column), "appGrp");
    static_cast<QFrame*>(appGrp)->setFrameStyle(QFrame::Box | QFrame::Sunken);
    appGrp->resize(kColumnWidth, 46);
    auto* rows = new QHBoxLayout(appGrp);
    rows->setContentsMargins(10, 4, 10, 4);
    appButtons = new QButtonGroup(appGrp);
    for (int index = 0; index < static_cast<int>(kFlightItems.size()); ++index) {
        auto* choice = new QRadioButton(Qs(kFlightItems[static_cast<std::size_t>(index)]), appGrp);
        choice->setObjectName(index == kLanding ? QStringLiteral("appLanding")
                                                : QStringLiteral("appTakeOff"));
        appButtons->addButton(choice, index);
        rows->addWidget(choice);
    }
    appButtons->button(kLanding)->setChecked(true);
    connect(appButtons, &QButtonGroup::idClicked, this, [this] { appGrpClick(); });
    dock->AddDocked(appGrp, TDock::Bottom);
}

void TLLFrm::BuildPicture(QWidget* column, TDockLayout* dock) {
    ImgPanel = Named(new TPaintBox(column), "ImgPanel");
    dock->AddDocked(ImgPanel, TDock::Fill);
    ViewImg = Named(new TPaintBox(ImgPanel), "ViewImg");
    ViewImg->OnPaint = [this](QPainter& painter) { ViewImgPaint(painter); };
    ImgPanel->OnResize = [this] { ImgPanelResize(); };
}

void TLLFrm::BuildResultsArea(QWidget* area) {
    auto* dock = new TDockLayout(area);
    dock->setContentsMargins(2, 2, 2, 2);

    Panel2 = Named(new QFrame(area), "Panel2");
    Panel2->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    Panel2->resize(kWindowWidth - kColumnWidth, 34);
    dock->AddDocked(Panel2, TDock::Top);
    auto* stripDock = new TDockLayout(Panel2);
    stripDock->setContentsMargins(1, 1, 1, 1);
    auto* toolStrip = Named(new TPaintBox(Panel2), "ToolPnl");
    ToolPnl = toolStrip;
    stripDock->AddDocked(ToolPnl, TDock::Fill);

    SaveBut = MakeToolButton(ToolPnl, "SaveBut", QRect(1, 0, 31, 31), Glyph("save"),
                             QStringLiteral("Сохранить в файл"));
    CopyBut = MakeToolButton(ToolPnl, "CopyBut", QRect(32, 0, 31, 31), Glyph("copy"),
                             QStringLiteral("Скопировать в буфер"));
    ToNoteBut = MakeToolButton(ToolPnl, "ToNoteBut", QRect(63, 0, 31, 31), Glyph("to_notebook"),
                               QStringLiteral("Скопировать в блокнот"));
    PasteBut = MakeToolButton(ToolPnl, "PasteBut", QRect(63, 0, 31, 31), Glyph("paste"),
                              QStringLiteral("Вставить из буфера"));
    ClearBut = MakeToolButton(ToolPnl, "ClearBut", QRect(94, 0, 31, 31), Glyph("clear_notebook"),
                              QStringLiteral("Очистить блокнот"));
    LLTo1But = MakeToolButton(ToolPnl, "LLTo1But", QRect(98, 0, 31, 31), Glyph("point_to_1"),
                              QStringLiteral("Скопировать ШД в точку 1"));
    LLTo2But = MakeToolButton(ToolPnl, "LLTo2But", QRect(129, 0, 31, 31), Glyph("point_to_2"),
                              QStringLiteral("Скопировать ШД в точку 2"));
    BriselBut = MakeToolButton(ToolPnl, "BriselBut", QRect(336, 0, 31, 31), Glyph("maker"),
                               QStringLiteral("Кликни для получения информации о Бризель"));
    toolStrip->OnResize = [this] { BriselBut->move(ToolPnl->width() - BriselBut->width() - 1, 0); };
    PasteBut->hide();
    ClearBut->hide();
    LLTo1But->setEnabled(false);
    LLTo2But->setEnabled(false);

    EditPage = Named(new TPageControl(area), "EditPage");
    EditPage->setFont(SansFont(15));
    dock->AddDocked(EditPage, TDock::Fill);

    ResultSheet = Named(new QWidget(EditPage), "ResultSheet");
    auto* sheetDock = new TDockLayout(ResultSheet);
    auto* panel1 = Named(new QFrame(ResultSheet), "Panel1");
    panel1->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    panel1->resize(kWindowWidth - kColumnWidth, 50);
    sheetDock->AddDocked(panel1, TDock::Top);
    auto* headDock = new TDockLayout(panel1);
    headDock->setContentsMargins(1, 1, 1, 1);
    zadImg = Named(new QLabel(panel1), "zadImg");
    zadImg->resize(37, 48);
    zadImg->setAlignment(Qt::AlignCenter);
    headDock->AddDocked(zadImg, TDock::Left);
    zadLbl = Named(new QLabel(panel1), "zadLbl");
    zadLbl->setFont(SansFont(13));
    zadLbl->setAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    zadLbl->setWordWrap(true);
    headDock->AddDocked(zadLbl, TDock::Fill);

    ResMem = Named(new QTextEdit(ResultSheet), "ResMem");
    ResMem->setReadOnly(true);
    ResMem->setFont(MonoFont(16));
    ResMem->setLineWrapMode(QTextEdit::NoWrap);
    ResMem->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    QPalette navy = ResMem->palette();
    navy.setColor(QPalette::Base, QColor(kNavy.r, kNavy.g, kNavy.b));
    navy.setColor(QPalette::Text, Qt::white);
    ResMem->setPalette(navy);
    sheetDock->AddDocked(ResMem, TDock::Fill);
    EditPage->addTab(ResultSheet, ILst.Icon(kImageResults), QStringLiteral("Результаты"));

    NoteSheet = Named(new QWidget(EditPage), "NoteSheet");
    auto* noteDock = new TDockLayout(NoteSheet);
    NoteEdit = Named(new QPlainTextEdit(NoteSheet), "NoteEdit");
    // The notebook's font is set when the page is first shown (EditPageChange).
    NoteEdit->setLineWrapMode(QPlainTextEdit::NoWrap);
    NoteEdit->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    NoteEdit->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    noteDock->AddDocked(NoteEdit, TDock::Fill);
    EditPage->addTab(NoteSheet, ILst.Icon(kImageNotebook), QStringLiteral("Блокнот"));

    HlpSheet = Named(new QWidget(EditPage), "HlpSheet");
    auto* helpDock = new TDockLayout(HlpSheet);
    HelpBox = Named(new THelpPage(HlpSheet), "HelpBox");
    helpDock->AddDocked(HelpBox, TDock::Fill);
    EditPage->addTab(HlpSheet, ILst.Icon(kImageHelp), QStringLiteral("Помощь"));

    connect(EditPage, &QTabWidget::currentChanged, this, [this] { EditPageChange(); });
    EditPageChange();
}

void TLLFrm::BuildTaskMenu() {
    ZadMenu_ = new TOwnerDrawMenu(
        ILst, [this](const QString&) { return MnZad5MeasureItem(); }, nullptr);
    ZadMenu_->setObjectName(QStringLiteral("ZadMenu"));
    ZadMenu_->setStyle(ownerDrawStyle_);
    ZadGroup = new QActionGroup(ZadMenu_);
    ZadGroup->setExclusive(true);
    for (const TTaskItem& task : kTaskTable) {
        QAction* item = ZadMenu_->addAction(Qs(task.caption));
        item->setObjectName(QStringLiteral("MnZad%1").arg(task.tag));
        item->setCheckable(true);
        item->setVisible(task.shownInMenu);
        TOwnerDrawMenu::SetImageIndex(item, task.imageIndex);
        ZadGroup->addAction(item);
        connect(item, &QAction::triggered, this, [this, item] { MnZad5Click(item); });
    }
}

void TLLFrm::BuildHistoryMenus() {
    static constexpr std::array<const char*, 4> kNames = {"LatMenu", "LonMenu", "AzimMenu",
                                                          "DistMenu"};
    for (std::size_t tag = 0; tag < historyMenus_.size(); ++tag) {
        auto* menu = new QMenu();
        menu->setObjectName(QString::fromLatin1(kNames[tag]));
        QAction* copy = menu->addAction(ILst.Icon(kImageCopy), QStringLiteral("Копировать"));
        copy->setShortcut(QKeySequence::Copy);
        copy->setShortcutContext(Qt::WidgetShortcut);
        copy->setShortcutVisibleInContextMenu(true);
        connect(copy, &QAction::triggered, this, [this] { CopyPasteMnClick(1); });
        QAction* paste = menu->addAction(ILst.Icon(kImagePaste), QStringLiteral("Вставить"));
        paste->setShortcut(QKeySequence::Paste);
        paste->setShortcutContext(Qt::WidgetShortcut);
        paste->setShortcutVisibleInContextMenu(true);
        connect(paste, &QAction::triggered, this, [this] { CopyPasteMnClick(0); });
        menu->addSeparator();
        QMenu* history = menu->addMenu(ILst.Icon(kImageHistory), QStringLiteral("История"));
        history->setObjectName(QStringLiteral("History"));
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { LatMenuPopup(menu); });
        historyMenus_[tag] = menu;
        historySubmenus_[tag] = history;
        pasteItems_[tag] = paste;
    }
}

void TLLFrm::ConnectField(TFieldEdit* field, THistoryId history) {
    const bool coordinate = history == THistoryId::LatMenu || history == THistoryId::LonMenu;
    const bool angle = history == THistoryId::AzimMenu;
    if (coordinate) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { LatEdtChange(field); });
    } else if (angle) {
        connect(field, &QLineEdit::textChanged, this, [this, field] { AzEdtChange(field); });
    }
    connect(field, &TFieldEdit::MenuRequested, this, [this, field, history](const QPoint& pos) {
        popupField_ = field;
        HistoryMenu(history)->popup(pos);
    });
    connect(field, &TFieldEdit::CopyRequested, this, [this, field] {
        popupField_ = field;
        CopyPasteMnClick(1);
    });
    connect(field, &TFieldEdit::PasteRequested, this, [this, field] {
        popupField_ = field;
        CopyPasteMnClick(0);
    });
}

QMenu* TLLFrm::ZadMenu() const {
    return ZadMenu_;
}

QMenu* TLLFrm::HistoryMenu(THistoryId history) const {
    return historyMenus_[static_cast<std::size_t>(history)];
}

}  // namespace orvanta
