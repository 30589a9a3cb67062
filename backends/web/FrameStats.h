#pragma once
// The frame callback's own work time, gathered between two readings: how many frames, their
// mean, 95th percentile and longest, in milliseconds.

#include <string>
#include <vector>

namespace eng {

class FrameStats {
public:
    struct Summary {
        int frames = 0;
        double meanMs = 0.0;
        double p95Ms = 0.0;
        double maxMs = 0.0;
    };

    void record(double ms) { m_times.push_back(ms); }
    // The summary of the frames since the previous take (all zero without any), then starts over.
    Summary take();
    // The summary as a JSON object {frames, meanMs, p95Ms, maxMs}.
    static std::string toJson(const Summary& summary);

private:
    std::vector<double> m_times;
};

}  // namespace eng
