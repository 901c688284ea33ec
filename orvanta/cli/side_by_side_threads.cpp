// Jobs side by side on threads: the first on the calling thread, the others
// on threads of their own.
#include <algorithm>
#include <thread>

#include "cli/side_by_side.h"

namespace orvanta::cli {

int ProcessorCount() { return static_cast<int>(std::max(1u, std::thread::hardware_concurrency())); }

void RunSideBySide(const std::vector<std::function<void()>>& jobs) {
    std::vector<std::thread> helpers;
    for (std::size_t k = 1; k < jobs.size(); ++k) helpers.emplace_back(jobs[k]);
    if (!jobs.empty()) jobs.front()();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace orvanta::cli
