#include "ui/route/route_window.h"

#include <algorithm>
#include <array>
#include <functional>
#include <set>

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QCloseEvent>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QMessageBox>
#include <QPrintDialog>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QSettings>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "navigation/input_range.h"
#include "ui/fonts.h"
#include "ui/message_box.h"
#include "ui/navigator/nav_texts.h"
#include "ui/results_file.h"
#include "ui/route/navlog_print.h"
#include "ui/settings_store.h"
#include "ui/window_controls.h"
#include "values/geo_point.h"

namespace orvanta {
namespace {

using navigation::TLengthUnit;
using navigation::TSpeedUnit;

// Colours of the texts, as the main window's fields have them.
const QColor kValidText(0, 0, 128);    // clNavy
const QColor kInvalidText(128, 0, 0);  // clMaroon
const QColor kLockedCell(235, 235, 235);

// The exact coordinate a file gave a cell, and the text it was printed as.
constexpr int kExactRole = Qt::UserRole;
constexpr int kPrintedRole = Qt::UserRole + 1;

constexpr std::array kDistanceUnits{TLengthUnit::Kilometres, TLengthUnit::NauticalMiles, TLengthUnit::Metres,
                                    TLengthUnit::Feet, TLengthUnit::StatuteMiles};
constexpr std::array kSpeedUnits{TSpeedUnit::KilometresPerHour, TSpeedUnit::Knots, TSpeedUnit::MetresPerSecond,
                                 TSpeedUnit::MilesPerHour};
// The units the fuel flow may be given in: only named, never converted.
constexpr std::array kFuelUnits{"кг", "т", "л", "фунт", "ам.гал"};

// The window's keys in the settings store; none of the main window's.
const QString kFolderKey = QStringLiteral("Route/Folder");
const QString kFileKey = QStringLiteral("Route/File");
const QString kLegCourseKey = QStringLiteral("Route/LegCourse");
const QString kDeclinationAtKey = QStringLiteral("Route/DeclinationAt");
const QString kDistanceUnitKey = QStringLiteral("Route/DistanceUnit");
const QString kSpeedUnitKey = QStringLiteral("Route/SpeedUnit");
const QString kFuelUnitKey = QStringLiteral("Route/FuelUnit");
const QString kTasKey = QStringLiteral("Route/Tas");
const QString kWindFromKey = QStringLiteral("Route/WindFrom");
const QString kWindSpeedKey = QStringLiteral("Route/WindSpeed");
const QString kFuelFlowKey = QStringLiteral("Route/FuelFlow");
const QString kGeometryKey = QStringLiteral("Route/Geometry");

QString Text(const std::string& utf8) { return QString::fromStdString(utf8); }

int ColumnOf(TSheetColumn column) { return static_cast<int>(column); }

void MarkEdit(QLineEdit* edit, bool valid) {
    QPalette palette = edit->palette();
    palette.setColor(QPalette::Text, valid ? kValidText : kInvalidText);
    edit->setPalette(palette);
}

// The route file formats as the file dialog offers them.
struct TFormatFilter {
    routes::TRouteFormat format;
    const char* filter;
};
constexpr std::array kFormatFilters{
    TFormatFilter{routes::TRouteFormat::Gpx, "GPX 1.1 (*.gpx *.GPX)"},
    TFormatFilter{routes::TRouteFormat::Fpl, "Garmin FlightPlan (*.fpl *.FPL)"},
    TFormatFilter{routes::TRouteFormat::Fms, "X-Plane 11 FMS (*.fms *.FMS)"},
    TFormatFilter{routes::TRouteFormat::Csv, "CSV: название, широта, долгота (*.csv *.CSV)"},
    TFormatFilter{routes::TRouteFormat::Lnmpln, "Little Navmap (*.lnmpln *.LNMPLN)"},
};
const QString kAnyRouteFilter =
    QStringLiteral("Все маршруты (*.gpx *.fpl *.fms *.csv *.lnmpln *.GPX *.FPL *.FMS *.CSV *.LNMPLN)");

}  // namespace

// The editor of a waypoint cell: what is typed reaches the table at every
// keystroke, so the legs are planned again as the navigator types, and the
// editor's text takes the colour of the cell's validity.
class TSheetDelegate : public QStyledItemDelegate {
public:
    TSheetDelegate(QObject* parent, std::function<bool(const QModelIndex&)> valid)
        : QStyledItemDelegate(parent), valid_(std::move(valid)) {}

    QWidget* createEditor(QWidget* parent, const QStyleOptionViewItem&, const QModelIndex& index) const override {
        auto* edit = new QLineEdit(parent);
        edit->setFrame(false);
        if (index.column() == ColumnOf(TSheetColumn::Name)) edit->setMaxLength(static_cast<int>(routes::kMaxNameChars));
        auto* self = const_cast<TSheetDelegate*>(this);
        const QPersistentModelIndex at(index);
        connect(edit, &QLineEdit::textEdited, self, [self, edit, at] {
            emit self->commitData(edit);
            MarkEdit(edit, self->valid_(at));
        });
        return edit;
    }

    void setEditorData(QWidget* editor, const QModelIndex& index) const override {
        auto* edit = static_cast<QLineEdit*>(editor);
        // The text just typed comes back from the table: left as it is, the
        // cursor stays where the navigator types.
        const QString text = index.data(Qt::EditRole).toString();
        if (edit->text() != text) edit->setText(text);
        MarkEdit(edit, valid_(index));
    }

private:
    std::function<bool(const QModelIndex&)> valid_;
};

TRouteWindow::TRouteWindow(QWidget* parent, std::unique_ptr<TRouteHost> host)
    : QMainWindow(parent, Qt::Window), host_(std::move(host)) {
    setObjectName(QStringLiteral("RouteWnd"));
    setWindowIcon(Glyph("route"));
    setFont(SansFont(13));
    setAttribute(Qt::WA_DeleteOnClose, false);

    BuildActions();
    auto* central = new QWidget(this);
    auto* column = new QVBoxLayout(central);
    column->setContentsMargins(6, 4, 6, 4);
    auto* nameRow = new QHBoxLayout();
    nameRow->addWidget(new QLabel(QStringLiteral("Маршрут:"), central));
    routeName_ = Named(new QLineEdit(central), "RouteNameEdt");
    routeName_->setToolTip(QStringLiteral("Название маршрута: в файлах маршрута и в навигационном расчёте"));
    nameRow->addWidget(routeName_, 1);
    column->addLayout(nameRow);

    auto* splitter = Named(new QSplitter(Qt::Vertical, central), "RouteSplitter");
    auto* upper = new QWidget(splitter);
    auto* upperRow = new QHBoxLayout(upper);
    upperRow->setContentsMargins(0, 0, 0, 0);
    upperRow->addWidget(BuildPointsBox(), 1);
    upperRow->addWidget(BuildChoicesBox(), 0);
    splitter->addWidget(upper);
    splitter->addWidget(BuildLegsBox());
    splitter->setStretchFactor(0, 1);
    splitter->setStretchFactor(1, 1);
    column->addWidget(splitter, 1);
    setCentralWidget(central);

    status_ = Named(new QLabel(this), "StatusLbl");
    status_->setWordWrap(true);
    statusBar()->addWidget(status_, 1);
    statusBar()->setSizeGripEnabled(true);

    connect(routeName_, &QLineEdit::textEdited, this, [this] {
        SetModified(true);
        Recompute();
    });
    resize(1000, 680);
    RestoreSettings();
    UpdateTitle();
    Recompute();
}

TRouteWindow::~TRouteWindow() = default;

void TRouteWindow::BuildActions() {
    QToolBar* bar = addToolBar(QStringLiteral("Маршрут"));
    bar->setObjectName(QStringLiteral("RouteToolBar"));
    bar->setMovable(false);
    bar->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
    const auto add = [this, bar](const char* name, QStyle::StandardPixmap icon, const QString& text,
                                 const QString& hint, const QKeySequence& keys, std::function<void()> handler) {
        QAction* action = bar->addAction(style()->standardIcon(icon), text);
        action->setObjectName(QString::fromLatin1(name));
        action->setToolTip(hint);
        action->setShortcut(keys);
        action->setShortcutContext(Qt::WindowShortcut);
        connect(action, &QAction::triggered, this, std::move(handler));
    };
    add("NewRouteAct", QStyle::SP_FileIcon, QStringLiteral("Новый"), QStringLiteral("Новый маршрут"), QKeySequence::New,
        [this] { NewRoute(); });
    add("OpenRouteAct", QStyle::SP_DialogOpenButton, QStringLiteral("Открыть…"),
        QStringLiteral("Открыть маршрут: GPX, FPL, FMS, CSV, LNMPLN"), QKeySequence::Open, [this] { OpenRoute(); });
    add("SaveRouteAct", QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить"),
        QStringLiteral("Сохранить маршрут в его файл"), QKeySequence::Save, [this] { SaveRoute(); });
    add("SaveRouteAsAct", QStyle::SP_DialogSaveButton, QStringLiteral("Сохранить как…"),
        QStringLiteral("Сохранить маршрут в другой файл или формат"), QKeySequence::SaveAs, [this] { SaveRouteAs(); });
    bar->addSeparator();
    add("PrintNavlogAct", QStyle::SP_FileDialogDetailedView, QStringLiteral("Печать…"),
        QStringLiteral("Напечатать навигационный расчёт (А4)"), QKeySequence::Print, [this] { PrintNavlogClick(); });
    add("PreviewNavlogAct", QStyle::SP_FileDialogContentsView, QStringLiteral("Просмотр…"),
        QStringLiteral("Навигационный расчёт перед печатью"), QKeySequence(), [this] { PreviewNavlogClick(); });
    add("NavlogPdfAct", QStyle::SP_DriveFDIcon, QStringLiteral("PDF…"),
        QStringLiteral("Записать навигационный расчёт в файл PDF (А4)"), QKeySequence(), [this] { NavlogPdfClick(); });
}

QWidget* TRouteWindow::BuildPointsBox() {
    auto* box = Named(new QGroupBox(QStringLiteral("Точки маршрута"), this), "PointsBox");
    auto* layout = new QVBoxLayout(box);
    points_ = Named(new QTableWidget(0, kSheetColumnCount, box), "PointsTbl");
    points_->setFont(MonoFont(15));
    points_->horizontalHeader()->setFont(SansFont(13));
    points_->verticalHeader()->setFont(SansFont(13));
    points_->verticalHeader()->setDefaultSectionSize(24);
    points_->setSelectionBehavior(QAbstractItemView::SelectItems);
    points_->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    const std::array<std::pair<const char*, const char*>, kSheetColumnCount> heads{{
        {"Пункт", "Название точки, до 32 знаков"},
        {"Широта",
         "Широта в любом виде, который принимают поля координат: «5545.50с», «55 45 30с», «N55 45.5», «55.758»"},
        {"Долгота",
         "Долгота в любом виде, который принимают поля координат: «03737.00в», «037 37в», «W037 37», «-37.5»"},
        {"Ветер, °", "Ветер участка, который кончается в этой точке: откуда дует (истинный); пусто — ветер маршрута"},
        {"U ветра", "Скорость ветра участка, который кончается в этой точке; пусто — ветер маршрута"},
    }};
    for (int c = 0; c < kSheetColumnCount; ++c) {
        auto* head = new QTableWidgetItem(QString::fromUtf8(heads[static_cast<std::size_t>(c)].first));
        head->setToolTip(QString::fromUtf8(heads[static_cast<std::size_t>(c)].second));
        points_->setHorizontalHeaderItem(c, head);
    }
    points_->setColumnWidth(ColumnOf(TSheetColumn::Name), 150);
    points_->setColumnWidth(ColumnOf(TSheetColumn::Latitude), 140);
    points_->setColumnWidth(ColumnOf(TSheetColumn::Longitude), 150);
    points_->setColumnWidth(ColumnOf(TSheetColumn::WindFrom), 70);
    points_->horizontalHeader()->setStretchLastSection(true);
    delegate_ = new TSheetDelegate(points_, [this](const QModelIndex& index) {
        const auto column = static_cast<TSheetColumn>(index.column());
        for (const TCellFault& fault : sheet_.faults)
            if (static_cast<int>(fault.row) == index.row() && fault.column == column) return false;
        return true;
    });
    points_->setItemDelegate(delegate_);
    connect(points_, &QTableWidget::itemChanged, this, [this] {
        if (!filling_) PointsEdited();
    });
    auto* paste = new QShortcut(QKeySequence::Paste, points_, nullptr, nullptr, Qt::WidgetShortcut);
    connect(paste, &QShortcut::activated, this, [this] { PastePoints(); });
    layout->addWidget(points_, 1);

    auto* buttons = new QHBoxLayout();
    const auto button = [this, box, buttons](const char* name, const QString& caption, const QString& hint,
                                             void (TRouteWindow::*handler)()) {
        auto* b = Named(new QPushButton(caption, box), name);
        b->setToolTip(hint);
        b->setAutoDefault(false);
        connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
        buttons->addWidget(b);
    };
    button("AddPointBut", QStringLiteral("Добавить"), QStringLiteral("Добавить точку в конец маршрута"),
           &TRouteWindow::AddPoint);
    button("InsertPointBut", QStringLiteral("Вставить"), QStringLiteral("Вставить точку перед выбранной"),
           &TRouteWindow::InsertPoint);
    button("DeletePointBut", QStringLiteral("Удалить"), QStringLiteral("Удалить выбранные точки"),
           &TRouteWindow::DeletePoints);
    button("PointUpBut", QStringLiteral("Вверх"), QStringLiteral("Переместить точку на одно место вверх"),
           &TRouteWindow::MovePointUp);
    button("PointDownBut", QStringLiteral("Вниз"), QStringLiteral("Переместить точку на одно место вниз"),
           &TRouteWindow::MovePointDown);
    button("PastePointsBut", QStringLiteral("Из буфера"),
           QStringLiteral("Вставить точки из буфера обмена после выбранной: по строке на точку, "
                          "«название широта долгота» или «широта долгота»"),
           &TRouteWindow::PastePoints);
    buttons->addStretch(1);
    layout->addLayout(buttons);
    return box;
}

QWidget* TRouteWindow::BuildChoicesBox() {
    auto* box = Named(new QGroupBox(QStringLiteral("Расчёт"), this), "ChoicesBox");
    auto* form = new QFormLayout(box);
    form->setLabelAlignment(Qt::AlignRight | Qt::AlignVCenter);
    const auto recompute = [this] { Recompute(); };

    auto* lines = new QWidget(box);
    auto* linesColumn = new QVBoxLayout(lines);
    linesColumn->setContentsMargins(0, 0, 0, 0);
    greatCircle_ = Named(new QRadioButton(QStringLiteral("ортодромия"), lines), "GreatCircleBut");
    greatCircle_->setToolTip(
        QStringLiteral("Участки по ортодромии (геодезической линии): кратчайшие, "
                       "путевой угол меняется вдоль участка"));
    rhumb_ = Named(new QRadioButton(QStringLiteral("локсодромия"), lines), "RhumbBut");
    rhumb_->setToolTip(QStringLiteral("Участки по локсодромии: один путевой угол на всём участке"));
    greatCircle_->setChecked(true);
    linesColumn->addWidget(greatCircle_);
    linesColumn->addWidget(rhumb_);
    form->addRow(QStringLiteral("Участки:"), lines);
    connect(rhumb_, &QRadioButton::toggled, this, recompute);

    auto* decl = new QWidget(box);
    auto* declColumn = new QVBoxLayout(decl);
    declColumn->setContentsMargins(0, 0, 0, 0);
    declStart_ = Named(new QRadioButton(QStringLiteral("в начале участка"), decl), "DeclStartBut");
    declMiddle_ = Named(new QRadioButton(QStringLiteral("в середине участка"), decl), "DeclMiddleBut");
    declStart_->setToolTip(QStringLiteral("Магнитное склонение ΔМ берётся в начальной точке участка"));
    declMiddle_->setToolTip(QStringLiteral("Магнитное склонение ΔМ берётся в середине участка"));
    declStart_->setChecked(true);
    declColumn->addWidget(declStart_);
    declColumn->addWidget(declMiddle_);
    form->addRow(QStringLiteral("ΔМ:"), decl);
    connect(declMiddle_, &QRadioButton::toggled, this, recompute);

    distanceUnit_ = Named(new QComboBox(box), "DistUnitLst");
    for (const TLengthUnit unit : kDistanceUnits)
        distanceUnit_->addItem(Text(std::string(navigation::NamesOf(unit).russian)), static_cast<int>(unit));
    distanceUnit_->setToolTip(QStringLiteral("Единицы расстояний"));
    form->addRow(QStringLiteral("Расстояния:"), distanceUnit_);
    connect(distanceUnit_, &QComboBox::currentIndexChanged, this, recompute);

    speedUnit_ = Named(new QComboBox(box), "SpeedUnitLst");
    for (const TSpeedUnit unit : kSpeedUnits)
        speedUnit_->addItem(Text(std::string(navigation::NamesOf(unit).russian)), static_cast<int>(unit));
    speedUnit_->setToolTip(QStringLiteral("Единицы скоростей: воздушной, путевой и ветра"));
    form->addRow(QStringLiteral("Скорости:"), speedUnit_);
    connect(speedUnit_, &QComboBox::currentIndexChanged, this, [this] {
        points_->horizontalHeaderItem(ColumnOf(TSheetColumn::WindSpeed))
            ->setText(QStringLiteral("U, ") + speedUnit_->currentText());
        Recompute();
    });
    points_->horizontalHeaderItem(ColumnOf(TSheetColumn::WindSpeed))
        ->setText(QStringLiteral("U, ") + speedUnit_->currentText());

    const auto field = [this, box, form](const char* name, const QString& label, const QString& hint) {
        auto* edit = Named(new QLineEdit(box), name);
        edit->setFont(MonoFont(15));
        edit->setMaxLength(12);
        edit->setFixedWidth(90);
        edit->setToolTip(hint);
        form->addRow(label, edit);
        connect(edit, &QLineEdit::textChanged, this, [this] { Recompute(); });
        return edit;
    };
    tas_ = field("TasEdt", QStringLiteral("Vи:"),
                 QStringLiteral("Истинная воздушная скорость; пусто — без курса, путевой скорости и времени"));
    windFrom_ = field("WindFromEdt", QStringLiteral("Ветер, откуда °:"),
                      QStringLiteral("Ветер маршрута: откуда дует (истинный), °; пусто — штиль"));
    windSpeed_ = field("WindSpeedEdt", QStringLiteral("Скорость ветра:"),
                       QStringLiteral("Ветер маршрута: скорость в единицах скоростей; пусто — штиль"));

    auto* fuel = new QWidget(box);
    auto* fuelRow = new QHBoxLayout(fuel);
    fuelRow->setContentsMargins(0, 0, 0, 0);
    fuelFlow_ = Named(new QLineEdit(fuel), "FuelFlowEdt");
    fuelFlow_->setFont(MonoFont(15));
    fuelFlow_->setMaxLength(12);
    fuelFlow_->setFixedWidth(90);
    fuelFlow_->setToolTip(QStringLiteral("Часовой расход топлива; пусто — без топлива"));
    connect(fuelFlow_, &QLineEdit::textChanged, this, recompute);
    fuelUnit_ = Named(new QComboBox(fuel), "FuelUnitLst");
    for (const char* unit : kFuelUnits) fuelUnit_->addItem(QString::fromUtf8(unit));
    fuelUnit_->setToolTip(QStringLiteral("В чём дан расход: так подписаны столбцы топлива"));
    connect(fuelUnit_, &QComboBox::currentIndexChanged, this, recompute);
    fuelRow->addWidget(fuelFlow_);
    fuelRow->addWidget(fuelUnit_);
    fuelRow->addWidget(new QLabel(QStringLiteral("/ч"), fuel));
    fuelRow->addStretch(1);
    form->addRow(QStringLiteral("Расход:"), fuel);
    return box;
}

QWidget* TRouteWindow::BuildLegsBox() {
    auto* box = Named(new QGroupBox(QStringLiteral("Участки"), this), "LegsBox");
    auto* layout = new QVBoxLayout(box);
    notes_ = Named(new QLabel(box), "NotesLbl");
    notes_->setWordWrap(true);
    notes_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(notes_);
    legs_ = Named(new QTableWidget(0, 0, box), "LegsTbl");
    legs_->setFont(MonoFont(14));
    legs_->horizontalHeader()->setFont(SansFont(13));
    legs_->verticalHeader()->hide();
    legs_->verticalHeader()->setDefaultSectionSize(22);
    legs_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    legs_->setSelectionMode(QAbstractItemView::ContiguousSelection);
    layout->addWidget(legs_, 1);
    totals_ = Named(new QLabel(box), "TotalsLbl");
    totals_->setFont(SansFont(14, true));
    totals_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    layout->addWidget(totals_);
    return box;
}

// --- the waypoints -----------------------------------------------------------

std::vector<TSheetRow> TRouteWindow::Rows() const {
    std::vector<TSheetRow> rows(static_cast<std::size_t>(points_->rowCount()));
    for (int r = 0; r < points_->rowCount(); ++r) {
        TSheetRow& row = rows[static_cast<std::size_t>(r)];
        for (int c = 0; c < kSheetColumnCount; ++c) {
            const QTableWidgetItem* item = points_->item(r, c);
            if (item == nullptr) continue;
            row.Text(static_cast<TSheetColumn>(c)) = item->text().toStdString();
            if (item->data(kExactRole).isValid()) {
                const TSheetRow::TExact exact{item->data(kPrintedRole).toString().toStdString(),
                                              item->data(kExactRole).toDouble()};
                (c == ColumnOf(TSheetColumn::Latitude) ? row.exactLat : row.exactLon) = exact;
            }
        }
    }
    return rows;
}

void TRouteWindow::FillRow(int row, const TSheetRow& texts) {
    for (int c = 0; c < kSheetColumnCount; ++c) {
        auto* item = new QTableWidgetItem(Text(texts.Text(static_cast<TSheetColumn>(c))));
        const auto& exact = c == ColumnOf(TSheetColumn::Latitude)    ? texts.exactLat
                            : c == ColumnOf(TSheetColumn::Longitude) ? texts.exactLon
                                                                     : std::optional<TSheetRow::TExact>();
        if (exact) {
            item->setData(kExactRole, exact->arcsec);
            item->setData(kPrintedRole, Text(exact->printed));
        }
        points_->setItem(row, c, item);
    }
}

void TRouteWindow::SetRows(const std::vector<TSheetRow>& rows) {
    filling_ = true;
    points_->setRowCount(0);
    points_->setRowCount(static_cast<int>(rows.size()));
    for (std::size_t r = 0; r < rows.size(); ++r) FillRow(static_cast<int>(r), rows[r]);
    filling_ = false;
    LockFirstRowWind();
    Recompute();
}

void TRouteWindow::InsertRows(int at, const std::vector<TSheetRow>& rows) {
    filling_ = true;
    for (std::size_t k = 0; k < rows.size(); ++k) {
        const int row = at + static_cast<int>(k);
        points_->insertRow(row);
        FillRow(row, rows[k]);
    }
    filling_ = false;
}

void TRouteWindow::LockFirstRowWind() {
    filling_ = true;
    for (int r = 0; r < points_->rowCount(); ++r) {
        for (const TSheetColumn column : {TSheetColumn::WindFrom, TSheetColumn::WindSpeed}) {
            QTableWidgetItem* item = points_->item(r, ColumnOf(column));
            if (item == nullptr) {
                item = new QTableWidgetItem();
                points_->setItem(r, ColumnOf(column), item);
            }
            const Qt::ItemFlags flags = item->flags();
            item->setFlags(r == 0 ? flags & ~Qt::ItemIsEditable : flags | Qt::ItemIsEditable);
            item->setBackground(r == 0 ? QBrush(kLockedCell) : QBrush());
        }
    }
    filling_ = false;
}

void TRouteWindow::PointsEdited() {
    SetModified(true);
    LockFirstRowWind();
    Recompute();
}

void TRouteWindow::AddPoint() {
    if (points_->rowCount() >= static_cast<int>(routes::kMaxWaypoints)) {
        ShowMessageBox(this, QStringLiteral("В маршруте может быть не больше %1 точек !").arg(routes::kMaxWaypoints));
        return;
    }
    const int row = points_->rowCount();
    InsertRows(row, {TSheetRow{}});
    points_->setCurrentCell(row, ColumnOf(TSheetColumn::Name));
    PointsEdited();
}

void TRouteWindow::InsertPoint() {
    if (points_->rowCount() >= static_cast<int>(routes::kMaxWaypoints)) {
        ShowMessageBox(this, QStringLiteral("В маршруте может быть не больше %1 точек !").arg(routes::kMaxWaypoints));
        return;
    }
    const int row = std::max(points_->currentRow(), 0);
    InsertRows(row, {TSheetRow{}});
    points_->setCurrentCell(row, ColumnOf(TSheetColumn::Name));
    PointsEdited();
}

void TRouteWindow::DeletePoints() {
    std::set<int> rows;
    for (const QModelIndex& index : points_->selectionModel()->selectedIndexes()) rows.insert(index.row());
    if (rows.empty() && points_->currentRow() >= 0) rows.insert(points_->currentRow());
    if (rows.empty()) return;
    filling_ = true;
    for (auto row = rows.rbegin(); row != rows.rend(); ++row) points_->removeRow(*row);
    filling_ = false;
    if (points_->rowCount() > 0)
        points_->setCurrentCell(std::min(*rows.begin(), points_->rowCount() - 1), ColumnOf(TSheetColumn::Name));
    PointsEdited();
}

void TRouteWindow::MovePointUp() {
    const int row = points_->currentRow();
    if (row <= 0) return;
    const int column = points_->currentColumn();
    filling_ = true;
    for (int c = 0; c < kSheetColumnCount; ++c) {
        QTableWidgetItem* upper = points_->takeItem(row - 1, c);
        QTableWidgetItem* lower = points_->takeItem(row, c);
        points_->setItem(row - 1, c, lower);
        points_->setItem(row, c, upper);
    }
    filling_ = false;
    points_->setCurrentCell(row - 1, column);
    PointsEdited();
}

void TRouteWindow::MovePointDown() {
    const int row = points_->currentRow();
    if (row < 0 || row + 1 >= points_->rowCount()) return;
    points_->setCurrentCell(row + 1, points_->currentColumn());
    MovePointUp();
    points_->setCurrentCell(row + 1, points_->currentColumn());
}

void TRouteWindow::PastePoints() { PasteText(QApplication::clipboard()->text()); }

QString TRouteWindow::PasteText(const QString& text) {
    const int at = points_->currentRow() >= 0 ? points_->currentRow() + 1 : points_->rowCount();
    const std::size_t room = routes::kMaxWaypoints - static_cast<std::size_t>(points_->rowCount());
    const TPastedRows pasted = RowsFromText(text.toStdString(), static_cast<std::size_t>(at) + 1, room);
    QString failure = Text(pasted.failure);
    if (failure.isEmpty() && pasted.rows.empty())
        failure = QStringLiteral("В буфере обмена нет строк с точками маршрута: «название широта долгота» !");
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
        return failure;
    }
    InsertRows(at, pasted.rows);
    points_->clearSelection();
    points_->setCurrentCell(at, ColumnOf(TSheetColumn::Name));
    points_->setRangeSelected(
        QTableWidgetSelectionRange(at, 0, at + static_cast<int>(pasted.rows.size()) - 1, kSheetColumnCount - 1), true);
    PointsEdited();
    return QString();
}

// --- planning ------------------------------------------------------------------

navigation::TLengthUnit TRouteWindow::DistanceUnit() const {
    return static_cast<TLengthUnit>(distanceUnit_->currentData().toInt());
}

navigation::TSpeedUnit TRouteWindow::SpeedUnit() const {
    return static_cast<TSpeedUnit>(speedUnit_->currentData().toInt());
}

QString TRouteWindow::FuelUnit() const { return fuelUnit_->currentText(); }

std::optional<routes::TFlightData> TRouteWindow::ReadFlight(QString& fault) {
    namespace in = navigation::inputs;
    const TSpeedUnit unit = SpeedUnit();
    // A field's number within its range, nothing when it is empty; a bad
    // entry makes it maroon and says why.
    bool bad = false;
    const auto number = [&](QLineEdit* edit, const navigation::TNavInput& input, bool speed,
                            const char* badText) -> std::optional<double> {
        const std::string text = edit->text().trimmed().toStdString();
        MarkEdit(edit, true);
        if (text.empty()) return std::nullopt;
        const std::optional<double> value = ParseNavNumber(text);
        std::optional<navigation::TNavFailure> failure;
        if (value)
            failure = speed ? navigation::CheckSpeedInput(*value, input, unit) : navigation::CheckInput(*value, input);
        if (value && !failure) return value;
        MarkEdit(edit, false);
        bad = true;
        if (fault.isEmpty()) fault = value ? Text(failure->russian) : QString::fromUtf8(badText);
        return std::nullopt;
    };
    const auto tas = number(tas_, in::kTrueAirspeed, true, "Ошибка при вводе воздушной скорости !");
    const auto from = number(windFrom_, in::kWindDirection, false, "Ошибка при вводе направления ветра !");
    const auto speed = number(windSpeed_, in::kWindSpeed, true, "Ошибка при вводе скорости ветра !");
    const auto flow = number(fuelFlow_, in::kFuelBurnPerHour, false, "Ошибка при вводе расхода топлива !");
    const bool fromEmpty = windFrom_->text().trimmed().isEmpty();
    const bool speedEmpty = windSpeed_->text().trimmed().isEmpty();
    if (fromEmpty != speedEmpty) {
        MarkEdit(fromEmpty ? windFrom_ : windSpeed_, false);
        bad = true;
        if (fault.isEmpty()) fault = QStringLiteral("Для ветра маршрута нужны и направление, и скорость !");
    }
    if (bad || !tas) return std::nullopt;
    routes::TFlightData flight;
    flight.trueAirspeed = *tas;
    flight.speedUnit = unit;
    if (from && speed) flight.wind = routes::TWind{*from, *speed};
    flight.fuelFlowPerHour = flow;
    return flight;
}

void TRouteWindow::Recompute() {
    if (points_ == nullptr || speedUnit_ == nullptr || fuelFlow_ == nullptr) return;
    sheet_ = ReadSheet(Rows(), SpeedUnit());
    sheet_.route.name = routeName_->text().trimmed().toStdString();
    otherFault_.clear();
    const std::optional<routes::TFlightData> flight = ReadFlight(otherFault_);

    const TRouteGeodesy geodesy = host_->Geodesy();
    planSettings_ = routes::TPlanSettings{};
    planSettings_.a_m = geodesy.a_m;
    planSettings_.b_m = geodesy.b_m;
    planSettings_.legCourse = rhumb_->isChecked() ? routes::TLegCourse::Rhumb : routes::TLegCourse::GreatCircle;
    planSettings_.declinationAt =
        declMiddle_->isChecked() ? routes::TDeclinationAt::Middle : routes::TDeclinationAt::Start;
    planSettings_.flight = flight;
    plan_.reset();
    const auto model = host_->FieldModel();
    if (!model.Ok()) {
        if (otherFault_.isEmpty()) otherFault_ = Text(model.Failure().russian);
    } else {
        planSettings_.dated = model.Value();
        const auto planned = routes::PlanRoute(sheet_.route, planSettings_);
        if (planned.Ok()) {
            plan_ = planned.Value();
        } else if (otherFault_.isEmpty()) {
            otherFault_ = Text(planned.Failure().russian);
        }
    }
    routes::TNavlogOptions options;
    options.distanceUnit = DistanceUnit();
    options.fuelUnit = FuelUnit().toStdString();
    options.ellipsoidText = geodesy.ellipsoidText;
    navlog_ = routes::MakeNavlog(plan_ ? sheet_.route : routes::TRoute{}, plan_ ? *plan_ : routes::TRoutePlan{},
                                 planSettings_, options);
    ShowFaults();
    ShowLegs();
}

void TRouteWindow::ShowFaults() {
    filling_ = true;
    for (int r = 0; r < points_->rowCount(); ++r) {
        for (int c = 0; c < kSheetColumnCount; ++c) {
            QTableWidgetItem* item = points_->item(r, c);
            if (item == nullptr) continue;
            item->setForeground(kValidText);
            item->setToolTip(QString());
        }
    }
    for (const TCellFault& fault : sheet_.faults) {
        QTableWidgetItem* item = points_->item(static_cast<int>(fault.row), ColumnOf(fault.column));
        if (item == nullptr) {
            item = new QTableWidgetItem();
            points_->setItem(static_cast<int>(fault.row), ColumnOf(fault.column), item);
        }
        item->setForeground(kInvalidText);
        item->setToolTip(Text(fault.message));
    }
    filling_ = false;
    const QString text = StatusText();
    QPalette palette = status_->palette();
    palette.setColor(QPalette::WindowText, text == fileNote_ ? palette.color(QPalette::Text) : kInvalidText);
    status_->setPalette(palette);
    status_->setText(text);
}

QString TRouteWindow::StatusText() const {
    if (!sheet_.faults.empty()) return Text(sheet_.faults.front().message);
    if (!otherFault_.isEmpty()) return otherFault_;
    return fileNote_;
}

void TRouteWindow::ShowLegs() {
    std::vector<std::size_t> shown;
    QStringList heads;
    for (std::size_t c = 0; c < navlog_.columns.size(); ++c) {
        if (navlog_.columns[c].actual) continue;
        shown.push_back(c);
        heads << Text(navlog_.columns[c].head);
    }
    legs_->clear();
    legs_->setColumnCount(static_cast<int>(shown.size()));
    legs_->setHorizontalHeaderLabels(heads);
    const int legRows = static_cast<int>(navlog_.rows.size());
    legs_->setRowCount(legRows > 0 ? legRows + 1 : 0);
    QFont bold = legs_->font();
    bold.setBold(true);
    for (int r = 0; r < legs_->rowCount(); ++r) {
        const bool totals = r == legRows;
        const auto& cells = totals ? navlog_.totals : navlog_.rows[static_cast<std::size_t>(r)];
        for (std::size_t k = 0; k < shown.size(); ++k) {
            const std::size_t c = shown[k];
            auto* item = new QTableWidgetItem(Text(cells[c]));
            item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            item->setTextAlignment(
                (navlog_.columns[c].align == routes::TNavlogAlign::Right ? Qt::AlignRight : Qt::AlignLeft) |
                Qt::AlignVCenter);
            if (totals) {
                item->setFont(bold);
                item->setBackground(kLockedCell);
            }
            legs_->setItem(r, static_cast<int>(k), item);
        }
    }
    legs_->resizeColumnsToContents();
    notes_->setText(plan_ ? Text([this] {
        std::string text;
        for (const std::string& note : navlog_.notes) text += (text.empty() ? "" : "\n") + note;
        return text;
    }())
                          : QString());
    totals_->setText(TotalsText());
}

QString TRouteWindow::TotalsText() const {
    if (!plan_ || plan_->legs.empty()) return QString();
    QString distance, time, fuel;
    for (std::size_t c = 0; c < navlog_.columns.size(); ++c) {
        const QString head = Text(navlog_.columns[c].head);
        const QString total = Text(navlog_.totals[c]);
        if (head.startsWith(QStringLiteral("S, "))) distance = total + QLatin1Char(' ') + head.mid(3);
        if (head == QStringLiteral("t")) time = total;
        if (head.startsWith(QStringLiteral("Q, "))) fuel = total + QLatin1Char(' ') + head.mid(3);
    }
    QString text = sheet_.Complete() ? QStringLiteral("Итого: ")
                                     : QStringLiteral("Итого до точки %1: ").arg(sheet_.route.points.size());
    text += distance;
    if (!time.isEmpty()) text += QStringLiteral(", время ") + time;
    if (!fuel.isEmpty()) text += QStringLiteral(", топливо ") + fuel;
    return text;
}

// --- files ---------------------------------------------------------------------

std::string TRouteWindow::PrintLatitude(double arcsec) const {
    return CPntLat(arcsec).FormatText(host_->CoordFormat(), true);
}

std::string TRouteWindow::PrintLongitude(double arcsec) const {
    return CPntLon(arcsec).FormatText(host_->CoordFormat(), true);
}

void TRouteWindow::SetModified(bool modified) {
    setWindowModified(modified);
    UpdateTitle();
}

void TRouteWindow::UpdateTitle() {
    QString title = QStringLiteral("Маршрут");
    if (!filePath_.isEmpty()) title += QStringLiteral(" — ") + QFileInfo(filePath_).fileName();
    setWindowTitle(title + QStringLiteral("[*]"));
}

void TRouteWindow::RememberFolder(const QString& path) { folder_ = QFileInfo(path).absolutePath(); }

void TRouteWindow::NewRoute() {
    if (!MayClose()) return;
    filePath_.clear();
    fileFormat_.reset();
    fileNote_.clear();
    routeName_->clear();
    SetRows({});
    SetModified(false);
}

void TRouteWindow::OpenRoute() {
    if (!MayClose()) return;
    QString path;
    std::optional<routes::TRouteFormat> format;
    if (AskFile(false, path, format)) OpenRouteFile(path, format);
}

routes::TRouteReading TRouteWindow::ReadRouteAt(const QString& path, std::optional<routes::TRouteFormat> format) const {
    const std::string name = QDir::toNativeSeparators(path).toStdString();
    const routes::TRouteFrame frame = host_->Geodesy().frame;
    if (!format) format = routes::RouteFormatOfPath(path.toStdString());
    // Without a format the module says which it knows.
    if (!format) return routes::ReadRouteFile(name, std::nullopt, frame);
    routes::TRouteReading refused;
    QFile file(path);
    if (!QFileInfo(path).isFile() || !file.open(QIODevice::ReadOnly)) {
        refused.error.russian = "Не удалось открыть файл «" + name + "» !";
        return refused;
    }
    // One byte more than the largest route file, which the module refuses.
    const QByteArray bytes = file.read(static_cast<qint64>(routes::kLargestRouteFile) + 1);
    if (file.error() != QFileDevice::NoError) {
        refused.error.russian = "Не удалось прочитать файл «" + name + "» !";
        return refused;
    }
    return routes::ReadRouteText(std::string_view(bytes.constData(), static_cast<std::size_t>(bytes.size())), *format,
                                 name, frame);
}

void TRouteWindow::TakeRoute(const routes::TRouteReading& reading, const QString& path,
                             std::optional<routes::TRouteFormat> format) {
    const routes::TRoute& route = *reading.route;
    filling_ = true;
    routeName_->setText(Text(route.name));
    filling_ = false;
    filePath_ = path;
    fileFormat_ = format ? format : routes::RouteFormatOfPath(path.toStdString());
    fileNote_ = reading.shift ? QStringLiteral("Координаты пересчитаны из WGS 84 в СК-42: %1 %2")
                                    .arg(Text(reading.shift->code), Text(reading.shift->name))
                              : QString();
    RememberFolder(path);
    SetModified(false);
    SetRows(RowsOfRoute(
        route, [this](double arcsec) { return PrintLatitude(arcsec); },
        [this](double arcsec) { return PrintLongitude(arcsec); }));
}

bool TRouteWindow::OpenRouteFile(const QString& path, std::optional<routes::TRouteFormat> format) {
    const routes::TRouteReading reading = ReadRouteAt(path, format);
    if (!reading.route) {
        ShowMessageBox(this, Text(reading.error.russian));
        return false;
    }
    TakeRoute(reading, path, format);
    return true;
}

std::optional<routes::TRoute> TRouteWindow::WholeRoute(QString& fault) const {
    if (!sheet_.Complete()) {
        fault = Text(sheet_.faults.front().message);
        return std::nullopt;
    }
    return sheet_.route;
}

bool TRouteWindow::SaveRoute() {
    if (filePath_.isEmpty() || !fileFormat_ || !routes::RouteFormatWritable(*fileFormat_)) return SaveRouteAs();
    return SaveRouteFile(filePath_, *fileFormat_);
}

bool TRouteWindow::SaveRouteAs() {
    QString path;
    std::optional<routes::TRouteFormat> format;
    if (!AskFile(true, path, format) || !format) return false;
    return SaveRouteFile(path, *format);
}

bool TRouteWindow::SaveRouteFile(const QString& path, routes::TRouteFormat format) {
    Recompute();
    QString fault;
    const std::optional<routes::TRoute> route = WholeRoute(fault);
    if (!route) {
        ShowMessageBox(this, QStringLiteral("Маршрут не сохранён: ") + fault);
        return false;
    }
    const routes::TRouteWriting writing =
        routes::WriteRouteText(*route, format, host_->Geodesy().frame, routes::TRouteWriteOptions{},
                               QDir::toNativeSeparators(path).toStdString());
    if (!writing.text) {
        ShowMessageBox(this, Text(writing.error.russian));
        return false;
    }
    const QString failure = WriteFileBytes(path, QByteArray::fromStdString(*writing.text));
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
        return false;
    }
    filePath_ = path;
    fileFormat_ = format;
    RememberFolder(path);
    const bool ownWinds = std::any_of(route->points.begin(), route->points.end(),
                                      [](const routes::TWaypoint& p) { return p.legWind.has_value(); });
    fileNote_ = QStringLiteral("Маршрут сохранён: %1").arg(QDir::toNativeSeparators(path));
    if (writing.shift)
        fileNote_ += QStringLiteral("; координаты пересчитаны из СК-42 в WGS 84: %1 %2")
                         .arg(Text(writing.shift->code), Text(writing.shift->name));
    if (ownWinds) fileNote_ += QStringLiteral("; ветер участков в файл маршрута не записывается");
    SetModified(false);
    Recompute();
    return true;
}

bool TRouteWindow::AskFile(bool save, QString& path, std::optional<routes::TRouteFormat>& format) {
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("RouteFileDlg"));
    dialog.setWindowTitle(save ? QStringLiteral("Сохранить маршрут") : QStringLiteral("Открыть маршрут"));
    dialog.setAcceptMode(save ? QFileDialog::AcceptSave : QFileDialog::AcceptOpen);
    dialog.setFileMode(save ? QFileDialog::AnyFile : QFileDialog::ExistingFile);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    QStringList filters;
    std::vector<std::optional<routes::TRouteFormat>> formats;
    if (!save) {
        filters << kAnyRouteFilter;
        formats.emplace_back();
    }
    for (const TFormatFilter& f : kFormatFilters) {
        if (save && !routes::RouteFormatWritable(f.format)) continue;
        filters << QString::fromUtf8(f.filter);
        formats.emplace_back(f.format);
    }
    dialog.setNameFilters(filters);
    if (!folder_.isEmpty()) dialog.setDirectory(folder_);
    const auto suffixOf = [&formats](int index) {
        const auto& f = formats[static_cast<std::size_t>(std::clamp(index, 0, static_cast<int>(formats.size()) - 1))];
        return f ? QString::fromLatin1(routes::RouteFormatExtension(*f).substr(1).data(),
                                       static_cast<qsizetype>(routes::RouteFormatExtension(*f).size() - 1))
                 : QString();
    };
    if (save) {
        int chosen = 0;
        for (std::size_t k = 0; k < formats.size(); ++k)
            if (fileFormat_ && formats[k] == fileFormat_) chosen = static_cast<int>(k);
        dialog.selectNameFilter(filters[chosen]);
        dialog.setDefaultSuffix(suffixOf(chosen));
        connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog, &filters, suffixOf](const QString& filter) {
            dialog.setDefaultSuffix(suffixOf(static_cast<int>(filters.indexOf(filter))));
        });
        if (!filePath_.isEmpty()) dialog.selectFile(QFileInfo(filePath_).completeBaseName());
    }
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return false;
    path = dialog.selectedFiles().first();
    const auto chosen = formats[static_cast<std::size_t>(std::clamp(
        static_cast<int>(filters.indexOf(dialog.selectedNameFilter())), 0, static_cast<int>(formats.size()) - 1))];
    format = routes::RouteFormatOfPath(path.toStdString());
    if (!format || (save && !routes::RouteFormatWritable(*format))) format = chosen;
    return true;
}

void TRouteWindow::DiscardChanges() {
    fileNote_.clear();
    if (!filePath_.isEmpty() && OpenRouteFileQuietly(filePath_)) return;
    filePath_.clear();
    fileFormat_.reset();
    routeName_->clear();
    SetRows({});
    SetModified(false);
}

bool TRouteWindow::MayClose() {
    if (!isWindowModified()) return true;
    QMessageBox box(QMessageBox::Question, QStringLiteral("Орванта"),
                    QStringLiteral("Маршрут изменён. Сохранить изменения?"),
                    QMessageBox::Save | QMessageBox::Discard | QMessageBox::Cancel, this);
    box.setObjectName(QStringLiteral("RouteSaveQuestion"));
    box.button(QMessageBox::Save)->setText(QStringLiteral("Сохранить"));
    box.button(QMessageBox::Discard)->setText(QStringLiteral("Не сохранять"));
    box.button(QMessageBox::Cancel)->setText(QStringLiteral("Отмена"));
    box.setDefaultButton(QMessageBox::Save);
    switch (box.exec()) {
        case QMessageBox::Save: return SaveRoute();
        case QMessageBox::Discard: DiscardChanges(); return true;
        default: return false;
    }
}

void TRouteWindow::closeEvent(QCloseEvent* event) {
    if (!MayClose()) {
        event->ignore();
        return;
    }
    QMainWindow::closeEvent(event);
}

void TRouteWindow::changeEvent(QEvent* event) {
    QMainWindow::changeEvent(event);
    // The ellipsoid, the format or the field model may have changed in the
    // main window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow()) Recompute();
}

void TRouteWindow::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    if (placed_) return;
    placed_ = true;
    // The first time, without a place of its own from the settings: a
    // little below and right of the main window's corner.
    if (!restoredGeometry_ && parentWidget() != nullptr)
        move(parentWidget()->frameGeometry().topLeft() + QPoint(40, 40));
}

// --- the navlog ------------------------------------------------------------------

std::optional<routes::TNavlog> TRouteWindow::NavlogToPrint(QString& fault) const {
    if (!sheet_.Complete()) {
        fault = Text(sheet_.faults.front().message);
        return std::nullopt;
    }
    if (!otherFault_.isEmpty()) {
        fault = otherFault_;
        return std::nullopt;
    }
    if (!plan_ || plan_->legs.empty()) {
        fault = QStringLiteral("в маршруте нет ни одного участка: нужны хотя бы две точки !");
        return std::nullopt;
    }
    return navlog_;
}

void TRouteWindow::PrintNavlogClick() {
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не напечатан: ") + fault);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpNavlogPrinter(printer, *navlog);
    QPrintDialog dialog(&printer, this);
    dialog.setObjectName(QStringLiteral("NavlogPrintDlg"));
    if (dialog.exec() == QDialog::Accepted) PrintNavlog(*navlog, printer);
}

void TRouteWindow::PreviewNavlogClick() {
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не показан: ") + fault);
        return;
    }
    QPrinter printer(QPrinter::HighResolution);
    SetUpNavlogPrinter(printer, *navlog);
    QPrintPreviewDialog preview(&printer, this);
    preview.setObjectName(QStringLiteral("NavlogPreviewDlg"));
    connect(&preview, &QPrintPreviewDialog::paintRequested, &preview,
            [&navlog](QPrinter* target) { PrintNavlog(*navlog, *target); });
    preview.exec();
}

void TRouteWindow::NavlogPdfClick() {
    QString fault;
    if (!NavlogToPrint(fault)) {
        ShowMessageBox(this, QStringLiteral("Навигационный расчёт не записан: ") + fault);
        return;
    }
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("NavlogPdfDlg"));
    dialog.setWindowTitle(QStringLiteral("Навигационный расчёт в PDF"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setOptions(QFileDialog::DontUseNativeDialog);
    dialog.setNameFilters({QStringLiteral("PDF (*.pdf *.PDF)")});
    dialog.setDefaultSuffix(QStringLiteral("pdf"));
    if (!folder_.isEmpty()) dialog.setDirectory(folder_);
    if (!filePath_.isEmpty()) dialog.selectFile(QFileInfo(filePath_).completeBaseName() + QStringLiteral(".pdf"));
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    const QString path = dialog.selectedFiles().first();
    const QString failure = SaveNavlogPdf(path);
    if (!failure.isEmpty()) {
        ShowMessageBox(this, failure);
        return;
    }
    RememberFolder(path);
}

QString TRouteWindow::SaveNavlogPdf(const QString& path) {
    Recompute();
    QString fault;
    const auto navlog = NavlogToPrint(fault);
    if (!navlog) return QStringLiteral("Навигационный расчёт не записан: ") + fault;
    return WriteNavlogPdf(*navlog, path);
}

// --- settings --------------------------------------------------------------------

void TRouteWindow::RestoreSettings() {
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    folder_ = ReadText(*store, kFolderKey, QString());
    (ReadInteger(*store, kLegCourseKey, 0) == 1 ? rhumb_ : greatCircle_)->setChecked(true);
    (ReadInteger(*store, kDeclinationAtKey, 0) == 1 ? declMiddle_ : declStart_)->setChecked(true);
    const auto option = [&store](const QString& key, QComboBox* list, const auto& units) {
        const QString stored = ReadText(*store, key, QString());
        for (std::size_t k = 0; k < units.size(); ++k)
            if (stored == QString::fromLatin1(navigation::NamesOf(units[k]).option.data(),
                                              static_cast<qsizetype>(navigation::NamesOf(units[k]).option.size())))
                list->setCurrentIndex(static_cast<int>(k));
    };
    option(kDistanceUnitKey, distanceUnit_, kDistanceUnits);
    option(kSpeedUnitKey, speedUnit_, kSpeedUnits);
    const int fuel = fuelUnit_->findText(ReadText(*store, kFuelUnitKey, QString()));
    if (fuel >= 0) fuelUnit_->setCurrentIndex(fuel);
    tas_->setText(ReadText(*store, kTasKey, QString()).left(tas_->maxLength()));
    windFrom_->setText(ReadText(*store, kWindFromKey, QString()).left(windFrom_->maxLength()));
    windSpeed_->setText(ReadText(*store, kWindSpeedKey, QString()).left(windSpeed_->maxLength()));
    fuelFlow_->setText(ReadText(*store, kFuelFlowKey, QString()).left(fuelFlow_->maxLength()));
    restoredGeometry_ = restoreGeometry(ReadBinary(*store, kGeometryKey));
    const QString file = ReadText(*store, kFileKey, QString());
    if (!file.isEmpty()) OpenRouteFileQuietly(file);
}

bool TRouteWindow::OpenRouteFileQuietly(const QString& path) {
    // The route last worked on comes back while its file reads; a file gone
    // or damaged since is only named at the bottom.
    const routes::TRouteReading reading = ReadRouteAt(path, std::nullopt);
    if (!reading.route) {
        fileNote_ = Text(reading.error.russian);
        return false;
    }
    TakeRoute(reading, path, std::nullopt);
    return true;
}

void TRouteWindow::SaveSettings(QSettings& store) const {
    WriteText(store, kFolderKey, folder_);
    WriteText(store, kFileKey, filePath_);
    WriteInteger(store, kLegCourseKey, rhumb_->isChecked() ? 1 : 0);
    WriteInteger(store, kDeclinationAtKey, declMiddle_->isChecked() ? 1 : 0);
    const auto option = [](auto unit) {
        const std::string_view name = navigation::NamesOf(unit).option;
        return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size()));
    };
    WriteText(store, kDistanceUnitKey, option(DistanceUnit()));
    WriteText(store, kSpeedUnitKey, option(SpeedUnit()));
    WriteText(store, kFuelUnitKey, FuelUnit());
    WriteText(store, kTasKey, tas_->text());
    WriteText(store, kWindFromKey, windFrom_->text());
    WriteText(store, kWindSpeedKey, windSpeed_->text());
    WriteText(store, kFuelFlowKey, fuelFlow_->text());
    store.setValue(kGeometryKey, saveGeometry());
}

}  // namespace orvanta
