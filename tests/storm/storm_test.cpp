#include "storm/storm.h"

#include <algorithm>

namespace quillane::app {
namespace {

constexpr int EVENTS_PER_SEED = 2500;

/// It goes on past its last seed until it has been everywhere, so that no change of a screen makes the seeds too few.
TEST(Storm, ReachesEverythingAndBreaksNothing) {
    constexpr int MOST_EXTRA_SEEDS = 40;
    const int first = soakSetting("QUILLANE_SEED", 1), count = soakSetting("QUILLANE_SEEDS", 1);
    const bool isTraced = soakSetting("QUILLANE_TRACE", 0) != 0;
    Storm::Visits visits;
    const auto hasBeenEverywhere = [&visits] {
        return std::all_of(visits.begin(), visits.end(), [](const auto& place) { return place.second > 0; });
    };

    int done = 0;
    for (; done < count || (!isTraced && !hasBeenEverywhere() && done < count + MOST_EXTRA_SEEDS); ++done) {
        // Beforehand, because a crash or a hang leaves no chance to.
        std::printf("Storm with QUILLANE_SEED=%d\n", first + done);
        std::fflush(stdout);
        Storm storm(first + done, visits);
        storm.isTraced = isTraced;
        EXPECT_NO_THROW(storm.blow(EVENTS_PER_SEED))
            << "QUILLANE_SEED=" << first + done << " QUILLANE_TRACE=1 shows how";
    }

    std::printf("%8d events\n", done * EVENTS_PER_SEED);
    for (const auto& [place, times] : visits) std::printf("%8d %s\n", times, std::string(place).c_str());
    EXPECT_TRUE(isTraced || hasBeenEverywhere());
}

} // namespace
} // namespace quillane::app
