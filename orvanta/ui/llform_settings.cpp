// The settings menu of the main window, and the start-up and close steps
// that read and write the settings store.
#include <QAction>
#include <QActionGroup>
#include <QCloseEvent>
#include <QComboBox>
#include <QSettings>
#include <QToolButton>

#include "tasks/field_items.h"
#include "ui/dock_layout.h"
#include "ui/field_edit.h"
#include "ui/llform.h"
#include "ui/owner_draw_menu.h"
#include "values/angle.h"

namespace orvanta {

namespace {

// Images of the settings menu.
constexpr int kImageEllipsoid = 4;
constexpr int kImageGlobe = 11;
constexpr int kImageSlope = 17;

// Hemisphere items by letter language: Russian, Latin.
constexpr std::array<std::array<const char*, 2>, 2> kNorthSouth = {{{"С", "Ю"}, {"N", "S"}}};
constexpr std::array<std::array<const char*, 2>, 2> kWestEast = {{{"З", "В"}, {"W", "E"}}};

int Tag(const QAction* item) {
    return item->property("Tag").toInt();
}

QString Utf8Text(const std::string& text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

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
    return items.at(std::clamp(position, 0, static_cast<int>(items.size()) - 1));
}

}  // namespace

TOwnerDrawMenu* TLLFrm::AddSettingsSubmenu(const char* name, const QString& caption, int imageIndex) {
    auto* submenu = new TOwnerDrawMenu(
        ILst, [this](const QString& text) { return EllMenuMeasureItem(text); }, this);
    submenu->setObjectName(QString::fromLatin1(name));
    submenu->setTitle(caption);
    submenu->setStyle(ownerDrawStyle_);
    QAction* entry = SettingsMenu_->addMenu(submenu);
    TOwnerDrawMenu::SetImageIndex(entry, imageIndex);
    return submenu;
}

QAction* TLLFrm::AddSettingsChoice(QMenu* menu, QActionGroup* group, const char* name,
                                   const QString& caption, int tag, int imageIndex,
                                   void (TLLFrm::*handler)(QAction*)) {
    QAction* item = menu->addAction(caption);
    item->setObjectName(QString::fromLatin1(name));
    item->setProperty("Tag", tag);
    item->setCheckable(true);
    TOwnerDrawMenu::SetImageIndex(item, imageIndex);
    group->addAction(item);
    connect(item, &QAction::triggered, this, [this, item, handler] { (this->*handler)(item); });
    return item;
}

void TLLFrm::BuildSettingsMenu() {
    SettingsMenu_ = new TOwnerDrawMenu(
        ILst, [this](const QString& text) { return EllMenuMeasureItem(text); }, this);
    SettingsMenu_->setObjectName(QStringLiteral("SettingsMenu"));
    SettingsMenu_->setStyle(ownerDrawStyle_);
    auto group = [this] {
        auto* radio = new QActionGroup(this);
        radio->setExclusive(true);
        return radio;
    };

    EllMenu = AddSettingsSubmenu("EllMenu", QStringLiteral("Эллипсоид"), kImageEllipsoid);
    QActionGroup* ellipsoids = group();
    N4 = AddSettingsChoice(EllMenu, ellipsoids, "N4", QStringLiteral("Красовский"), 0, kImageEllipsoid,
                           &TLLFrm::WGS841Click);
    WGS841 = AddSettingsChoice(EllMenu, ellipsoids, "WGS841", QStringLiteral("WGS 84"), 1,
                               kImageEllipsoid, &TLLFrm::WGS841Click);

    FmtMenu = AddSettingsSubmenu("FmtMenu", QStringLiteral("Формат ШД"), kImageGlobe);
    QActionGroup* formats = group();
    const std::array<const char*, 4> formatNames = {"N5", "N6", "N7", "N8"};
    const std::array<QString, 4> formatCaptions = {
        QStringLiteral("ГГГММ.мм"), QStringLiteral("ГГГ ММ.мм"), QStringLiteral("ГГГ ММ СС.сс"),
        QStringLiteral("ГГГММССсс")};
    for (int tag = 0; tag < 4; ++tag) {
        AddSettingsChoice(FmtMenu, formats, formatNames[tag], formatCaptions[tag], tag, kImageGlobe,
                          &TLLFrm::FmtBoxChange);
    }

    N17 = AddSettingsSubmenu("N17", QStringLiteral("Формат азимутов и углов"), kImageSlope);
    QActionGroup* angles = group();
    const std::array<const char*, 4> angleNames = {"N19", "N20", "N21", "N22"};
    const std::array<QString, 4> angleCaptions = {
        QStringLiteral("ГГГ.гг"), QStringLiteral("ГГГ°ММ.мм'"), QStringLiteral("ГГГ°ММ'СС.сс\""),
        QStringLiteral("Проценты %")};
    for (int tag = 0; tag < 4; ++tag) {
        AddSettingsChoice(N17, angles, angleNames[tag], angleCaptions[tag], tag, kImageSlope,
                          &TLLFrm::N22Click);
    }

    LetterMenu = AddSettingsSubmenu("LetterMenu", QStringLiteral("Буква"), -1);
    QActionGroup* languages = group();
    RusMn = AddSettingsChoice(LetterMenu, languages, "RusMn", QStringLiteral("Русская"), 0, -1,
                              &TLLFrm::N14Click);
    LatinMn = AddSettingsChoice(LetterMenu, languages, "LatinMn", QStringLiteral("Латинская"), 1, -1,
                                &TLLFrm::N14Click);
    LetterMenu->addSeparator();
    QActionGroup* positions = group();
    FrstMn = AddSettingsChoice(LetterMenu, positions, "FrstMn", QStringLiteral("Первая"), 1, -1,
                               &TLLFrm::LastMnClick);
    LastMn = AddSettingsChoice(LetterMenu, positions, "LastMn", QStringLiteral("Последняя"), 0, -1,
                               &TLLFrm::LastMnClick);

    PntMenu = AddSettingsSubmenu("PntMenu", QStringLiteral("Знаков после запятой"), -1);
    QActionGroup* decimals = group();
    AddSettingsChoice(PntMenu, decimals, "N9", QStringLiteral("Нет"), 0, -1, &TLLFrm::FmtBoxChange);
    AddSettingsChoice(PntMenu, decimals, "N10", QStringLiteral("Один"), 1, -1, &TLLFrm::FmtBoxChange);
    AddSettingsChoice(PntMenu, decimals, "N11", QStringLiteral("Два"), 2, -1, &TLLFrm::FmtBoxChange);

    SettingsMenu_->addSeparator()->setObjectName(QStringLiteral("N1"));

    N2 = AddSettingsSubmenu("N2", QStringLiteral("Окно ввода"), -1);
    QActionGroup* sides = group();
    mnLeft = AddSettingsChoice(N2, sides, "mnLeft", QStringLiteral("Слева"), 0, -1,
                               &TLLFrm::mnRightClick);
    mnRight = AddSettingsChoice(N2, sides, "mnRight", QStringLiteral("Справа"), 1, -1,
                                &TLLFrm::mnRightClick);

    // The menu inverts the check itself before the command runs.
    StayOnTopMn = SettingsMenu_->addAction(QStringLiteral("Поверх всех окон"));
    StayOnTopMn->setObjectName(QStringLiteral("StayOnTopMn"));
    StayOnTopMn->setCheckable(true);
    TOwnerDrawMenu::SetImageIndex(StayOnTopMn, -1);
    connect(StayOnTopMn, &QAction::triggered, this, [this] { StayOnTopMnClick(StayOnTopMn); });

    // The first-start choices.
    N4->setChecked(true);
    ItemAt(FmtMenu, 0)->setChecked(true);
    ItemAt(N17, 0)->setChecked(true);
    RusMn->setChecked(true);
    LastMn->setChecked(true);
    ItemAt(PntMenu, 2)->setChecked(true);
    mnLeft->setChecked(true);
    StayOnTopMn->setChecked(true);

    connect(OptBut, &QToolButton::clicked, this, [this] { OptButClick(); });
}

QMenu* TLLFrm::SettingsMenu() const {
    return SettingsMenu_;
}

void TLLFrm::OptButClick() {
    SettingsMenu_->popup(OptBut->mapToGlobal(QPoint(-1, -1)));
}

void TLLFrm::WGS841Click(QAction* item) {
    item->setChecked(true);
    wgsEllipsoid_ = Tag(item);
}

void TLLFrm::FmtBoxChange(QAction* item) {
    item->setChecked(true);
    coordFormat_.Format = FirstCheckedPosition(FmtMenu);
    coordFormat_.Decimals = FirstCheckedPosition(PntMenu);
    FmtBoxChange();
}

void TLLFrm::N22Click(QAction* item) {
    item->setChecked(true);
    for (TFieldEdit* field : {AzEdt, AzEdt1}) {
        CAngle angle;
        if (angle.Parse(field->text().toStdString())) {
            field->setText(Utf8Text(FormatAngle(angle.Value, Tag(item))));
        }
    }
}

void TLLFrm::SetHemisphereItems(bool latin) {
    const std::size_t language = latin ? 1 : 0;
    for (QComboBox* combo : {NSLst, NS2Lst}) {
        for (int index = 0; index < 2; ++index) {
            combo->setItemText(index, QString::fromUtf8(kNorthSouth[language][index]));
        }
    }
    for (QComboBox* combo : {WELst, WE2Lst}) {
        for (int index = 0; index < 2; ++index) {
            combo->setItemText(index, QString::fromUtf8(kWestEast[language][index]));
        }
    }
}

void TLLFrm::N14Click(QAction* item) {
    item->setChecked(true);
    coordFormat_.Latin = Tag(item) != 0;
    // The items change in place, so every combo keeps its selected index.
    SetHemisphereItems(coordFormat_.Latin);
}

void TLLFrm::LastMnClick(QAction* item) {
    item->setChecked(true);
    coordFormat_.LetterFirst = Tag(item) != 0;
}

void TLLFrm::mnRightClick(QAction* item) {
    item->setChecked(true);
    auto* dock = static_cast<TDockLayout*>(centralWidget()->layout());
    dock->removeWidget(LLPnl);
    dock->AddDocked(LLPnl, Tag(item) != 0 ? TDock::Right : TDock::Left);
    ApplyDocking();
}

void TLLFrm::StayOnTopMnClick(QAction* item) {
    SetStayOnTop(item->isChecked());
}

void TLLFrm::SetStayOnTop(bool onTop) {
    if (windowFlags().testFlag(Qt::WindowStaysOnTopHint) == onTop) {
        return;
    }
    // Changing a window flag hides a shown window; show it again.
    const bool shown = isVisible();
    setWindowFlag(Qt::WindowStaysOnTopHint, onTop);
    if (shown) {
        show();
    }
}

void TLLFrm::ApplyPlacement(const TWindowPlacement& placement) {
    setGeometry(placement.NormalRect());
    // A minimised window comes back as a normal one: a program that starts
    // out of sight looks as if it had not started.
    if (placement.ShowCmd == kShowMaximized) {
        setWindowState(windowState() | Qt::WindowMaximized);
    }
}

TWindowPlacement TLLFrm::CurrentPlacement() const {
    TWindowPlacement placement;
    placement.Length = kPlacementBytes;
    const QRect normal = normalGeometry().isValid() ? normalGeometry() : geometry();
    placement.Left = normal.left();
    placement.Top = normal.top();
    placement.Right = normal.left() + normal.width();
    placement.Bottom = normal.top() + normal.height();
    if (isMinimized()) {
        placement.ShowCmd = kShowMinimized;
    } else if (isMaximized()) {
        placement.ShowCmd = kShowMaximized;
    } else {
        placement.ShowCmd = kShowNormal;
    }
    return placement;
}

void TLLFrm::LoadSettings() {
    // Step 5: the store. A missing or damaged value keeps the first-start
    // default; the last inputs keep the fields' present texts.
    TStoredSettings stored;
    stored.Azim = AzEdt->text();
    stored.Azim1 = AzEdt1->text();
    stored.Dist = DistEdt->text();
    stored.Dist1 = DistEdt1->text();
    stored.Lat1 = LatEdt->FullEditText();
    stored.Lon1 = LonEdt->FullEditText();
    stored.Lat2 = Lat2Edt->FullEditText();
    stored.Lon2 = Lon2Edt->FullEditText();
    stored.Load(*OpenSettingsStore());

    // Step 6: the combos.
    AzBox->setCurrentIndex(stored.Azm);
    AzBox1->setCurrentIndex(stored.Azm1);
    UnitBox->setCurrentIndex(stored.Unit);
    UnitBox1->setCurrentIndex(stored.Unit1);
    NSLst->setCurrentIndex(stored.NS1);
    WELst->setCurrentIndex(stored.WE1);
    NS2Lst->setCurrentIndex(stored.NS2);
    WE2Lst->setCurrentIndex(stored.WE2);

    // Steps 7 and 8: stay on top and the side of the input column.
    StayOnTopMn->setChecked(stored.StayOnTop);
    mnRightClick(stored.LRWin ? mnLeft : mnRight);
    SetStayOnTop(StayOnTopMn->isChecked());

    // Step 9: the placement, when stored, sound and on a screen.
    if (stored.Window) {
        ApplyPlacement(*stored.Window);
    }

    // Step 10: the coordinate format and its menu choices. The hemisphere
    // combos take the stored letters at once, so that they agree with the
    // checked letter choice.
    coordFormat_ = stored.Format;
    ItemAt(PntMenu, coordFormat_.Decimals)->setChecked(true);
    ItemAt(FmtMenu, coordFormat_.Format)->setChecked(true);
    (coordFormat_.Latin ? LatinMn : RusMn)->setChecked(true);
    (coordFormat_.LetterFirst ? FrstMn : LastMn)->setChecked(true);
    SetHemisphereItems(coordFormat_.Latin);

    // Step 11: the ellipsoid.
    wgsEllipsoid_ = stored.Elps;
    (wgsEllipsoid_ == 1 ? WGS841 : N4)->setChecked(true);

    // Step 12: the last inputs, as plain text before the masks are set.
    AzEdt->setText(stored.Azim);
    AzEdt1->setText(stored.Azim1);
    DistEdt->setText(stored.Dist);
    DistEdt1->setText(stored.Dist1);
    LatEdt->setText(stored.Lat1);
    LonEdt->setText(stored.Lon1);
    Lat2Edt->setText(stored.Lat2);
    Lon2Edt->setText(stored.Lon2);

    // Step 13: the task.
    curTask_ = stored.Zadacha;

    // Step 14: the histories, in their stored order.
    const std::array<std::pair<THistoryId, const QStringList*>, 4> histories = {{
        {THistoryId::LatMenu, &stored.LatHistory},
        {THistoryId::LonMenu, &stored.LonHistory},
        {THistoryId::DistMenu, &stored.DistHistory},
        {THistoryId::AzimMenu, &stored.AzimHistory},
    }};
    for (const auto& [history, entries] : histories) {
        for (const QString& entry : *entries) {
            AddToHistory(history, entry.toStdString(), true);
        }
    }

    // Steps 16 and 17: the selector is not pressed; the masks follow the format.
    zadBoxPressed_ = false;
    FmtBoxChange(ItemAt(FmtMenu, coordFormat_.Format));
}

TStoredSettings TLLFrm::StoredSettings() const {
    TStoredSettings stored;
    stored.Azm = AzBox->currentIndex();
    stored.Azm1 = AzBox1->currentIndex();
    stored.Unit = UnitBox->currentIndex();
    stored.Unit1 = UnitBox1->currentIndex();
    stored.NS1 = NSLst->currentIndex();
    stored.WE1 = WELst->currentIndex();
    stored.NS2 = NS2Lst->currentIndex();
    stored.WE2 = WE2Lst->currentIndex();
    stored.Elps = wgsEllipsoid_;
    stored.StayOnTop = StayOnTopMn->isChecked();
    stored.LRWin = mnLeft->isChecked();
    stored.Window = CurrentPlacement();
    stored.Format = coordFormat_;
    stored.Lat1 = LatEdt->FullEditText();
    stored.Lon1 = LonEdt->FullEditText();
    stored.Lat2 = Lat2Edt->FullEditText();
    stored.Lon2 = Lon2Edt->FullEditText();
    stored.Azim = AzEdt->text();
    stored.Azim1 = AzEdt1->text();
    stored.Dist = DistEdt->text();
    stored.Dist1 = DistEdt1->text();
    stored.Zadacha = curTask_;
    auto entries = [this](THistoryId history) {
        QStringList texts;
        for (const std::string& entry : HistoryEntries(history)) {
            texts.append(Utf8Text(entry));
        }
        return texts;
    };
    stored.LatHistory = entries(THistoryId::LatMenu);
    stored.LonHistory = entries(THistoryId::LonMenu);
    stored.DistHistory = entries(THistoryId::DistMenu);
    stored.AzimHistory = entries(THistoryId::AzimMenu);
    return stored;
}

void TLLFrm::FormClose() {
    if (const QString failure = SaveSettings(StoredSettings()); !failure.isEmpty()) ShowMessage(failure.toStdString());
}

void TLLFrm::closeEvent(QCloseEvent* event) {
    FormClose();
    QMainWindow::closeEvent(event);
}

}  // namespace orvanta
