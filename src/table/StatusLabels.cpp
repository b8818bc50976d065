/*
 * Turns clock and battery readings into label values, and counts frame time down to tell the
 * caller which label to refresh.
 */
#include "table/StatusLabels.h"

#include <algorithm>
#include <cstdio>

namespace koikoi::table {

int GetBatteryLevel(float fraction) { return std::clamp(static_cast<int>(fraction * 100.0f), 0, 100); }

int batteryWidgetLevel(int percent) {
    if (percent >= 80) return 4;
    if (percent >= 60) return 3;
    if (percent >= 40) return 2;
    if (percent >= 20) return 1;
    return 0;
}

std::string clockText(int hour, int minute) {
    char buffer[16];
    std::snprintf(buffer, sizeof buffer, "%02d:%02d", hour, minute);
    return buffer;
}

void StatusTimers::step(float dt, bool& batteryDue, bool& clockDue) {
    timerBattery -= dt;
    batteryDue = timerBattery <= 0;
    // Restarts from the full 60, so the overshoot of a late frame is dropped, not carried over.
    if (batteryDue) timerBattery = 60;
    timerTime -= dt;
    clockDue = timerTime <= 0;
    if (clockDue) timerTime = 1;
}

}  // namespace koikoi::table
