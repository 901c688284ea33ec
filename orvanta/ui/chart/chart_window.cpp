#include "ui/chart/chart_window.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include <QComboBox>
#include <QEvent>
#include <QFileDialog>
#include <QFormLayout>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QSettings>
#include <QSpinBox>
#include <QToolButton>
#include <QVBoxLayout>
#include <QtConcurrent/QtConcurrentRun>

#include "charts/chart_grid.h"
#include "charts/chart_picture.h"
#include "charts/chart_svg.h"
#include "charts/isogon_texts.h"
#include "exports/ring_cut.h"
#include "fieldmodels/calendar_date.h"
#include "fieldmodels/dated_model.h"
#include "tasks/calc_run.h"
#include "tasks/task_layout.h"
#include "ui/chart/chart_inputs.h"
#include "ui/chart/chart_painter.h"
#include "ui/chart/chart_view.h"
#include "ui/main_window/results_file.h"
#include "ui/main_window/window_controls.h"
#include "ui/settings/settings_store.h"
#include "ui/widgets/fonts.h"
#include "ui/widgets/message_box.h"
#include "values/fixed_text.h"
#include "values/hemisphere_letters.h"

namespace orvanta {

namespace {

// The settings of the window, in a section of their own.
const QString kSourceKey = QStringLiteral("Chart/Area");
const QString kSouthKey = QStringLiteral("Chart/South");
const QString kWestKey = QStringLiteral("Chart/West");
const QString kNorthKey = QStringLiteral("Chart/North");
const QString kEastKey = QStringLiteral("Chart/East");
const QString kMarginKey = QStringLiteral("Chart/Margin");
const QString kIntervalKey = QStringLiteral("Chart/Interval");
const QString kStepKey = QStringLiteral("Chart/Step");
const QString kWidthKey = QStringLiteral("Chart/Width");
constexpr int kSourceCount = 3;

// The window's first size and the width of its column of fields, pixels.
constexpr int kFirstWidth = 980;
constexpr int kFirstHeight = 620;
constexpr int kColumnWidth_px = 236;
// The first width of the saved pictures, pixels.
constexpr int kFirstPictureWidth = 1600;
// Labelled pieces of the isogons are at most this long, km.
constexpr double kPieceLength_km = 1000.0;
constexpr double kMinutesPerDegree = 60.0;

// The described area of a first start: Russia, across the 180th meridian.
const QString kFirstSouth = QStringLiteral("40");
const QString kFirstWest = QStringLiteral("20");
const QString kFirstNorth = QStringLiteral("80");
const QString kFirstEast = QStringLiteral("-170");
const QString kFirstMargin = QStringLiteral("10");
const QString kFirstInterval = QStringLiteral("2");
const QString kFirstStep = QStringLiteral("0.5");

const char* const kComputing = "Вычисляется…";

std::optional<double> ParseNumber(QString text) {
    text = text.trimmed();
    if (text.endsWith(u'°')) text.chop(1);
    text.replace(u',', u'.');
    bool ok = false;
    const double value = QLocale::c().toDouble(text, &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}

QLineEdit* MakeLineEdit(QWidget* parent, const char* name, const QString& hint) {
    auto* edit = Named(new QLineEdit(parent), name);
    edit->setToolTip(hint);
    edit->setMaxLength(16);
    return edit;
}

QComboBox* MakeNumberBox(QWidget* parent, const char* name, const QStringList& items, const QString& hint) {
    auto* box = Named(new QComboBox(parent), name);
    box->setEditable(true);
    box->setInsertPolicy(QComboBox::NoInsert);
    box->addItems(items);
    box->setToolTip(hint);
    return box;
}

QToolButton* MakeTextButton(QWidget* parent, const char* name, const QString& caption, const QIcon& icon,
                            const QString& hint) {
    QToolButton* button = MakeToolButton(parent, name, QRect(), icon, hint);
    button->setText(caption);
    button->setToolButtonStyle(icon.isNull() ? Qt::ToolButtonTextOnly : Qt::ToolButtonTextBesideIcon);
    button->setAutoRaise(false);
    button->setMinimumHeight(28);
    button->setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
    return button;
}

// "55.750°с": a latitude or longitude with its letter.
QString PlaceCoordinate(double value, THemisphere positive, THemisphere negative) {
    const double rounded = RoundAsPrinted(value, 3);
    QString text = QString::fromStdString(FixedText(std::abs(rounded), 3)) + QStringLiteral("°");
    if (rounded != 0.0) {
        const std::string_view letter = LettersOf(rounded > 0.0 ? positive : negative).cyrillic;
        text += QString::fromUtf8(letter.data(), static_cast<qsizetype>(letter.size()));
    }
    return text;
}

// The field model chosen in the main window, made ready for its date.
std::optional<charts::TChartField> ChosenField(const TRunInputs& inputs, std::string& error) {
    const TEllipsoid ellipsoid = EllipsoidFor(inputs.ellipsoid);
    const fieldmodels::TModelChoice& choice = inputs.model;
    if (!choice.IsDated()) return charts::TChartField(ellipsoid);
    fieldmodels::TDatedModelPreparation prepared = fieldmodels::PrepareDatedModel(choice, fieldmodels::Today());
    if (!prepared.dated) {
        error = prepared.error;
        return std::nullopt;
    }
    return charts::TChartField(std::move(*prepared.dated), ellipsoid);
}

// Whether a point lies in the area (on its edges too), whichever way
// round its longitude is written.
bool Inside(const charts::TChartArea& area, const TLatLonDeg& p) {
    if (p.lat < area.south_deg || p.lat > area.north_deg) return false;
    const charts::TChartArea continuous = charts::ContinuousArea(area);
    double east = std::fmod(p.lon - continuous.west_deg, 360.0);
    if (east < 0.0) east += 360.0;
    return continuous.west_deg + east <= continuous.east_deg;
}

QString ModelText(const charts::TChartField& field) {
    const std::string model = field.HasYearlyChange() ? field.ModelName() + " на " + field.DateText()
                                                      : "коэффициенты " + field.ModelName() + " года";
    return QStringLiteral("Модель: ") + QString::fromStdString(model) + QStringLiteral("\nЭллипсоид: ") +
           QString::fromUtf8(field.Ellipsoid().name);
}

}  // namespace

// A request on its way: the texts it was read from, its field and the
// points to mark.
struct TChartWindow::TPending {
    TFieldTexts texts;
    charts::TChartField field;
    std::vector<std::pair<TLatLonDeg, std::string>> marks;
};

TChartWindow::TChartWindow(QWidget* parent, std::function<TRunInputs()> mainInputs)
    : QWidget(parent, Qt::Window), mainInputs_(std::move(mainInputs)) {
    setObjectName(QStringLiteral("ChartWnd"));
    setWindowTitle(QStringLiteral("Карта склонения"));
    setWindowIcon(Glyph("chart"));
    setFont(SansFont(14));
    BuildControls();
    LoadSettings();
    resize(kFirstWidth, kFirstHeight);
    watcher_ = new QFutureWatcher<TBuildOutcome>(this);
    connect(watcher_, &QFutureWatcher<TBuildOutcome>::finished, this, [this] { ChartBuilt(); });
}

TChartWindow::~TChartWindow() = default;

void TChartWindow::BuildControls() {
    auto* column = new QVBoxLayout();
    column->setSpacing(6);

    auto* areaHead = new QLabel(QStringLiteral("Область"), this);
    areaHead->setFont(SansFont(14, true));
    column->addWidget(areaHead);
    sourceBox_ = Named(new QComboBox(this), "AreaSourceBox");
    sourceBox_->addItems({QStringLiteral("Границы вручную"), QStringLiteral("Точки 1 и 2 — углы"),
                          QStringLiteral("Точка 1 и поля вокруг")});
    sourceBox_->setToolTip(QStringLiteral("Откуда берутся границы области"));
    column->addWidget(sourceBox_);

    const QString latHint = QStringLiteral("Градусы; южные со знаком минус или с буквой «ю»");
    const QString lonHint = QStringLiteral("Градусы; западные со знаком минус или с буквой «з»");
    southEdt_ = MakeLineEdit(this, "SouthEdt", latHint);
    northEdt_ = MakeLineEdit(this, "NorthEdt", latHint);
    westEdt_ = MakeLineEdit(this, "WestEdt", lonHint);
    eastEdt_ = MakeLineEdit(this, "EastEdt", lonHint);
    marginEdt_ = MakeLineEdit(this, "MarginEdt", QStringLiteral("Сколько градусов взять вокруг точки 1 (до 180)"));
    auto* edges = new QFormLayout();
    edges->addRow(QStringLiteral("Север, °"), northEdt_);
    edges->addRow(QStringLiteral("Юг, °"), southEdt_);
    edges->addRow(QStringLiteral("Запад, °"), westEdt_);
    edges->addRow(QStringLiteral("Восток, °"), eastEdt_);
    edges->addRow(QStringLiteral("Поля, °"), marginEdt_);
    column->addLayout(edges);
    QToolButton* globeBut = MakeTextButton(this, "WholeGlobeBut", QStringLiteral("Весь мир"), QIcon(),
                                           QStringLiteral("Границы области — весь земной шар"));
    column->addWidget(globeBut);

    auto* rule = new QFrame(this);
    rule->setFrameStyle(QFrame::HLine | QFrame::Sunken);
    column->addWidget(rule);
    intervalBox_ = MakeNumberBox(
        this, "IntervalBox",
        {QStringLiteral("0.5"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("5"), QStringLiteral("10")},
        QStringLiteral("Через сколько градусов склонения проводить изогоны (0.1 … 90)"));
    stepBox_ = MakeNumberBox(this, "StepBox",
                             {QStringLiteral("0.1"), QStringLiteral("0.25"), QStringLiteral("0.5"), QStringLiteral("1"),
                              QStringLiteral("2")},
                             QStringLiteral("Шаг сетки, на которой считается поле (0.01 … 10 градусов)"));
    auto* levels = new QFormLayout();
    levels->addRow(QStringLiteral("Изогоны через, °"), intervalBox_);
    levels->addRow(QStringLiteral("Шаг сетки, °"), stepBox_);
    column->addLayout(levels);

    modelLbl_ = Named(new QLabel(this), "ChartModelLbl");
    modelLbl_->setWordWrap(true);
    modelLbl_->setToolTip(QStringLiteral("Модель поля и эллипсоид выбираются в настройках основного окна"));
    column->addWidget(modelLbl_);
    buildBut_ = MakeTextButton(this, "BuildBut", QStringLiteral("Построить"), Glyph("calculate"),
                               QStringLiteral("Построить карту склонения"));
    column->addWidget(buildBut_);
    column->addStretch(1);

    widthBox_ = Named(new QSpinBox(this), "ChartWidthBox");
    widthBox_->setRange(kLeastChartWidth_px, kMostChartWidth_px);
    widthBox_->setSingleStep(100);
    widthBox_->setToolTip(QStringLiteral("Ширина сохраняемого рисунка; высота — по области"));
    auto* picture = new QFormLayout();
    picture->addRow(QStringLiteral("Ширина, пикс"), widthBox_);
    column->addLayout(picture);
    saveBut_ = MakeTextButton(this, "ChartSaveBut", QStringLiteral("Сохранить…"), Glyph("save"),
                              QStringLiteral("Сохранить карту в PNG или SVG"));
    fitBut_ = MakeTextButton(this, "ChartFitBut", QStringLiteral("Вписать"), QIcon(),
                             QStringLiteral("Показать всю карту (или двойной щелчок по ней)"));
    auto* buttons = new QHBoxLayout();
    buttons->addWidget(saveBut_);
    buttons->addWidget(fitBut_);
    column->addLayout(buttons);
    saveBut_->setEnabled(false);
    fitBut_->setEnabled(false);

    auto* columnWidget = new QWidget(this);
    columnWidget->setLayout(column);
    columnWidget->setFixedWidth(kColumnWidth_px);
    column->setContentsMargins(0, 0, 0, 0);

    view_ = new TChartView(this);
    auto* viewFrame = new QFrame(this);
    viewFrame->setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    auto* viewLayout = new QVBoxLayout(viewFrame);
    viewLayout->setContentsMargins(1, 1, 1, 1);
    viewLayout->addWidget(view_);

    statusLbl_ = Named(new QLabel(this), "ChartStatusLbl");
    statusLbl_->setFrameStyle(QFrame::Panel | QFrame::Sunken);
    statusLbl_->setTextInteractionFlags(Qt::TextSelectableByMouse);
    statusLbl_->setMinimumHeight(24);

    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(6, 6, 6, 6);
    grid->addWidget(columnWidget, 0, 0);
    grid->addWidget(viewFrame, 0, 1);
    grid->addWidget(statusLbl_, 1, 0, 1, 2);
    grid->setColumnStretch(1, 1);

    connect(sourceBox_, &QComboBox::currentIndexChanged, this, [this] { AreaSourceChange(); });
    connect(globeBut, &QToolButton::clicked, this, [this] {
        sourceBox_->setCurrentIndex(static_cast<int>(TChartAreaSource::Typed));
        ShowTexts({static_cast<int>(TChartAreaSource::Typed), QStringLiteral("-90"), QStringLiteral("-180"),
                   QStringLiteral("90"), QStringLiteral("180"), marginEdt_->text(), intervalBox_->currentText(),
                   stepBox_->currentText()});
    });
    connect(buildBut_, &QToolButton::clicked, this, [this] { BuildButClick(); });
    connect(saveBut_, &QToolButton::clicked, this, [this] { SaveButClick(); });
    connect(fitBut_, &QToolButton::clicked, view_, &TChartView::FitChart);
    for (QLineEdit* edit :
         {southEdt_, westEdt_, northEdt_, eastEdt_, marginEdt_, intervalBox_->lineEdit(), stepBox_->lineEdit()})
        connect(edit, &QLineEdit::returnPressed, this, [this] { BuildButClick(); });
    connect(marginEdt_, &QLineEdit::textEdited, this, [this] { ShowEdgesFromPoints(); });
    connect(view_, &TChartView::Hovered, this, [this](std::optional<TLatLonDeg> place) {
        if (computing_) return;
        ShowStatus(place && shown_ ? PlaceText(*place) : restingStatus_);
    });
}

void TChartWindow::LoadSettings() {
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    TFieldTexts texts;
    texts.source = ReadIndex(*store, kSourceKey, kSourceCount, static_cast<int>(TChartAreaSource::Typed));
    if (texts.source < 0) texts.source = static_cast<int>(TChartAreaSource::Typed);
    texts.south = ReadText(*store, kSouthKey, kFirstSouth);
    texts.west = ReadText(*store, kWestKey, kFirstWest);
    texts.north = ReadText(*store, kNorthKey, kFirstNorth);
    texts.east = ReadText(*store, kEastKey, kFirstEast);
    texts.margin = ReadText(*store, kMarginKey, kFirstMargin);
    texts.interval = ReadText(*store, kIntervalKey, kFirstInterval);
    texts.step = ReadText(*store, kStepKey, kFirstStep);
    ShowTexts(texts);
    widthBox_->setValue(ReadInteger(*store, kWidthKey, kFirstPictureWidth));
    accepted_ = TypedTexts();
    ShowStatus(QStringLiteral("Задайте область и нажмите «Построить»"));
    restingStatus_ = statusLbl_->text();
}

TChartWindow::TFieldTexts TChartWindow::TypedTexts() const {
    return {sourceBox_->currentIndex(),  southEdt_->text(),      westEdt_->text(),
            northEdt_->text(),           eastEdt_->text(),       marginEdt_->text(),
            intervalBox_->currentText(), stepBox_->currentText()};
}

void TChartWindow::ShowTexts(const TFieldTexts& texts) {
    sourceBox_->setCurrentIndex(texts.source);
    southEdt_->setText(texts.south);
    westEdt_->setText(texts.west);
    northEdt_->setText(texts.north);
    eastEdt_->setText(texts.east);
    marginEdt_->setText(texts.margin);
    intervalBox_->setCurrentText(texts.interval);
    stepBox_->setCurrentText(texts.step);
    AreaSourceChange();
}

void TChartWindow::SaveSettings(QSettings& store) const {
    WriteInteger(store, kSourceKey, accepted_.source);
    WriteText(store, kSouthKey, accepted_.south);
    WriteText(store, kWestKey, accepted_.west);
    WriteText(store, kNorthKey, accepted_.north);
    WriteText(store, kEastKey, accepted_.east);
    WriteText(store, kMarginKey, accepted_.margin);
    WriteText(store, kIntervalKey, accepted_.interval);
    WriteText(store, kStepKey, accepted_.step);
    WriteInteger(store, kWidthKey, widthBox_->value());
}

void TChartWindow::AreaSourceChange() {
    const auto source = static_cast<TChartAreaSource>(sourceBox_->currentIndex());
    for (QLineEdit* edge : {southEdt_, westEdt_, northEdt_, eastEdt_})
        edge->setReadOnly(source != TChartAreaSource::Typed);
    marginEdt_->setEnabled(source == TChartAreaSource::Around);
    ShowEdgesFromPoints();
}

void TChartWindow::ShowEdgesFromPoints() {
    // The points are read again at «Построить», which tells what is wrong.
    std::string untold;
    FillEdgesFromPoints(untold);
}

bool TChartWindow::FillEdgesFromPoints(std::string& error) {
    const auto source = static_cast<TChartAreaSource>(sourceBox_->currentIndex());
    if (source == TChartAreaSource::Typed) return true;
    const TRunInputs inputs = mainInputs_();
    const TWindowPoint point1 = ReadWindowPoint(inputs, 1);
    if (!point1.at) {
        error = point1.error;
        return false;
    }
    charts::TChartArea area;
    if (source == TChartAreaSource::Corners) {
        const TWindowPoint point2 = ReadWindowPoint(inputs, 2);
        if (!point2.at) {
            error = point2.error;
            return false;
        }
        area = AreaOfCorners(*point1.at, *point2.at);
    } else {
        const std::optional<double> margin = ParseNumber(marginEdt_->text());
        if (!margin || *margin <= 0.0 || *margin > kMostMarginDeg) {
            error = "Поля вокруг точки 1 должны быть больше 0 и не больше 180 градусов !";
            return false;
        }
        area = AreaAround(*point1.at, *margin);
    }
    southEdt_->setText(EdgeText(area.south_deg));
    westEdt_->setText(EdgeText(area.west_deg));
    northEdt_->setText(EdgeText(area.north_deg));
    eastEdt_->setText(EdgeText(area.east_deg));
    return true;
}

void TChartWindow::ShowModelChoice() {
    std::string error;
    const std::optional<charts::TChartField> field = ChosenField(mainInputs_(), error);
    modelLbl_->setText(field ? ModelText(*field) : QString::fromStdString(error));
}

void TChartWindow::changeEvent(QEvent* event) {
    // The model and the points may have been changed in the main window meanwhile.
    if (event->type() == QEvent::ActivationChange && isActiveWindow() && !computing_) {
        ShowModelChoice();
        ShowEdgesFromPoints();
    }
    QWidget::changeEvent(event);
}

void TChartWindow::showEvent(QShowEvent* event) {
    ShowModelChoice();
    QWidget::showEvent(event);
}

void TChartWindow::Refuse(const QString& message) {
    ShowStatus(message);
    ShowMessageBox(this, message);
}

void TChartWindow::ShowStatus(const QString& text) { statusLbl_->setText(text); }

void TChartWindow::BuildButClick() {
    if (computing_) return;
    std::string error;
    if (!FillEdgesFromPoints(error)) return Refuse(QString::fromStdString(error));

    const TFieldTexts texts = TypedTexts();
    struct TEdge {
        const QString& text;
        bool latitude;
        const char* message;
    };
    const TEdge edges[] = {
        {texts.south, true, "Ошибка при вводе южной границы области !"},
        {texts.west, false, "Ошибка при вводе западной границы области !"},
        {texts.north, true, "Ошибка при вводе северной границы области !"},
        {texts.east, false, "Ошибка при вводе восточной границы области !"},
    };
    double edgeDeg[4] = {};
    for (std::size_t k = 0; k < std::size(edges); ++k) {
        const std::optional<double> value = ParseEdgeDeg(edges[k].text, edges[k].latitude);
        if (!value) return Refuse(QString::fromUtf8(edges[k].message));
        edgeDeg[k] = *value;
    }
    const std::optional<double> interval = ParseNumber(texts.interval);
    if (!interval) return Refuse(QStringLiteral("Ошибка при вводе интервала между изогонами !"));
    const std::optional<double> step = ParseNumber(texts.step);
    if (!step) return Refuse(QStringLiteral("Ошибка при вводе шага сетки !"));

    charts::TChartRequest request;
    request.area = {edgeDeg[0], edgeDeg[1], edgeDeg[2], edgeDeg[3]};
    request.step_deg = *step;
    request.interval_deg = *interval;
    request.pieceLength_km = kPieceLength_km;
    // The area and the grid are checked here, so that a refusal comes at once.
    charts::TChartError refusal;
    if (!charts::CheckArea(request.area, refusal) || !charts::MakeChartGrid(request.area, *step, refusal))
        return Refuse(QString::fromStdString(refusal.russian));
    const TRunInputs inputs = mainInputs_();
    std::optional<charts::TChartField> field = ChosenField(inputs, error);
    if (!field) return Refuse(QString::fromStdString(error));
    modelLbl_->setText(ModelText(*field));

    pending_ = std::make_unique<TPending>(TPending{texts, *field, {}});
    // The points of the current task that read are marked.
    const bool point2 = TaskLayout(inputs.task).point2;
    for (int number = 1; number <= (point2 ? 2 : 1); ++number)
        if (const TWindowPoint point = ReadWindowPoint(inputs, number); point.at && Inside(request.area, *point.at))
            pending_->marks.emplace_back(*point.at, "Точка " + std::to_string(number));

    computing_ = true;
    buildBut_->setEnabled(false);
    ShowStatus(QString::fromUtf8(kComputing));
    view_->SetNote(QString::fromUtf8(kComputing));
    buildTime_.start();
    watcher_->setFuture(QtConcurrent::run([request, field = *field] {
        TBuildOutcome outcome;
        outcome.built = charts::BuildDeclinationChart(request, field, outcome.chart, outcome.error);
        return outcome;
    }));
}

void TChartWindow::ChartBuilt() {
    TBuildOutcome outcome = watcher_->future().takeResult();
    const double seconds = static_cast<double>(buildTime_.elapsed()) / 1000.0;
    computing_ = false;
    buildBut_->setEnabled(true);
    view_->SetNote(QString());
    std::unique_ptr<TPending> pending = std::move(pending_);
    if (!outcome.built) {
        Refuse(QString::fromStdString(outcome.error.russian));
        emit BuildEnded(false);
        return;
    }
    charts::TChartPicture picture = charts::DescribeChart(outcome.chart);
    for (const auto& [at, name] : pending->marks) charts::AddPictureMark(picture, at, name);
    auto painter = std::make_shared<const TChartPainter>(std::move(picture));
    shown_ = TShown{painter, pending->field};
    accepted_ = pending->texts;
    view_->SetChart(painter);
    saveBut_->setEnabled(true);
    fitBut_->setEnabled(true);
    restingStatus_ = QStringLiteral("Построено за %1 с: %2 кусков изогон, %3 зон у полюсов")
                         .arg(QString::fromStdString(FixedText(seconds, 2)))
                         .arg(outcome.chart.isogons.size())
                         .arg(outcome.chart.zones.size());
    ShowStatus(restingStatus_);
    emit BuildEnded(true);
}

const TChartPainter* TChartWindow::ShownChart() const { return shown_ ? shown_->painter.get() : nullptr; }

QString TChartWindow::PlaceText(const TLatLonDeg& place) const {
    if (!shown_) return QString();
    const charts::TFieldSample sample = shown_->field.At(place.lat, place.lon);
    QString text = PlaceCoordinate(place.lat, THemisphere::North, THemisphere::South) + QStringLiteral(" ") +
                   PlaceCoordinate(NormalLongitude(place.lon), THemisphere::East, THemisphere::West) +
                   QStringLiteral(": склонение ") + QString::fromStdString(charts::DeclinationText(sample.decl_deg, 2));
    if (shown_->field.HasYearlyChange()) {
        const double change = RoundAsPrinted(sample.change_degPerYear * kMinutesPerDegree, 1);
        text += QStringLiteral(" (") + (change > 0.0 ? QStringLiteral("+") : QString()) +
                QString::fromStdString(FixedText(change, 1)) + QStringLiteral("′/год)");
    }
    text +=
        QStringLiteral(", H ") + QString::fromStdString(FixedText(sample.horizontal_nT, 0)) + QStringLiteral(" нТл");
    if (sample.horizontal_nT < fieldmodels::kMeaninglessBelow_nT)
        text += QStringLiteral(" — склонение не имеет смысла");
    else if (sample.horizontal_nT < fieldmodels::kCautionBelow_nT)
        text += QStringLiteral(" — склонение ненадёжно");
    return text;
}

void TChartWindow::SaveButClick() {
    if (!shown_) return;
    QFileDialog dialog(this);
    dialog.setObjectName(QStringLiteral("ChartSaveDlg"));
    dialog.setWindowTitle(QStringLiteral("Сохранить карту"));
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    const QString pngFilter = QStringLiteral("Рисунок PNG (*.png)");
    const QString svgFilter = QStringLiteral("Рисунок SVG (*.svg)");
    dialog.setNameFilters({pngFilter, svgFilter});
    dialog.setOptions(QFileDialog::DontResolveSymlinks | QFileDialog::DontUseNativeDialog);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return;
    QString path = dialog.selectedFiles().first();
    // The file's own extension decides; a name without one gets that of
    // the type chosen.
    const QString pngSuffix = QStringLiteral(".png");
    const QString svgSuffix = QStringLiteral(".svg");
    bool svg = path.endsWith(svgSuffix, Qt::CaseInsensitive);
    if (!svg && !path.endsWith(pngSuffix, Qt::CaseInsensitive)) {
        svg = dialog.selectedNameFilter() == svgFilter;
        path += svg ? svgSuffix : pngSuffix;
    }
    const QString failure = SaveChartFile(path, svg ? TChartFileKind::Svg : TChartFileKind::Png);
    if (!failure.isEmpty()) ShowMessageBox(this, failure);
}

QString TChartWindow::SaveChartFile(const QString& path, TChartFileKind kind) const {
    if (!shown_) return QStringLiteral("Нет карты для записи: постройте её.");
    const int width = widthBox_->value();
    if (kind == TChartFileKind::Svg)
        return WriteFileBytes(path,
                              QByteArray::fromStdString(charts::WriteChartSvg(shown_->painter->Picture(), width)));
    const QByteArray bytes = shown_->painter->PngBytes(width);
    if (bytes.isEmpty()) return QStringLiteral("Не удалось составить рисунок PNG.");
    return WriteFileBytes(path, bytes);
}

}  // namespace orvanta
