// Jobs in turn, for a platform without threads.
#include "cli/side_by_side.h"

namespace orvanta::cli {

int ProcessorCount() { return 1; }

void RunSideBySide(const std::vector<std::function<void()>>& jobs) {
    for (const std::function<void()>& job : jobs) job();
}

}  // namespace orvanta::cli
