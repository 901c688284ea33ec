// The route window built: its tool bar, the waypoints table and its cell
// editor, the choices, the legs table; its title and its events.
#include "ui/route/route_window.h"

#include <algorithm>
#include <functional>

#include <QAction>
#include <QCloseEvent>
#include <QComboBox>
#include <QEvent>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QShortcut>
#include <QSplitter>
#include <QStatusBar>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/main_window/window_controls.h"
#include "ui/route/route_window_parts.h"
#include "ui/widgets/fonts.h"

namespace orvanta {

using namespace route_parts;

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
    // The legs take what the waypoints and the choices leave.
    splitter->setStretchFactor(0, 0);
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
    for (const navigation::TLengthUnit unit : kDistanceUnits)
        distanceUnit_->addItem(Text(std::string(navigation::NamesOf(unit).russian)), static_cast<int>(unit));
    distanceUnit_->setToolTip(QStringLiteral("Единицы расстояний"));
    form->addRow(QStringLiteral("Расстояния:"), distanceUnit_);
    connect(distanceUnit_, &QComboBox::currentIndexChanged, this, recompute);

    speedUnit_ = Named(new QComboBox(box), "SpeedUnitLst");
    for (const navigation::TSpeedUnit unit : kSpeedUnits)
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

void TRouteWindow::SetModified(bool modified) {
    setWindowModified(modified);
    UpdateTitle();
}

void TRouteWindow::UpdateTitle() {
    QString title = QStringLiteral("Маршрут");
    if (!filePath_.isEmpty()) title += QStringLiteral(" — ") + QFileInfo(filePath_).fileName();
    setWindowTitle(title + QStringLiteral("[*]"));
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
    // little below and right of the main window's corner, all of it on
    // the screen.
    if (restoredGeometry_ || parentWidget() == nullptr || screen() == nullptr) return;
    const QRect screenArea = screen()->availableGeometry();
    const QSize frame = frameGeometry().size();
    QPoint corner = parentWidget()->frameGeometry().topLeft() + QPoint(40, 40);
    corner.setX(std::max(screenArea.left(), std::min(corner.x(), screenArea.right() + 1 - frame.width())));
    corner.setY(std::max(screenArea.top(), std::min(corner.y(), screenArea.bottom() + 1 - frame.height())));
    move(corner);
}

}  // namespace orvanta
