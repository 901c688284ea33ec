#include "cli/stop_reason.h"

#include "tasks/construction_tasks.h"

namespace orvanta::cli {

namespace {

constexpr int kPictureBehindPoint1 = 13;
constexpr int kPictureBehindPoint2 = 14;

}  // namespace

std::string PictureExplanation(const TTerminalWindow& window) {
    const auto& log = window.Log();
    if (log.empty() || log.back().text != kCrossingBehindLine) return {};
    if (window.LastPicture() == kPictureBehindPoint1) return "Точка пересечения лежит позади 1-ой точки (рисунок 13)";
    if (window.LastPicture() == kPictureBehindPoint2) return "Точка пересечения лежит позади 2-ой точки (рисунок 14)";
    return {};
}

std::string StopReason(const TTerminalWindow& window) {
    std::string reason;
    for (const std::string& message : window.Messages()) reason += (reason.empty() ? "" : " ") + message;
    if (!reason.empty() || window.Log().empty()) return reason;
    reason = window.Log().back().text;
    const std::string picture = PictureExplanation(window);
    return picture.empty() ? reason : reason + " " + picture;
}

}  // namespace orvanta::cli
