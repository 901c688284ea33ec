// The route window's files: routes opened and saved in the planners'
// formats, the question about unsaved changes, the window's settings.
#include "ui/route/route_window.h"

#include <algorithm>

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QSettings>

#include "ui/main_window/results_file.h"
#include "ui/route/route_window_parts.h"
#include "ui/settings/settings_store.h"
#include "ui/widgets/message_box.h"
#include "values/geo_point.h"

namespace orvanta {
namespace {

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

using namespace route_parts;

std::string TRouteWindow::PrintLatitude(double arcsec) const {
    return CPntLat(arcsec).FormatText(host_->CoordFormat(), true);
}

std::string TRouteWindow::PrintLongitude(double arcsec) const {
    return CPntLon(arcsec).FormatText(host_->CoordFormat(), true);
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
