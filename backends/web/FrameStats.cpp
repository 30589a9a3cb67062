/*
 * Collects durations one by one and reduces them on demand to a count, mean, 95th percentile and
 * maximum.
 */
#include "backends/web/FrameStats.h"

#include <algorithm>
#include <cmath>
#include <numeric>

#include <nlohmann/json.hpp>

namespace eng {

namespace {
constexpr double kPercentile = 0.95;
}

FrameStats::Summary FrameStats::take() {
    Summary s;
    if (m_times.empty()) {
        return s;
    }
    std::vector<double> sorted = std::move(m_times);
    // A moved-from vector is valid but not promised to be empty, so this clear is what starts the
    // next collection.
    m_times.clear();
    std::sort(sorted.begin(), sorted.end());
    s.frames = static_cast<int>(sorted.size());
    s.meanMs = std::accumulate(sorted.begin(), sorted.end(), 0.0) / s.frames;
    // The nearest-rank percentile: the smallest time at least 95 % of the frames do not exceed.
    const auto rank = static_cast<size_t>(std::ceil(kPercentile * s.frames));
    // Rank counts from 1: 30 frames give ceil(28.5) = 29, so index 28, the second longest.
    s.p95Ms = sorted[std::max<size_t>(rank, 1) - 1];
    s.maxMs = sorted.back();
    return s;
}

std::string FrameStats::toJson(const Summary& summary) {
    return nlohmann::json{{"frames", summary.frames},
                          {"meanMs", summary.meanMs},
                          {"p95Ms", summary.p95Ms},
                          {"maxMs", summary.maxMs}}
        .dump();
}

}  // namespace eng
