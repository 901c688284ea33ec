#include "ui/settings/settings_store.h"

#include <QDir>
#include <QFileInfo>
#include <QGuiApplication>
#include <QLockFile>
#include <QScreen>
#include <QSettings>
#include <QStorageInfo>
#include <QVariant>
#include <QtEndian>

#include <array>
#include <limits>

#include "tasks/task_table.h"
#include "ui/main_window/window_placement.h"
#include "values/text_utf8.h"

namespace orvanta {

namespace {

// Smallest visible part of a restored window, pixels per side.
constexpr int kMinVisiblePx = 40;

void PutInt32(QByteArray& bytes, int offset, std::int32_t value) {
    qToLittleEndian<std::int32_t>(value, bytes.data() + offset);
}

std::int32_t GetInt32(const QByteArray& bytes, int offset) {
    return qFromLittleEndian<std::int32_t>(bytes.constData() + offset);
}

QString Numbered(const QString& prefix, int n) { return prefix + QString::number(n); }

// History values of one field, "History/<prefix>1" to "<prefix>10", each
// cut to `maxChars`; empty entries are skipped.
QStringList ReadHistory(const QSettings& store, const QString& prefix, int maxChars) {
    QStringList entries;
    for (int n = 1; n <= kHistoryEntryCount; ++n) {
        const QString text = ReadText(store, Numbered("History/" + prefix, n), QString());
        if (!text.isEmpty()) entries.append(CutToChars(text, maxChars));
    }
    return entries;
}

// Writes the entries from "<prefix>1" on. A value beyond them that is not a
// text, which reading skipped as empty, becomes that empty text.
void WriteHistory(QSettings& store, const QString& prefix, const QStringList& entries) {
    for (int n = 1; n <= kHistoryEntryCount; ++n) {
        const QString key = Numbered("History/" + prefix, n);
        if (n <= entries.size())
            WriteText(store, key, entries[n - 1]);
        else if (store.contains(key) && store.value(key).typeId() != QMetaType::QString)
            WriteText(store, key, QString());
    }
}

// Free space (bytes) below which a failed write of the store is put down
// to a full disk: a few times the size of a full settings file.
constexpr qint64 kStoreRoomBytes = 16 * 1024;

// Why the store file could not be written, in the operator's words. The
// store says only that it failed, so the file system is asked.
QString StoreFailureReason(const QString& fileName) {
    const QFileInfo file(fileName);
    if (file.isDir()) return QStringLiteral("на месте файла стоит папка");
    const QStorageInfo disk(file.absolutePath());
    if (disk.isValid() && disk.isReady() && !disk.isReadOnly() && disk.bytesAvailable() < kStoreRoomBytes)
        return QStringLiteral("не хватает места на диске");
    return QStringLiteral("нет доступа к папке или файлу");
}

// Takes away a lock of the settings file whose owner is gone. The store
// locks the file while it writes; a window killed just after making the
// lock leaves it empty (or damaged), and the store waits for such a lock
// to be 30 s old before it takes it. A live owner holds the system's lock
// on the file, which removeStaleLockFile respects: only a lock nobody holds
// goes. A lock naming its owner is left to the store, which takes it at
// once when that process is gone.
void RemoveOwnerlessLock(const QString& settingsFile) {
    const QString lockName = settingsFile + QStringLiteral(".lock");
    if (!QFileInfo::exists(lockName)) return;
    QLockFile lock(lockName);
    qint64 pid = 0;
    QString host;
    QString application;
    if (lock.getLockInfo(&pid, &host, &application)) return;
    lock.removeStaleLockFile();
}

}  // namespace

std::unique_ptr<QSettings> OpenSettingsStore() {
#ifdef _WIN32
    // The same INI file as on Linux, where Windows programs keep theirs,
    // rather than the registry: one layout to read, back up and move.
    constexpr QSettings::Format kFormat = QSettings::IniFormat;
#else
    constexpr QSettings::Format kFormat = QSettings::NativeFormat;
#endif
    return std::make_unique<QSettings>(kFormat, QSettings::UserScope, QStringLiteral("Telmor 3.0"),
                                       QStringLiteral("Orvanta"));
}

QByteArray EncodePlacement(const TWindowPlacement& placement) {
    QByteArray bytes(kPlacementBytes, '\0');
    const std::array<std::int32_t, 11> fields = {placement.Length, placement.Flags, placement.ShowCmd, placement.MinX,
                                                 placement.MinY,   placement.MaxX,  placement.MaxY,    placement.Left,
                                                 placement.Top,    placement.Right, placement.Bottom};
    for (std::size_t i = 0; i < fields.size(); ++i) PutInt32(bytes, static_cast<int>(i) * 4, fields[i]);
    return bytes;
}

std::optional<TWindowPlacement> DecodePlacement(const QByteArray& bytes) {
    if (bytes.size() != kPlacementBytes || GetInt32(bytes, 0) != kPlacementBytes) return std::nullopt;
    TWindowPlacement p;
    p.Length = GetInt32(bytes, 0);
    p.Flags = GetInt32(bytes, 4);
    p.ShowCmd = GetInt32(bytes, 8);
    p.MinX = GetInt32(bytes, 12);
    p.MinY = GetInt32(bytes, 16);
    p.MaxX = GetInt32(bytes, 20);
    p.MaxY = GetInt32(bytes, 24);
    p.Left = GetInt32(bytes, 28);
    p.Top = GetInt32(bytes, 32);
    p.Right = GetInt32(bytes, 36);
    p.Bottom = GetInt32(bytes, 40);
    // Widths computed in 64 bits: a foreign record may hold any numbers.
    const qint64 width = qint64(p.Right) - p.Left;
    const qint64 height = qint64(p.Bottom) - p.Top;
    constexpr qint64 kLargest = 1 << 16;
    if (width <= 0 || height <= 0 || width > kLargest || height > kLargest) return std::nullopt;
    return p;
}

bool PlacementOnScreens(const TWindowPlacement& placement, const QList<QRect>& screens) {
    const QRect rect = placement.NormalRect();
    const int needWidth = std::min(rect.width(), kMinVisiblePx);
    const int needHeight = std::min(rect.height(), kMinVisiblePx);
    for (const QRect& screen : screens) {
        const QRect visible = rect.intersected(screen);
        if (visible.width() >= needWidth && visible.height() >= needHeight && !visible.isEmpty()) return true;
    }
    return false;
}

bool PlacementOnScreens(const TWindowPlacement& placement) {
    QList<QRect> screens;
    for (const QScreen* screen : QGuiApplication::screens()) screens.append(screen->geometry());
    return PlacementOnScreens(placement, screens);
}

TWindowPlacement FittedPlacement(const TWindowPlacement& placement, const QList<QRect>& availableAreas) {
    const QRect fitted = FitIntoDesktop(placement.NormalRect(), availableAreas);
    TWindowPlacement result = placement;
    result.Left = fitted.left();
    result.Top = fitted.top();
    result.Right = fitted.left() + fitted.width();
    result.Bottom = fitted.top() + fitted.height();
    return result;
}

QByteArray EncodeFormat(const TCoordFormat& format) {
    QByteArray bytes(kFormatBytes, '\0');
    PutInt32(bytes, 0, format.Format);
    PutInt32(bytes, 4, format.Decimals);
    bytes[8] = format.Latin ? 1 : 0;
    bytes[9] = format.LetterFirst ? 1 : 0;
    return bytes;
}

std::optional<TCoordFormat> DecodeFormat(const QByteArray& bytes) {
    if (bytes.size() != kFormatBytes) return std::nullopt;
    TCoordFormat format;
    format.Format = GetInt32(bytes, 0);
    format.Decimals = GetInt32(bytes, 4);
    const auto latin = static_cast<unsigned char>(bytes[8]);
    const auto letterFirst = static_cast<unsigned char>(bytes[9]);
    if (format.Format < 0 || format.Format > 3 || format.Decimals < 0 || format.Decimals > 2 || latin > 1 ||
        letterFirst > 1)
        return std::nullopt;
    format.Latin = latin == 1;
    format.LetterFirst = letterFirst == 1;
    return format;
}

std::optional<std::int32_t> ParseDecimal(const QString& text) {
    qsizetype i = 0;
    bool negative = false;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        negative = text[i] == u'-';
        ++i;
    }
    if (i == text.size()) return std::nullopt;
    qint64 magnitude = 0;
    for (; i < text.size(); ++i) {
        const char16_t c = text[i].unicode();
        if (c < u'0' || c > u'9') return std::nullopt;
        magnitude = magnitude * 10 + (c - u'0');
        if (magnitude > qint64(std::numeric_limits<std::int32_t>::max()) + 1) return std::nullopt;
    }
    const qint64 value = negative ? -magnitude : magnitude;
    if (value > std::numeric_limits<std::int32_t>::max()) return std::nullopt;
    return static_cast<std::int32_t>(value);
}

QString CutToChars(const QString& text, int maxChars) {
    const QByteArray utf8 = text.toUtf8();
    if (CharCount(std::string_view(utf8.constData(), utf8.size())) <= std::size_t(maxChars)) return text;
    const std::string cut = FirstChars(std::string_view(utf8.constData(), utf8.size()), maxChars);
    return QString::fromUtf8(cut.data(), static_cast<qsizetype>(cut.size()));
}

QString ReadText(const QSettings& store, const QString& key, const QString& fallback) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString) return fallback;
    return value.toString();
}

QByteArray ReadBinary(const QSettings& store, const QString& key) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QByteArray) return QByteArray();
    return value.toByteArray();
}

std::int32_t ReadInteger(const QSettings& store, const QString& key, std::int32_t fallback) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString) return fallback;
    return ParseDecimal(value.toString()).value_or(fallback);
}

bool ReadBoolean(const QSettings& store, const QString& key, bool fallback) {
    const QVariant value = store.value(key);
    if (value.typeId() != QMetaType::QString) return fallback;
    const std::optional<std::int32_t> number = ParseDecimal(value.toString());
    return number ? *number != 0 : fallback;
}

int ReadIndex(const QSettings& store, const QString& key, int itemCount, int fallback) {
    const std::int32_t index = ReadInteger(store, key, fallback);
    return index >= -1 && index < itemCount ? index : fallback;
}

void WriteInteger(QSettings& store, const QString& key, std::int32_t value) {
    store.setValue(key, QString::number(value));
}

void WriteBoolean(QSettings& store, const QString& key, bool value) {
    store.setValue(key, value ? QStringLiteral("1") : QStringLiteral("0"));
}

void WriteText(QSettings& store, const QString& key, const QString& text) { store.setValue(key, text); }

void TStoredSettings::Load(const QSettings& store) {
    Azm = ReadIndex(store, "Controls/Azm", kAzItemCount, Azm);
    Azm1 = ReadIndex(store, "Controls/Azm1", kAzItemCount, Azm1);
    Unit = ReadIndex(store, "Controls/Unit", kUnitItemCount, Unit);
    Unit1 = ReadIndex(store, "Controls/Unit1", kUnitItemCount, Unit1);
    NS1 = ReadIndex(store, "Controls/NS1", kHemisphereItemCount, NS1);
    WE1 = ReadIndex(store, "Controls/WE1", kHemisphereItemCount, WE1);
    NS2 = ReadIndex(store, "Controls/NS2", kHemisphereItemCount, NS2);
    WE2 = ReadIndex(store, "Controls/WE2", kHemisphereItemCount, WE2);
    StayOnTop = ReadBoolean(store, "Controls/StayOnTop", StayOnTop);
    LRWin = ReadBoolean(store, "Controls/LRWin", LRWin);

    if (const auto placement = DecodePlacement(ReadBinary(store, "Window"));
        placement && PlacementOnScreens(*placement))
        Window = FittedPlacement(*placement, AvailableDesktop());
    if (const auto format = DecodeFormat(ReadBinary(store, "Format"))) Format = *format;

    // The ellipsoid is a menu position: no "no selection" here.
    const int elps = ReadInteger(store, "Controls/Elps", Elps);
    if (elps >= 0 && elps < kEllipsoidItemCount) Elps = elps;

    // The model: an unknown name, or a file choice without a file, keeps
    // the built-in model; a damaged date means today.
    const QString modelName = ReadText(store, "Controls/Model", QString());
    const QString modelFile = ReadText(store, "Controls/ModelFile", QString());
    if (const auto kind = fieldmodels::ModelKindFromName(modelName.toStdString());
        kind && !(*kind == fieldmodels::TModelKind::File && modelFile.isEmpty())) {
        Model.kind = *kind;
        Model.filePath = modelFile.toStdString();
    }
    Model.date = fieldmodels::ParseIsoDate(ReadText(store, "Controls/ModelDate", QString()).toStdString());

    Azim = CutToChars(ReadText(store, "Data/Azim", Azim), kAngleFieldChars);
    Azim1 = CutToChars(ReadText(store, "Data/Azim1", Azim1), kAngleFieldChars);
    Dist = CutToChars(ReadText(store, "Data/Dist", Dist), kDistanceFieldChars);
    Dist1 = CutToChars(ReadText(store, "Data/Dist1", Dist1), kDistanceFieldChars);
    Lat1 = CutToChars(ReadText(store, "Data/Lat1", Lat1), kCoordinateFieldChars);
    Lon1 = CutToChars(ReadText(store, "Data/Lon1", Lon1), kCoordinateFieldChars);
    Lat2 = CutToChars(ReadText(store, "Data/Lat2", Lat2), kCoordinateFieldChars);
    Lon2 = CutToChars(ReadText(store, "Data/Lon2", Lon2), kCoordinateFieldChars);

    const int task = ReadInteger(store, "Data/Zadacha", 1);
    Zadacha = IsTaskNumber(task) ? task : 1;

    LatHistory = ReadHistory(store, "Lat", kCoordinateEntryChars);
    LonHistory = ReadHistory(store, "Lon", kCoordinateEntryChars);
    DistHistory = ReadHistory(store, "Dist", kDistanceEntryChars);
    AzimHistory = ReadHistory(store, "Azim", kAngleEntryChars);

    SaveFolder = ReadText(store, "SaveDlg/Folder", SaveFolder);
    SaveFileType = ReadText(store, "SaveDlg/FileType", SaveFileType);
}

void TStoredSettings::Save(QSettings& store) const {
    if (Window) store.setValue("Window", EncodePlacement(*Window));
    store.setValue("Format", EncodeFormat(Format));

    WriteInteger(store, "Controls/Azm", Azm);
    WriteInteger(store, "Controls/Azm1", Azm1);
    WriteInteger(store, "Controls/Unit", Unit);
    WriteInteger(store, "Controls/Unit1", Unit1);
    WriteInteger(store, "Controls/NS1", NS1);
    WriteInteger(store, "Controls/WE1", WE1);
    WriteInteger(store, "Controls/NS2", NS2);
    WriteInteger(store, "Controls/WE2", WE2);
    WriteInteger(store, "Controls/Elps", Elps);
    WriteBoolean(store, "Controls/StayOnTop", StayOnTop);
    WriteBoolean(store, "Controls/LRWin", LRWin);
    WriteText(store, "Controls/Model", QString::fromStdString(std::string(fieldmodels::ModelKindName(Model.kind))));
    WriteText(store, "Controls/ModelFile", QString::fromStdString(Model.filePath));
    WriteText(store, "Controls/ModelDate",
              Model.date ? QString::fromStdString(fieldmodels::IsoDateText(*Model.date)) : QString());

    WriteText(store, "Data/Lat1", Lat1);
    WriteText(store, "Data/Lon1", Lon1);
    WriteText(store, "Data/Lat2", Lat2);
    WriteText(store, "Data/Lon2", Lon2);
    WriteText(store, "Data/Azim", Azim);
    WriteText(store, "Data/Azim1", Azim1);
    WriteText(store, "Data/Dist", Dist);
    WriteText(store, "Data/Dist1", Dist1);
    WriteInteger(store, "Data/Zadacha", Zadacha);

    WriteHistory(store, "Lat", LatHistory);
    WriteHistory(store, "Lon", LonHistory);
    WriteHistory(store, "Dist", DistHistory);
    WriteHistory(store, "Azim", AzimHistory);

    // Values of their own, written once there is something to keep.
    if (!SaveFolder.isEmpty()) WriteText(store, "SaveDlg/Folder", SaveFolder);
    if (!SaveFileType.isEmpty()) WriteText(store, "SaveDlg/FileType", SaveFileType);
}

QString SaveSettings(const TStoredSettings& settings) {
    std::unique_ptr<QSettings> store = OpenSettingsStore();
    const QString fileName = store->fileName();
    RemoveOwnerlessLock(fileName);
    settings.Save(*store);
    store->sync();
    QSettings::Status status = store->status();
    if (status == QSettings::FormatError) {
        // The store keeps its first error, so a damaged file read at the
        // start hides a failed write. A written file reads back sound.
        store.reset();
        status = OpenSettingsStore()->status();
    }
    if (status == QSettings::NoError) return QString();
    return QStringLiteral("Настройки не сохранены в файл «%1»: %2.")
        .arg(QDir::toNativeSeparators(fileName), StoreFailureReason(fileName));
}

}  // namespace orvanta
