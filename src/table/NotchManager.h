#pragma once
// The strip at the top of the screen that must stay free of the table (a
// camera cut-out). There is one per engine, created on first use through
// Engine::service<NotchManager>(); on the desktop and headless the strip is
// empty. A platform with a cut-out sets its height at start-up.
namespace koikoi::table {

class NotchManager {
public:
    // Pixels at the top edge to keep free.
    float GetSafeInsetTop() const { return safeInsetTop_; }
    void setSafeInsetTop(float pixels) { safeInsetTop_ = pixels > 0 ? pixels : 0; }

private:
    float safeInsetTop_ = 0;
};

}  // namespace koikoi::table
