#include "cli/stop_reason.h"

#include "tasks/print_format.h"
#include "tasks/task_table.h"

namespace orvanta::cli {

std::string PictureExplanation(const TRunResult& result) {
    if (!result.crossing) return {};
    const int picture = CrossingPicture(*result.crossing);
    if (*result.crossing == TCrossing::BehindPoint1)
        return StrPrintf("Точка пересечения лежит позади 1-ой точки (рисунок %d)", picture);
    if (*result.crossing == TCrossing::BehindPoint2)
        return StrPrintf("Точка пересечения лежит позади 2-ой точки (рисунок %d)", picture);
    return {};
}

std::string StopReason(const TRunResult& result) {
    if (!result.failure) return {};
    const std::string picture = result.failure->shownAsMessage ? std::string() : PictureExplanation(result);
    return picture.empty() ? result.failure->message : result.failure->message + " " + picture;
}

}  // namespace orvanta::cli
