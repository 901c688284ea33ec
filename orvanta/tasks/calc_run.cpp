#include "tasks/calc_run.h"

#include <cmath>
#include <utility>

#include <meridox/meridox.h>

#include "tasks/print_format.h"
#include "tasks/result_recording.h"
#include "tasks/task_table.h"
#include "values/length_units.h"
#include "values/longitude_range.h"
#include "values/text_utf8.h"

namespace orvanta {
namespace {

// Kilometres per metre for the distance lines (their miles and feet in values/length_units.h).
constexpr double kKilometresPerMetre = 0.001;

// The fields and texts of one of the two entered points.
struct TPointFields {
    TEditId latEdit;
    TEditId lonEdit;
    const char* latMessage;
    const char* lonMessage;
    const char* sectionHead;
};

constexpr TPointFields kPoint1Fields{TEditId::LatEdt, TEditId::LonEdt, "Ошибка при вводе широты 1-ой точки !",
                                     "Ошибка при вводе долготы 1-ой точки !", "* Точка 1:"};
constexpr TPointFields kPoint2Fields{TEditId::Lat2Edt, TEditId::Lon2Edt, "Ошибка при вводе широты 2-ой точки !",
                                     "Ошибка при вводе долготы 2-ой точки !", "* Точка 2:"};

// No window: a run of orvanta-calc shows nothing beside its output.
class TNoWindow final : public TWindowEffects {
public:
    void SetTaskTitle(const std::string&) override {}
    void SetTaskIcon(int) override {}
    // The run's result carries the message of its stop; the caller says it.
    void ShowMessage(const std::string&) override {}
    void AddToHistory(THistoryId, const std::string&) override {}
    void SetResultPoint(const std::string&, const std::string&) override {}
    void EnableCopyButtons(bool) override {}
    void ShowResultSheet() override {}
    void LoadViewPicture(int) override {}
};

}  // namespace

double MagneticAzimuth(double trueAzDeg, double declDeg) {
    double azimuth = trueAzDeg - declDeg;
    // Keeps the loops below short and finite whatever the library returns.
    if (!std::isfinite(azimuth)) return azimuth;
    if (std::fabs(azimuth) > 3600.0) azimuth = std::fmod(azimuth, 360.0);
    while (azimuth > 360.0) azimuth -= 360.0;
    while (azimuth < 0.0) azimuth += 360.0;
    return azimuth;
}

double TrueAzimuth(double enteredDeg, bool magnetic, double declDeg) {
    return magnetic ? enteredDeg + declDeg : enteredDeg;
}

TCalcRun::TCalcRun(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window)
    : inputs_(inputs),
      output_(output),
      window_(window),
      ellipsoid_(EllipsoidFor(inputs.ellipsoid)),
      wantsLog_(output.WantsLog()),
      wantsTexts_(wantsLog_ || output.WantsTexts()) {}

bool TCalcRun::PrepareFieldModel() {
    const fieldmodels::TModelChoice& choice = inputs_.model;
    if (!choice.IsDated()) return true;
    fieldmodels::TDatedModelPreparation prepared = fieldmodels::PrepareDatedModel(choice, fieldmodels::Today());
    if (!prepared.dated) {
        Stop(std::nullopt, prepared.error);
        return false;
    }
    dated_ = std::move(prepared.dated);
    return true;
}

void TCalcRun::WriteHeader() {
    output_.ClearResults();
    if (!wantsLog_) return;
    Append(HeadingNote("* Магнитное склонение считается без учета\r\n* земных аномалий на высоте 5000 метров"));
    if (dated_)
        Append(HeadingNote(dated_->HeadingText()));
    else
        Append(HeadingNote(StrPrintf("* коэффициенты %d года", fnGetYear())));
}

void TCalcRun::ShowTaskTitle() {
    // The window's task menu shows the same caption and image.
    const TTaskItem& item = TaskItem(Task());
    window_.SetTaskTitle(std::string(item.caption) + "\r\n" + "на эллипсоиде " + ellipsoid_.name);
    window_.SetTaskIcon(item.imageIndex);
}

bool TCalcRun::ReadPoint(int number) {
    const TPointFields& fields = number == 1 ? kPoint1Fields : kPoint2Fields;
    const TPointEntry& entry = number == 1 ? inputs_.point1 : inputs_.point2;
    TRunPoint& point = number == 1 ? point1_ : point2_;

    const std::string latText = LatitudeText(entry);
    if (point.lat.Parse(latText) != TParseResult::Valid) {
        Stop(fields.latEdit, fields.latMessage);
        return false;
    }
    const std::string lonText = LongitudeText(entry);
    if (point.lon.Parse(lonText) != TParseResult::Valid) {
        Stop(fields.lonEdit, fields.lonMessage);
        return false;
    }
    window_.AddToHistory(THistoryId::LatMenu, latText);
    window_.AddToHistory(THistoryId::LonMenu, lonText);

    TPointTexts texts;
    if (wantsTexts_) texts = PointTexts(point);
    if (wantsLog_) {
        Append(SectionHead(fields.sectionHead));
        Append(LabelPiece("  шд "));
        Append(ValuePiece(texts.Joined(), false));
    }
    const TDeclination decl = DeclinationAt(point.lat.ArcSeconds(), point.lon.ArcSeconds());
    point.declDeg = decl.deg;
    point.declMeaningful = decl.Meaningful();
    AppendDeclination(decl);
    RecordPoint(output_, number == 1 ? kPoint1FieldNames : kPoint2FieldNames, point.lat.Degrees(), point.lon.Degrees(),
                texts.lat, texts.lon, point.declDeg, point.declMeaningful);
    return true;
}

bool TCalcRun::ReadDistances(bool withSecond) {
    if (!ReadDistance(0, d1_m_)) return false;
    return !withSecond || ReadDistance(1, d2_m_);
}

bool TCalcRun::ReadDistance(int which, double& metres) {
    const std::string refusal = TakeDistance(inputs_, output_, window_, which, metres);
    if (!refusal.empty()) Stop(which == 0 ? TEditId::DistEdt : TEditId::DistEdt1, refusal);
    return refusal.empty();
}

bool TCalcRun::ReadAngle(int which, double& degrees) {
    const std::string refusal = TakeAngle(inputs_, output_, window_, which, degrees);
    if (!refusal.empty()) Stop(which == 0 ? TEditId::AzEdt : TEditId::AzEdt1, refusal);
    return refusal.empty();
}

void TCalcRun::SolveInverse() {
    fnDMPU(point1_.lat.ArcSeconds(), point1_.lon.ArcSeconds(), point2_.lat.ArcSeconds(), point2_.lon.ArcSeconds(), A(),
           B(), &inverse_.az12Deg, &inverse_.az21Deg, &inverse_.dist_m);
}

void TCalcRun::AppendResultsHead() { Append(SectionHead("* Результаты :")); }

TPointTexts TCalcRun::PointTexts(double latArcsec, double lonArcsec) const {
    return {CPntLat(latArcsec).FormatText(inputs_.format, true),
            CPntLon(LongitudeInRange(lonArcsec)).FormatText(inputs_.format, true)};
}

TPointTexts TCalcRun::PointTexts(const TRunPoint& point) const {
    return {point.lat.FormatText(inputs_.format, true), point.lon.FormatText(inputs_.format, true)};
}

TDeclination TCalcRun::DeclinationAt(double latArcsec, double lonArcsec) const {
    TDeclination decl;
    if (!dated_) {
        fnMV(latArcsec, lonArcsec, A(), B(), nullptr, &decl.deg, nullptr);
        return decl;
    }
    const fieldmodels::TMagneticElements e = dated_->ElementsAt(latArcsec, lonArcsec, A(), B());
    decl.deg = e.decl_deg;
    decl.dated = true;
    decl.changeDegPerYear = e.declChange_degPerYear;
    decl.horizontal_nT = e.horizontal_nT;
    return decl;
}

void TCalcRun::AppendDeclination(const TDeclination& decl) {
    if (!wantsLog_) return;
    Append(LabelPiece("  скл "));
    if (!decl.dated) {
        Append(ValuePiece(StrPrintf("%.1lf", decl.deg), true));
        return;
    }
    if (!decl.Meaningful()) {
        Append(ValuePiece("не определено", true));
        Append(
            ErrorLine(StrPrintf("* горизонтальная составляющая поля %.0lf нТл: у магнитного полюса "
                                "склонение не имеет смысла",
                                decl.horizontal_nT)));
        return;
    }
    Append(ValuePiece(StrPrintf("%.1lf", decl.deg), false));
    Append(LabelPiece("  изм/год "));
    Append(ValuePiece(StrPrintf("%+.2lf", decl.changeDegPerYear), true));
    if (decl.horizontal_nT < fieldmodels::kCautionBelow_nT)
        Append(
            HeadingNote(StrPrintf("* осторожно: горизонтальная составляющая поля %.0lf нТл, "
                                  "склонение ненадёжно",
                                  decl.horizontal_nT)));
}

void TCalcRun::WriteResultPoint(double latArcsec, double lonArcsec) {
    lonArcsec = LongitudeInRange(lonArcsec);
    TPointTexts texts;
    if (wantsTexts_) texts = PointTexts(latArcsec, lonArcsec);
    // The label, the result point's texts to the window, then the value: the
    // order of calls the window's tests record and check.
    if (wantsLog_) Append(LabelPiece("  шд "));
    result_.resultPoint = TArcsecPoint{latArcsec, lonArcsec};
    if (wantsTexts_) window_.SetResultPoint(texts.lat, texts.lon);
    if (wantsLog_) Append(ValuePiece(texts.Joined(), false));
    const TDeclination decl = DeclinationAt(latArcsec, lonArcsec);
    AppendDeclination(decl);
    RecordPoint(output_, kResultPointFieldNames, latArcsec / 3600.0, lonArcsec / 3600.0, texts.lat, texts.lon, decl.deg,
                decl.Meaningful());
}

bool TCalcRun::MagneticAzimuthUsable(int number, TEditId field) {
    const TRunPoint& point = number == 1 ? point1_ : point2_;
    if (point.declMeaningful) return true;
    Stop(field, StrPrintf("Магнитный азимут в %d-ой точке не имеет смысла: склонение у магнитного "
                          "полюса не определено !",
                          number));
    return false;
}

std::string TCalcRun::MagneticAzimuthText(double trueAzDeg, const TRunPoint& point, const char* format) const {
    if (!point.declMeaningful) return "не опр.";
    return StrPrintf(format, MagneticAzimuth(trueAzDeg, point.declDeg));
}

void TCalcRun::AppendDistanceLines(double dist_m) {
    if (wantsLog_) {
        Append(LabelPiece("  дист "));
        Append(ValuePiece(StrPrintf("%.3lfнм", dist_m * kDistanceEchoNauticalMilesPerMetre), true));
        Append(LabelPiece("  дист "));
        Append(ValuePiece(StrPrintf("%.3lfкм", dist_m * kKilometresPerMetre), true));
        Append(LabelPiece("  дист "));
        Append(ValuePiece(StrPrintf("%.3lfм", dist_m), true));
        Append(LabelPiece("  дист "));
        Append(ValuePiece(StrPrintf("%.3lfфт", dist_m * kDistanceEchoFeetPerMetre), true));
    }
    RecordNumber(output_, "dist_m", dist_m);
    RecordNumber(output_, "dist_nm", dist_m * kDistanceEchoNauticalMilesPerMetre);
    RecordNumber(output_, "dist_km", dist_m * kKilometresPerMetre);
    RecordNumber(output_, "dist_ft", dist_m * kDistanceEchoFeetPerMetre);
}

void TCalcRun::KeepResultPoint(const TArcsecPoint& point, const TPointTexts& texts) {
    result_.resultPoint = point;
    window_.SetResultPoint(texts.lat, texts.lon);
}

void TCalcRun::Stop(std::optional<TEditId> field, const std::string& message) {
    window_.ShowMessage(message);
    result_.failure = TRunFailure{field, message, true};
}

void TCalcRun::StopWithLogLine(const std::string& line) {
    output_.AppendResult(ErrorLine(line));
    result_.failure = TRunFailure{std::nullopt, line, false};
}

void TCalcRun::Finish(bool copyButtonsEnabled) {
    window_.EnableCopyButtons(copyButtonsEnabled);
    window_.ShowResultSheet();
    finished_ = true;
    result_.outcome = TRunOutcome::Completed;
}

TRunResult RunCalculation(const TRunInputs& inputs, TRunOutput& output, TWindowEffects& window) {
    TCalcRun run(inputs, output, window);
    const int task = run.Task();
    if (!IsTaskNumber(task)) return run.Result();
    if (!run.PrepareFieldModel()) return run.Result();

    run.WriteHeader();
    run.ShowTaskTitle();
    const TTaskItem& item = TaskItem(task);
    const bool inputsRead = run.ReadPoint(1) && (!item.inputs.point2 || run.ReadPoint(2)) &&
                            (!item.run.readsDistances || run.ReadDistances(item.inputs.distance2));
    if (inputsRead) {
        if (item.run.resultsHead) run.AppendResultsHead();
        if (item.run.solvesInverse) run.SolveInverse();
        if (item.steps == nullptr || item.steps(run)) run.Finish(item.run.resultPoint);
    }
    return run.Result();
}

TRunResult RunCalculation(const TRunInputs& inputs, TRunOutput& output) {
    TNoWindow noWindow;
    return RunCalculation(inputs, output, noWindow);
}

}  // namespace orvanta
