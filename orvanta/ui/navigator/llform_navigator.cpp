// The navigator's dialog as the main window opens it from the tool strip,
// and the window as the dialog sees it: the results log and point 1.
#include <meridox/meridox.h>

#include <QComboBox>
#include <QSettings>
#include <QToolButton>

#include "fieldmodels/calendar_date.h"
#include "tasks/calc_run.h"
#include "ui/main_window/llform.h"
#include "ui/main_window/results_area.h"
#include "ui/main_window/tool_group.h"
#include "ui/main_window/window_controls.h"
#include "ui/navigator/navigator_dialog.h"
#include "ui/navigator/navigator_host.h"
#include "ui/widgets/field_edit.h"
#include "values/geo_point.h"
#include "values/text_utf8.h"

namespace orvanta {

class TLLFrm::TNavigatorPort final : public TNavigatorHost {
public:
    explicit TNavigatorPort(TLLFrm& window) : window_(window) {}

    void ShowComputation(const TNavLog& log) override {
        TResultsArea& results = *window_.results_;
        results.ClearResults();
        results.SetTaskTitle("Штурманские расчёты\r\n" + log.title);
        results.SetTaskIcon(Glyph("navigator").pixmap(TImageList::kImageSize, TImageList::kImageSize));
        for (const TLogEntry& piece : log.pieces) results.AppendResult(piece);
        // The log now shows no computed point to copy.
        results.EnableCopyButtons(false);
        results.ShowResultSheet();
    }

    navigation::TNavResult<TNavPoint1> ReadPoint1() const override {
        // As the calculation run reads point 1: the field's text with the
        // letter of the hemisphere chosen beside it.
        const unsigned char latLetter =
            window_.Combo(TChoiceId::NSLst)->currentIndex() == 0 ? kLetterNorth : kLetterSouth;
        const unsigned char lonLetter =
            window_.Combo(TChoiceId::WELst)->currentIndex() == 0 ? kLetterWest : kLetterEast;
        CPntLat lat;
        if (lat.Parse(FieldText(TEditId::LatEdt) + LetterText(latLetter)) != TParseResult::Valid)
            return navigation::TNavFailure{"Ошибка при вводе широты 1-ой точки !", "bad latitude of point 1"};
        CPntLon lon;
        if (lon.Parse(FieldText(TEditId::LonEdt) + LetterText(lonLetter)) != TParseResult::Valid)
            return navigation::TNavFailure{"Ошибка при вводе долготы 1-ой точки !", "bad longitude of point 1"};

        TNavPoint1 point;
        point.latArcsec = lat.ArcSeconds();
        point.lonArcsec = lon.ArcSeconds();
        const TCoordFormat format = window_.CoordFormat();
        point.texts = lat.FormatText(format, true) + " " + lon.FormatText(format, true);
        const TEllipsoid ellipsoid = EllipsoidFor(window_.WgsEllipsoid());
        point.a_m = ellipsoid.a_m;
        point.b_m = ellipsoid.b_m;
        const fieldmodels::TModelChoice model = window_.FieldModelChoice();
        if (model.IsDated()) {
            fieldmodels::TDatedModelPreparation prepared = fieldmodels::PrepareDatedModel(model, fieldmodels::Today());
            if (!prepared.dated) return navigation::TNavFailure{prepared.error, prepared.error};
            point.modelNote = prepared.dated->HeadingText();
            point.dated = std::move(prepared.dated);
        } else {
            point.modelNote = "* коэффициенты " + std::to_string(fnGetYear()) + " года";
        }
        return point;
    }

private:
    // The full edit text of a coordinate field, as the run reads it.
    std::string FieldText(TEditId edit) const { return window_.Edit(edit)->FullEditText().toStdString(); }

    TLLFrm& window_;
};

void TLLFrm::AddNavigatorButton() {
    QToolButton* button =
        results_->AddToolEntry({"NavigatorBut", Glyph("navigator"), QStringLiteral("Штурманские расчёты")});
    connect(button, &QToolButton::clicked, this, [this] { NavigatorButClick(); });
}

void TLLFrm::NavigatorButClick() {
    if (navigator_ == nullptr) navigator_ = new TNavigatorDialog(this, std::make_unique<TNavigatorPort>(*this));
    navigator_->show();
    navigator_->raise();
    navigator_->activateWindow();
}

void TLLFrm::SaveNavigatorSettings() {
    // Only a dialog opened in this session has anything to keep.
    if (navigator_ == nullptr) return;
    const std::unique_ptr<QSettings> store = OpenSettingsStore();
    navigator_->SaveSettings(*store);
}

}  // namespace orvanta
