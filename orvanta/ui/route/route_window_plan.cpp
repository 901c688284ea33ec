// The route window's plan: the rows and the fields read, the legs planned
// with the main window's ellipsoid and field model, and shown with their
// faults and totals.
#include "ui/route/route_window.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTableWidget>

#include "navigation/input_range.h"
#include "ui/navigator/nav_texts.h"
#include "ui/route/route_window_parts.h"

namespace orvanta {

using namespace route_parts;

navigation::TLengthUnit TRouteWindow::DistanceUnit() const {
    return static_cast<navigation::TLengthUnit>(distanceUnit_->currentData().toInt());
}

navigation::TSpeedUnit TRouteWindow::SpeedUnit() const {
    return static_cast<navigation::TSpeedUnit>(speedUnit_->currentData().toInt());
}

QString TRouteWindow::FuelUnit() const { return fuelUnit_->currentText(); }

std::optional<routes::TFlightData> TRouteWindow::ReadFlight(QString& fault) {
    namespace in = navigation::inputs;
    const navigation::TSpeedUnit unit = SpeedUnit();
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
    // Fields set while the window is being built plan nothing yet.
    if (status_ == nullptr) return;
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
    // What the legs rest on, as the navlog's notes say it, run together.
    QStringList notes;
    if (plan_)
        for (const std::string& note : navlog_.notes) notes << Text(note);
    notes_->setText(notes.join(QStringLiteral(" · ")));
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

}  // namespace orvanta
