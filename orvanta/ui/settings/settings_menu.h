#pragma once

#include "fieldmodels/model_choice.h"
#include "ui/widgets/owner_draw_menu.h"
#include "values/coord_format.h"

class QActionGroup;

namespace orvanta {

// The settings menu `SettingsMenu` opened by the button "Настройки": the
// ellipsoid, the coordinate format and its decimals, the angle format, the
// hemisphere letters and their place, the side of the input column,
// "Поверх всех окон" and, after them, the main-field model of the
// declinations and its date ("Магнитная модель"). Its submenus hold radio items whose `Tag` says the
// choice; it checks them and reports each command to the window.
class TSettingsMenu : public TOwnerDrawMenu {
    Q_OBJECT

public:
    TSettingsMenu(const TImageList& images, TOwnerDrawStyle* style, QWidget* parent);

    // The `Tag` of a settings item.
    static int Tag(const QAction* item);
    // Size of a settings item: its caption's width + 35, and 30 high.
    static QSize EllMenuMeasureItem(const QString& caption);

    // Positions of the first checked items of "Формат ШД" and "Знаков после
    // запятой" (0 when none is checked).
    int CheckedFormat() const;
    int CheckedDecimals() const;
    // The "Формат ШД" choice of a coordinate format (0..3).
    QAction* FormatItem(int format) const;
    // "Слева" (left) or "Справа".
    QAction* SideItem(bool left) const;
    bool ColumnOnLeft() const;
    bool StayOnTop() const;
    void SetStayOnTop(bool onTop);

    // Checks the choices of a stored format and ellipsoid (0 Krasovsky, 1 WGS 84).
    void ShowFormat(const TCoordFormat& format);
    void ShowEllipsoid(int wgsEllipsoid);
    // Checks the model of a choice and names its date in the date item.
    void ShowModelChoice(const fieldmodels::TModelChoice& choice);

signals:
    // The commands of the menu, each with its item.
    void EllipsoidChosen(QAction* item);
    void FormatChosen(QAction* item);
    void AngleFormatChosen(QAction* item);
    void LetterLanguageChosen(QAction* item);
    void LetterPositionChosen(QAction* item);
    void SideChosen(QAction* item);
    void StayOnTopChosen(QAction* item);
    // "Магнитная модель": a model item (its `Tag` a TModelKind), and the date item.
    void ModelChosen(QAction* item);
    void ModelDateChosen();

private:
    using TCommand = void (TSettingsMenu::*)(QAction*);

    TOwnerDrawMenu* AddSubmenu(const char* name, const QString& caption, int imageIndex);
    QAction* AddChoice(QMenu* menu, QActionGroup* group, const char* name, const QString& caption, int tag,
                       int imageIndex, TCommand command);
    QActionGroup* NewRadioGroup();

    TOwnerDrawStyle* style_;
    TOwnerDrawMenu* EllMenu = nullptr;
    TOwnerDrawMenu* FmtMenu = nullptr;
    TOwnerDrawMenu* N17 = nullptr;
    TOwnerDrawMenu* LetterMenu = nullptr;
    TOwnerDrawMenu* PntMenu = nullptr;
    TOwnerDrawMenu* N2 = nullptr;
    QAction* N4 = nullptr;
    QAction* WGS841 = nullptr;
    QAction* RusMn = nullptr;
    QAction* LatinMn = nullptr;
    QAction* FrstMn = nullptr;
    QAction* LastMn = nullptr;
    QAction* mnLeft = nullptr;
    QAction* mnRight = nullptr;
    QAction* StayOnTopMn = nullptr;
    TOwnerDrawMenu* MagModelMenu = nullptr;
    QAction* mnModel2005 = nullptr;
    QAction* mnModelIgrf14 = nullptr;
    QAction* mnModelWmm2025 = nullptr;
    QAction* mnModelFile = nullptr;
    QAction* mnModelDate = nullptr;
};

}  // namespace orvanta
