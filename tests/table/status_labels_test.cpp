#include <gtest/gtest.h>

#include "table/StatusLabels.h"

namespace koikoi::table {
namespace {

TEST(StatusLabels, BatteryAndClockReadings) {
    struct Case {
        float fraction;
        int percent;
        int widget;
    };
    const Case cases[] = {{1.0f, 100, 4}, {0.8f, 80, 4}, {0.79f, 79, 3}, {0.6f, 60, 3}, {0.4f, 40, 2},
                          {0.2f, 20, 1},  {0.19f, 19, 0}, {0.0f, 0, 0},  {1.5f, 100, 4}};
    for (const Case& c : cases) {
        EXPECT_EQ(GetBatteryLevel(c.fraction), c.percent) << c.fraction;
        EXPECT_EQ(batteryWidgetLevel(GetBatteryLevel(c.fraction)), c.widget) << c.fraction;
    }
    EXPECT_EQ(clockText(0, 0), "00:00");
    EXPECT_EQ(clockText(9, 5), "09:05");
    EXPECT_EQ(clockText(23, 59), "23:59");
}

TEST(StatusLabels, ClockEverySecondBatteryEveryMinute) {
    StatusTimers timers;
    int clocks = 0, batteries = 0;
    for (int frame = 0; frame < 60 * 125; ++frame) {  // 125 s at 60 fps
        bool battery = false, clock = false;
        timers.step(1.0f / 60.0f, battery, clock);
        clocks += clock;
        batteries += battery;
    }
    // The timer restarts at 1 s rather than carrying the overshoot, so a
    // refresh may slip by one frame; it is never later than that.
    EXPECT_GE(clocks, 122);
    EXPECT_LE(clocks, 125);
    EXPECT_EQ(batteries, 2);
}

}  // namespace
}  // namespace koikoi::table
