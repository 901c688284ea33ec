/*
 * Builds the settings menu and keeps its checks in step with stored settings. The constructor
 * creates each submenu through AddSubmenu and fills it through AddChoice. Each choice is a
 * checkable item in an exclusive QActionGroup, carries its value in the "Tag" property, and emits
 * its command signal with itself when the user picks it. The position helpers let callers read and
 * check choices by index. The Show… and Set… methods only call setChecked, which does not emit
 * `triggered`, so restoring settings never sends a command back to the window.
 */
#include "ui/settings/settings_menu.h"

#include <algorithm>
#include <array>

#include <QAction>
#include <QActionGroup>
#include <QFileInfo>
#include <QFontMetrics>

#include "ui/widgets/draw_menu_item.h"

namespace orvanta {

namespace {

// Images of the settings menu.
constexpr int kImageEllipsoid = 4;
constexpr int kImageGlobe = 11;
constexpr int kImageSlope = 17;
// Item without an image (a checked one shows the red check mark).
constexpr int kNoImage = -1;

// Position of the first checked item of a menu, counting every item; 0 when
// none is checked.
int FirstCheckedPosition(const QMenu* menu) {
    const QList<QAction*> items = menu->actions();
    for (int position = 0; position < items.size(); ++position) {
        if (items[position]->isChecked()) {
            return position;
        }
    }
    return 0;
}

// The item at `position` of a menu, the last one when beyond.
QAction* ItemAt(const QMenu* menu, int position) {
    const QList<QAction*> items = menu->actions();
    // Clamps the position into the item list. For example, position 5 in the three-item PntMenu
    // gives item 2, and -1 gives item 0.
    return items.at(std::clamp(position, 0, static_cast<int>(items.size()) - 1));
}

}  // namespace

TSettingsMenu::TSettingsMenu(const TImageList& images, TOwnerDrawStyle* style, QWidget* parent)
    : TOwnerDrawMenu(images, &TSettingsMenu::EllMenuMeasureItem, parent), style_(style) {
    setObjectName(QStringLiteral("SettingsMenu"));
    // The same style object is given to each submenu in AddSubmenu.
    setStyle(style_);

    EllMenu = AddSubmenu("EllMenu", QStringLiteral("Эллипсоид"), kImageEllipsoid);
    QActionGroup* ellipsoids = NewRadioGroup();
    N4 = AddChoice(EllMenu, ellipsoids, "N4", QStringLiteral("Красовский"), 0, kImageEllipsoid,
                   &TSettingsMenu::EllipsoidChosen);
    WGS841 = AddChoice(EllMenu, ellipsoids, "WGS841", QStringLiteral("WGS 84"), 1, kImageEllipsoid,
                       &TSettingsMenu::EllipsoidChosen);

    FmtMenu = AddSubmenu("FmtMenu", QStringLiteral("Формат ШД"), kImageGlobe);
    QActionGroup* formats = NewRadioGroup();
    const std::array<const char*, 4> formatNames = {"N5", "N6", "N7", "N8"};
    const std::array<QString, 4> formatCaptions = {QStringLiteral("ГГГММ.мм"), QStringLiteral("ГГГ ММ.мм"),
                                                   QStringLiteral("ГГГ ММ СС.сс"), QStringLiteral("ГГГММССсс")};
    // Tags 0..3 match the positions, so CheckedFormat yields the Tag of the checked format and
    // FormatItem(format) finds its item.
    for (int tag = 0; tag < 4; ++tag) {
        AddChoice(FmtMenu, formats, formatNames[tag], formatCaptions[tag], tag, kImageGlobe,
                  &TSettingsMenu::FormatChosen);
    }

    N17 = AddSubmenu("N17", QStringLiteral("Формат азимутов и углов"), kImageSlope);
    QActionGroup* angles = NewRadioGroup();
    const std::array<const char*, 4> angleNames = {"N19", "N20", "N21", "N22"};
    const std::array<QString, 4> angleCaptions = {QStringLiteral("ГГГ.гг"), QStringLiteral("ГГГ°ММ.мм'"),
                                                  QStringLiteral("ГГГ°ММ'СС.сс\""), QStringLiteral("Проценты %")};
    for (int tag = 0; tag < 4; ++tag) {
        AddChoice(N17, angles, angleNames[tag], angleCaptions[tag], tag, kImageSlope,
                  &TSettingsMenu::AngleFormatChosen);
    }

    LetterMenu = AddSubmenu("LetterMenu", QStringLiteral("Буква"), kNoImage);
    QActionGroup* languages = NewRadioGroup();
    RusMn = AddChoice(LetterMenu, languages, "RusMn", QStringLiteral("Русская"), 0, kNoImage,
                      &TSettingsMenu::LetterLanguageChosen);
    LatinMn = AddChoice(LetterMenu, languages, "LatinMn", QStringLiteral("Латинская"), 1, kNoImage,
                        &TSettingsMenu::LetterLanguageChosen);
    LetterMenu->addSeparator();
    // The positions get a group of their own, so a language and a position stay checked side by
    // side in one submenu.
    QActionGroup* positions = NewRadioGroup();
    // Tag 1 means the letter comes first, matching TCoordFormat::LetterFirst. Last therefore gets
    // tag 0.
    FrstMn = AddChoice(LetterMenu, positions, "FrstMn", QStringLiteral("Первая"), 1, kNoImage,
                       &TSettingsMenu::LetterPositionChosen);
    LastMn = AddChoice(LetterMenu, positions, "LastMn", QStringLiteral("Последняя"), 0, kNoImage,
                       &TSettingsMenu::LetterPositionChosen);

    PntMenu = AddSubmenu("PntMenu", QStringLiteral("Знаков после запятой"), kNoImage);
    QActionGroup* decimals = NewRadioGroup();
    // The decimals choices send the same FormatChosen as the format choices; the receiver tells
    // them apart by the item. Each Tag is the number of decimals, 0..2, and equals its position.
    AddChoice(PntMenu, decimals, "N9", QStringLiteral("Нет"), 0, kNoImage, &TSettingsMenu::FormatChosen);
    AddChoice(PntMenu, decimals, "N10", QStringLiteral("Один"), 1, kNoImage, &TSettingsMenu::FormatChosen);
    AddChoice(PntMenu, decimals, "N11", QStringLiteral("Два"), 2, kNoImage, &TSettingsMenu::FormatChosen);

    addSeparator()->setObjectName(QStringLiteral("N1"));

    N2 = AddSubmenu("N2", QStringLiteral("Окно ввода"), kNoImage);
    QActionGroup* sides = NewRadioGroup();
    mnLeft = AddChoice(N2, sides, "mnLeft", QStringLiteral("Слева"), 0, kNoImage, &TSettingsMenu::SideChosen);
    mnRight = AddChoice(N2, sides, "mnRight", QStringLiteral("Справа"), 1, kNoImage, &TSettingsMenu::SideChosen);

    // The menu inverts the check itself before the command runs.
    StayOnTopMn = addAction(QStringLiteral("Поверх всех окон"));
    StayOnTopMn->setObjectName(QStringLiteral("StayOnTopMn"));
    StayOnTopMn->setCheckable(true);
    TOwnerDrawMenu::SetImageIndex(StayOnTopMn, kNoImage);
    connect(StayOnTopMn, &QAction::triggered, this, [this] { emit StayOnTopChosen(StayOnTopMn); });

    // The main-field model: after every described item, so that none moves.
    addSeparator()->setObjectName(QStringLiteral("N23"));
    MagModelMenu = AddSubmenu("MagModelMenu", QStringLiteral("Магнитная модель"), kNoImage);
    // Needed for the full file path that ShowModelChoice puts in mnModelFile's tooltip to appear.
    MagModelMenu->setToolTipsVisible(true);
    QActionGroup* models = NewRadioGroup();
    using fieldmodels::TModelKind;
    // Each Tag is the TModelKind value cast to int, so a receiver of ModelChosen can cast Tag back
    // to the kind.
    mnModel2005 = AddChoice(MagModelMenu, models, "mnModel2005", QStringLiteral("2005 (встроенная)"),
                            static_cast<int>(TModelKind::Builtin2005), kNoImage, &TSettingsMenu::ModelChosen);
    mnModelIgrf14 = AddChoice(MagModelMenu, models, "mnModelIgrf14", QStringLiteral("IGRF-14"),
                              static_cast<int>(TModelKind::Igrf14), kNoImage, &TSettingsMenu::ModelChosen);
    mnModelWmm2025 = AddChoice(MagModelMenu, models, "mnModelWmm2025", QStringLiteral("WMM2025"),
                               static_cast<int>(TModelKind::Wmm2025), kNoImage, &TSettingsMenu::ModelChosen);
    mnModelFile = AddChoice(MagModelMenu, models, "mnModelFile", QStringLiteral("Из файла…"),
                            static_cast<int>(TModelKind::File), kNoImage, &TSettingsMenu::ModelChosen);
    MagModelMenu->addSeparator();
    // Neither checkable nor grouped; it is a plain command, and ShowModelChoice gives it its
    // caption.
    mnModelDate = MagModelMenu->addAction(QString());
    mnModelDate->setObjectName(QStringLiteral("mnModelDate"));
    TOwnerDrawMenu::SetImageIndex(mnModelDate, kNoImage);
    connect(mnModelDate, &QAction::triggered, this, [this] { emit ModelDateChosen(); });

    // The first-start choices.
    N4->setChecked(true);
    // Position 0 is "ГГГММ.мм" (tag 0); in PntMenu below, position 2 is "Два".
    ItemAt(FmtMenu, 0)->setChecked(true);
    ItemAt(N17, 0)->setChecked(true);
    RusMn->setChecked(true);
    LastMn->setChecked(true);
    ItemAt(PntMenu, 2)->setChecked(true);
    mnLeft->setChecked(true);
    StayOnTopMn->setChecked(true);
    // Fills the captions of the file and date items from a default choice, so the date item has
    // text before the menu first opens.
    ShowModelChoice({});
}

// Items without the property, such as StayOnTopMn or the date item, read as 0.
int TSettingsMenu::Tag(const QAction* item) { return item->property("Tag").toInt(); }

QSize TSettingsMenu::EllMenuMeasureItem(const QString& caption) {
    // For example, a caption 100 px wide gives a 135×30 row.
    return QSize(QFontMetrics(MenuItemFont()).horizontalAdvance(caption) + 35, 30);
}

QActionGroup* TSettingsMenu::NewRadioGroup() {
    // The group is owned by the menu and goes with it. Because it is exclusive, checking one item
    // unchecks the others, also when the Show… methods check one.
    auto* radio = new QActionGroup(this);
    radio->setExclusive(true);
    return radio;
}

TOwnerDrawMenu* TSettingsMenu::AddSubmenu(const char* name, const QString& caption, int imageIndex) {
    // The submenu shares this menu's image list and is owned by this menu.
    auto* submenu = new TOwnerDrawMenu(Images(), &TSettingsMenu::EllMenuMeasureItem, this);
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->setTitle(caption);
    submenu->setStyle(style_);
    // addMenu returns the row that opens the submenu, so the image is drawn in the parent menu's
    // row.
    QAction* entry = addMenu(submenu);
    TOwnerDrawMenu::SetImageIndex(entry, imageIndex);
    return submenu;
}

QAction* TSettingsMenu::AddChoice(QMenu* menu, QActionGroup* group, const char* name, const QString& caption, int tag,
                                  int imageIndex, TCommand command) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setProperty("Tag", tag);
    item->setCheckable(true);
    TOwnerDrawMenu::SetImageIndex(item, imageIndex);
    group->addAction(item);
    // Calls the signal through the member pointer with the item itself. Using `this` as the
    // context ends the connection when the menu is destroyed.
    connect(item, &QAction::triggered, this, [this, item, command] { emit(this->*command)(item); });
    return item;
}

int TSettingsMenu::CheckedFormat() const { return FirstCheckedPosition(FmtMenu); }

int TSettingsMenu::CheckedDecimals() const { return FirstCheckedPosition(PntMenu); }

QAction* TSettingsMenu::FormatItem(int format) const { return ItemAt(FmtMenu, format); }

QAction* TSettingsMenu::SideItem(bool left) const { return left ? mnLeft : mnRight; }

bool TSettingsMenu::ColumnOnLeft() const { return mnLeft->isChecked(); }

bool TSettingsMenu::StayOnTop() const { return StayOnTopMn->isChecked(); }

// setChecked does not emit `triggered`, so StayOnTopChosen is not sent.
void TSettingsMenu::SetStayOnTop(bool onTop) { StayOnTopMn->setChecked(onTop); }

void TSettingsMenu::ShowFormat(const TCoordFormat& format) {
    // Out-of-range values check the nearest end through ItemAt's clamp. Because of the exclusive
    // groups, checking one item clears the earlier one.
    ItemAt(PntMenu, format.Decimals)->setChecked(true);
    ItemAt(FmtMenu, format.Format)->setChecked(true);
    (format.Latin ? LatinMn : RusMn)->setChecked(true);
    (format.LetterFirst ? FrstMn : LastMn)->setChecked(true);
}

// Any value other than 1 selects Krasovsky.
void TSettingsMenu::ShowEllipsoid(int wgsEllipsoid) { (wgsEllipsoid == 1 ? WGS841 : N4)->setChecked(true); }

}  // namespace orvanta

namespace orvanta {

void TSettingsMenu::ShowModelChoice(const fieldmodels::TModelChoice& choice) {
    using fieldmodels::TModelKind;
    // A kind matching no case leaves the previous model checked.
    switch (choice.kind) {
        case TModelKind::Builtin2005: mnModel2005->setChecked(true); break;
        case TModelKind::Igrf14: mnModelIgrf14->setChecked(true); break;
        case TModelKind::Wmm2025: mnModelWmm2025->setChecked(true); break;
        case TModelKind::File: mnModelFile->setChecked(true); break;
    }
    // The file in use by its name, its whole path in the item's hint.
    const QString filePath = QString::fromStdString(choice.filePath);
    // For example, "/data/model.cof" reads "Из файла: model.cof…"; an empty path keeps the plain
    // caption and an empty tooltip.
    mnModelFile->setText(filePath.isEmpty()
                             ? QStringLiteral("Из файла…")
                             : QStringLiteral("Из файла: ") + QFileInfo(filePath).fileName() + QStringLiteral("…"));
    mnModelFile->setToolTip(filePath);
    // Without a date the item reads "Дата: сегодня…".
    const QString date =
        choice.date ? QString::fromStdString(fieldmodels::LogDateText(*choice.date)) : QStringLiteral("сегодня");
    mnModelDate->setText(QStringLiteral("Дата: ") + date + QStringLiteral("…"));
}

}  // namespace orvanta
