#include "Base/ThrottledReporter.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono;
using Reporter = ThrottledReporter<int>;

namespace {

struct ManualClock
{
    Reporter::Clock::time_point at = Reporter::Clock::time_point(hours(1));
    std::function<Reporter::Clock::time_point()> function()
    {
        return [this] { return at; };
    }
};

} // namespace

TEST(ThrottledReporter, PassesTheFirstValueAndThenAtMostOnePerInterval)
{
    struct Case
    {
        std::vector<microseconds> offsets; // from the first offer
        std::vector<int> passed; // indices of the offers passed on
    };
    const std::vector<Case> cases = {
        { { 0ms }, { 0 } },
        { { 0ms, 100ms, 250ms }, { 0, 2 } },
        { { 0ms, 200ms }, { 0 } }, // exactly the interval is dropped
        { { 0ms, 200001us }, { 0, 1 } },
        { { 0ms, 150ms, 300ms, 390ms, 410ms }, { 0, 2 } }, // measured from the last value passed, not offered
        { { 0ms, 10ms, 20ms }, { 0 } }, // nothing is delivered after the offers stop
    };
    for (const Case &c : cases) {
        ManualClock clock;
        const auto start = clock.at;
        std::vector<int> got;
        Reporter reporter([&](int value) { got.push_back(value); }, clock.function());
        for (size_t i = 0; i < c.offsets.size(); ++i) {
            clock.at = start + c.offsets[i];
            reporter.report(int(i));
        }
        EXPECT_EQ(got, c.passed) << "offers: " << c.offsets.size() << ", last at " << c.offsets.back().count();
    }
}

TEST(ThrottledReporter, OfTwoSimultaneousOffersAtMostOnePasses)
{
    for (int round = 0; round < 50; ++round) {
        ManualClock clock; // the clock stands still: both offers come at the same moment
        std::atomic<int> passed = 0;
        Reporter reporter([&](int) { ++passed; }, clock.function());
        std::atomic<bool> go = false;
        auto offer = [&] {
            while (!go) {
            }
            reporter.report(1);
        };
        std::thread first(offer);
        std::thread second(offer);
        go = true;
        first.join();
        second.join();
        ASSERT_EQ(passed.load(), 1);
    }
}
