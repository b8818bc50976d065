#pragma once
// The table's clock and battery labels as data: what they read for a
// device reading, and when they are refreshed (the clock every second, the
// battery every minute).
#include <string>

namespace koikoi::table {

// The battery level in percent for a device reading of 0 … 1 (truncated,
// and kept within 0 … 100). Without a reading the table shows no battery.
int GetBatteryLevel(float fraction);
// The battery symbol's level for a percentage: 4 at 80 or more, 3 from 60,
// 2 from 40, 1 from 20, 0 below.
int batteryWidgetLevel(int percent);
// "09:05": hour and minute with two digits each.
std::string clockText(int hour, int minute);

// Counts down the two refresh timers by frame time.
struct StatusTimers {
    float timerBattery = 60;
    float timerTime = 1;
    // Advances both timers; sets the flags of the labels due now and restarts
    // their timers.
    void step(float dt, bool& batteryDue, bool& clockDue);
};

}  // namespace koikoi::table
