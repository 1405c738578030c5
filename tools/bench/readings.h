// What a probe hands back to the report, and the clocks and the statistics of both.
#pragma once

#include <algorithm>
#include <ctime>
#include <map>
#include <string>
#include <vector>

namespace quillane::bench {

/// Numbers by name. Times are in seconds and sizes in bytes.
using Readings = std::map<std::string, double>;

inline double secondsOn(clockid_t clock) {
    timespec time{};
    clock_gettime(clock, &time);
    return static_cast<double>(time.tv_sec) + static_cast<double>(time.tv_nsec) / 1e9;
}

/// The same in every process.
inline double now() {
    return secondsOn(CLOCK_MONOTONIC);
}

inline double secondsTakenBy(auto&& work, clockid_t clock = CLOCK_MONOTONIC) {
    const double start = secondsOn(clock);
    work();
    return secondsOn(clock) - start;
}

/// Of at least one sample.
inline double median(std::vector<double> samples) {
    std::sort(samples.begin(), samples.end());
    return samples.at(samples.size() / 2);
}

/// The median of each reading over several runs, and as "runs" their number.
inline Readings medians(const std::vector<Readings>& runs) {
    Readings result = runs.at(0);
    for (auto& [name, value] : result) {
        std::vector<double> samples;
        for (const Readings& run : runs) samples.push_back(run.at(name));
        value = median(samples);
    }
    result["runs"] = static_cast<double>(runs.size());
    return result;
}

} // namespace quillane::bench
