#include "charts/chart_threads.h"

#include <algorithm>
#include <thread>
#include <vector>

namespace orvanta::charts {

int ChartThreads(int requested) {
    if (requested > 0) return requested;
    return static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
}

void RunOnThreads(int threads, const std::function<void()>& work) {
    std::vector<std::thread> helpers;
    for (int k = 1; k < threads; ++k) helpers.emplace_back(work);
    work();
    for (std::thread& helper : helpers) helper.join();
}

}  // namespace orvanta::charts
