#pragma once

#include <QByteArray>
#include <QList>
#include <QRect>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <memory>
#include <optional>

#include "fieldmodels/model_choice.h"
#include "values/coord_format.h"

class QSettings;

namespace orvanta {

// The operator's settings store, a file in the INI layout: on Linux
// $XDG_CONFIG_HOME/Telmor 3.0/Orvanta.conf, on Windows
// %APPDATA%\Telmor 3.0\Orvanta.ini (the user's roaming application data
// folder). Opening it writes nothing.
std::unique_ptr<QSettings> OpenSettingsStore();

// Show commands of the placement record.
inline constexpr std::int32_t kShowNormal = 1;
inline constexpr std::int32_t kShowMinimized = 2;
inline constexpr std::int32_t kShowMaximized = 3;

// The window placement record stored as "Window": 44 bytes, little-endian,
// eleven 32-bit fields in this order.
struct TWindowPlacement {
    std::int32_t Length = 44;
    std::int32_t Flags = 0;
    std::int32_t ShowCmd = kShowNormal;
    // minimised and maximised positions (pixels), -1 when never set
    std::int32_t MinX = -1, MinY = -1;
    std::int32_t MaxX = -1, MaxY = -1;
    // normal (restored) rectangle (pixels); right and bottom exclusive
    std::int32_t Left = 0, Top = 0, Right = 0, Bottom = 0;

    QRect NormalRect() const { return QRect(Left, Top, Right - Left, Bottom - Top); }
    friend bool operator==(const TWindowPlacement&, const TWindowPlacement&) = default;
};

inline constexpr int kPlacementBytes = 44;
inline constexpr int kFormatBytes = 12;

// The 44-byte "Window" value of a placement.
QByteArray EncodePlacement(const TWindowPlacement& placement);
// A placement from a "Window" value; nothing when the value is not exactly
// 44 bytes, its length field is not 44 or its normal rectangle is empty.
std::optional<TWindowPlacement> DecodePlacement(const QByteArray& bytes);
// Whether at least a 40 × 40 pixel part of the normal rectangle (all of it
// when smaller) lies on one of the screens.
bool PlacementOnScreens(const TWindowPlacement& placement, const QList<QRect>& screens);
// The same against the screens of the running application.
bool PlacementOnScreens(const TWindowPlacement& placement);
// The placement with its normal rectangle fitted into the available
// desktop (FitIntoDesktop): the whole window on the screens.
TWindowPlacement FittedPlacement(const TWindowPlacement& placement, const QList<QRect>& availableAreas);

// The 12-byte "Format" value: format and decimals as 32-bit little-endian
// integers, the Latin and letter-first bytes, two zero bytes.
QByteArray EncodeFormat(const TCoordFormat& format);
// The record from a "Format" value; nothing when the value is not exactly
// 12 bytes or a field lies outside its range (format 0..3, decimals 0..2,
// each flag byte 0 or 1). The two reserved bytes are ignored.
std::optional<TCoordFormat> DecodeFormat(const QByteArray& bytes);

// Typed readers of text values; every fallback returns `fallback`.
// A decimal integer: optional sign, digits, in the 32-bit range.
std::optional<std::int32_t> ParseDecimal(const QString& text);
std::int32_t ReadInteger(const QSettings& store, const QString& key, std::int32_t fallback);
// True for any integer other than 0.
bool ReadBoolean(const QSettings& store, const QString& key, bool fallback);
// A combo index: -1 (no selection) up to itemCount - 1.
int ReadIndex(const QSettings& store, const QString& key, int itemCount, int fallback);
// A plain text value; a value that is not text gives the fallback.
QString ReadText(const QSettings& store, const QString& key, const QString& fallback);
// A binary value; a value that is not binary gives an empty array.
QByteArray ReadBinary(const QSettings& store, const QString& key);

void WriteInteger(QSettings& store, const QString& key, std::int32_t value);
void WriteBoolean(QSettings& store, const QString& key, bool value);
void WriteText(QSettings& store, const QString& key, const QString& text);

// Item counts of the stored choices.
inline constexpr int kAzItemCount = 2;    // "маг", "ист"
inline constexpr int kUnitItemCount = 4;  // "м  ", "км ", "фт ", "нм "
inline constexpr int kHemisphereItemCount = 2;
inline constexpr int kEllipsoidItemCount = 2;  // Krasovsky, WGS 84
inline constexpr int kHistoryEntryCount = 10;

// Longest texts of the fields, characters: the angle and distance edits,
// and the longest full edit text of a coordinate field (format "ГГГ ММ СС.сс"
// with two decimals, a longitude).
inline constexpr int kAngleFieldChars = 14;
inline constexpr int kDistanceFieldChars = 9;
inline constexpr int kCoordinateFieldChars = 12;
// Longest history entries, characters: the field's text followed by the
// hemisphere letter, or by the three characters of the unit or direction.
inline constexpr int kCoordinateEntryChars = kCoordinateFieldChars + 1;
inline constexpr int kDistanceEntryChars = kDistanceFieldChars + 3;
inline constexpr int kAngleEntryChars = kAngleFieldChars + 3;

// A stored text cut to at most `maxChars` characters (not bytes).
QString CutToChars(const QString& text, int maxChars);

// Everything the main window keeps between runs. The members start at the
// first-start defaults; the load functions replace a member only by a sound
// stored value, so a missing or damaged value keeps what the member held.
struct TStoredSettings {
    // "Controls": combo indexes (-1 no selection)
    int Azm = 0, Azm1 = 0;
    int Unit = 0, Unit1 = 0;
    int NS1 = 0, WE1 = 0, NS2 = 0, WE2 = 0;
    // 0 Krasovsky, 1 WGS 84
    int Elps = 0;
    bool StayOnTop = true;
    // true: input column on the left
    bool LRWin = true;
    // "Controls/Model", "Controls/ModelFile", "Controls/ModelDate": the
    // main-field model of the declinations ("2005", "igrf14", "wmm2025",
    // "file"), its file and its date ("YYYY-MM-DD", empty for today)
    fieldmodels::TModelChoice Model;

    // "Window": applied only when present, sound and on a screen
    std::optional<TWindowPlacement> Window;
    // "Format"
    TCoordFormat Format;

    // "Data": full edit texts of the coordinate fields, texts of the others
    QString Lat1, Lon1, Lat2, Lon2;
    QString Azim = QStringLiteral("0"), Azim1 = QStringLiteral("0");
    QString Dist = QStringLiteral("0"), Dist1 = QStringLiteral("0");
    // task 1..10
    int Zadacha = 1;

    // "History": entries top first, at most ten each
    QStringList LatHistory, LonHistory, DistHistory, AzimHistory;

    // "SaveDlg/Folder", "SaveDlg/FileType": where and as what the save
    // dialog last saved (the type "txt", "alw", "openair", "geojson" or
    // "kml"); empty, and then not written, until a file has been saved
    QString SaveFolder, SaveFileType;

    // Reads every value; reading has no side effects, so the window applies
    // the members afterwards in its own start-up order. The placement is
    // kept only when it lies on a screen of the running application, and
    // then fitted into its available desktop. Texts and history entries
    // longer than their fields are cut to the field's length.
    void Load(const QSettings& store);

    // Writes everything, in the order of the window's close handler; a
    // missing placement is not written. History values numbered beyond the
    // present entries are left as they are, except that one which is not a
    // text becomes the empty text it reads as. Keys of other programs are
    // kept as they are.
    void Save(QSettings& store) const;

    friend bool operator==(const TStoredSettings&, const TStoredSettings&) = default;
};

// Writes the settings to the operator's store and checks that they reached
// it. Returns an empty text on success, otherwise the message for the
// operator, which names the file and the reason.
QString SaveSettings(const TStoredSettings& settings);

}  // namespace orvanta
