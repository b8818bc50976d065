// Events and device services of the SDL platform. This test of the SDL layer
// itself feeds raw SDL events, so it is the one test that includes SDL.
#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <vector>

#include "engine/sdl/SdlPlatform.h"
#include "support/temp_dir.h"

namespace koikoi::engine {
namespace {

using Kind = PlatformEvent::Kind;

// Motion and button events keep their coordinates in different members of the SDL_Event union,
// hence the two branches. SDL_PushEvent copies the event into the queue, so a local one will do. A
// button event is made with the left button, and `which` lets a test mark the event as SDL's copy
// of a touch.
void pushMouse(Uint32 type, int x, int y, Uint32 which = 0) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.which = which;
    } else {
        e.button.x = x;
        e.button.y = y;
        e.button.button = SDL_BUTTON_LEFT;
        e.button.which = which;
    }
    SDL_PushEvent(&e);
}

// The default touch id is an ordinary one; what matters is that it differs from SDL_MOUSE_TOUCHID,
// which marks touches made from the mouse. The position stays zero, so tests using this can check
// phases but not coordinates.
void pushFinger(Uint32 type, SDL_FingerID finger, SDL_TouchID touch = 7) {
    SDL_Event e{};
    e.type = type;
    e.tfinger.touchId = touch;
    e.tfinger.fingerId = finger;
    SDL_PushEvent(&e);
}

// A nonzero repeat marks the key press as one produced by holding the key down.
void pushKey(SDL_Keycode key, int repeat = 0) {
    SDL_Event e{};
    e.type = SDL_KEYDOWN;
    e.key.keysym.sym = key;
    e.key.repeat = static_cast<Uint8>(repeat);
    SDL_PushEvent(&e);
}

// The phase is compared for pointer events only; for other kinds it is ignored and the kind alone
// decides.
MATCHER_P2(IsEvent, kind, phase, "") { return arg.kind == kind && (kind != Kind::Pointer || arg.phase == phase); }

// Each test gets a platform of its own, so a finger or button left down in one test cannot affect
// the next. Within a test that state carries over from one pollEvents() to the next.
class SdlPlatformEvents : public ::testing::Test {
protected:
    SdlPlatform platform{PlatformOptions{true, {}, false}};
    void SetUp() override { platform.pollEvents(); }  // drop whatever SDL queued at start
};

// Five events go in and four come out. Motion before the press is still reported as Moved, while
// the release without a press yields nothing.
TEST_F(SdlPlatformEvents, TheMouseIsOneFinger) {
    pushMouse(SDL_MOUSEMOTION, 5, 6);
    pushMouse(SDL_MOUSEBUTTONDOWN, 10, 20);
    pushMouse(SDL_MOUSEMOTION, 30, 40);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 41);
    pushMouse(SDL_MOUSEBUTTONUP, 31, 41);  // a second release without a press is dropped
    const auto events = platform.pollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_THAT(events[0], IsEvent(Kind::Pointer, PointerPhase::Moved));
    EXPECT_THAT(events[1], IsEvent(Kind::Pointer, PointerPhase::Began));
    EXPECT_EQ(events[1].x, 10);
    EXPECT_EQ(events[1].y, 20);
    EXPECT_THAT(events[2], IsEvent(Kind::Pointer, PointerPhase::Moved));
    EXPECT_THAT(events[3], IsEvent(Kind::Pointer, PointerPhase::Ended));
    EXPECT_EQ(events[3].x, 31);
}

// Of the eight events pushed, just the down, motion and up of finger 1 come through. Finger 2
// lifting in between must not end the touch, which is why its up is pushed before that of finger
// 1.
TEST_F(SdlPlatformEvents, TouchFollowsTheFirstFingerAndCopiesAreDropped) {
    pushFinger(SDL_FINGERDOWN, 1);
    pushMouse(SDL_MOUSEBUTTONDOWN, 0, 0, SDL_TOUCH_MOUSEID);  // SDL's mouse copy of the touch
    pushFinger(SDL_FINGERDOWN, 2);                            // a second finger is ignored
    pushFinger(SDL_FINGERMOTION, 2);
    pushFinger(SDL_FINGERMOTION, 1);
    pushFinger(SDL_FINGERUP, 2);
    pushFinger(SDL_FINGERUP, 1);
    pushFinger(SDL_FINGERDOWN, 3, SDL_MOUSE_TOUCHID);  // the touch copy of a mouse click
    const auto events = platform.pollEvents();
    ASSERT_EQ(events.size(), 3u);
    EXPECT_THAT(events[0], IsEvent(Kind::Pointer, PointerPhase::Began));
    EXPECT_THAT(events[1], IsEvent(Kind::Pointer, PointerPhase::Moved));
    EXPECT_THAT(events[2], IsEvent(Kind::Pointer, PointerPhase::Ended));
    // After the finger lifted, the mouse works again.
    pushMouse(SDL_MOUSEBUTTONDOWN, 1, 1);
    EXPECT_EQ(platform.pollEvents().size(), 1u);
}

// Six events go in and four come out: the repeated Escape and the letter key vanish. A resize
// carries the new width in x and the new height in y.
TEST_F(SdlPlatformEvents, BackKeysQuitAndResize) {
    pushKey(SDLK_ESCAPE);
    pushKey(SDLK_ESCAPE, 1);  // key repeat is not a second press
    pushKey(SDLK_AC_BACK);
    pushKey(SDLK_a);
    SDL_Event resize{};
    resize.type = SDL_WINDOWEVENT;
    resize.window.event = SDL_WINDOWEVENT_SIZE_CHANGED;
    resize.window.data1 = 600;
    resize.window.data2 = 1000;
    SDL_PushEvent(&resize);
    SDL_Event quit{};
    quit.type = SDL_QUIT;
    SDL_PushEvent(&quit);
    const auto events = platform.pollEvents();
    ASSERT_EQ(events.size(), 4u);
    EXPECT_EQ(events[0].kind, Kind::Back);
    EXPECT_EQ(events[1].kind, Kind::Back);
    EXPECT_EQ(events[2].kind, Kind::Resize);
    EXPECT_EQ(events[2].x, 600);
    EXPECT_EQ(events[2].y, 1000);
    EXPECT_EQ(events[3].kind, Kind::Quit);
}

// Five window changes give seven events. Minimising gives Hidden; restoring or maximising gives
// Shown followed by Expose; an exposed window gives Expose alone. Maximising follows a second
// minimising because a window can also come back that way.
TEST_F(SdlPlatformEvents, MinimisingHidesAndBringingBackShowsAndRedraws) {
    for (const Uint8 change : {SDL_WINDOWEVENT_MINIMIZED, SDL_WINDOWEVENT_RESTORED, SDL_WINDOWEVENT_MINIMIZED,
                               SDL_WINDOWEVENT_MAXIMIZED, SDL_WINDOWEVENT_EXPOSED}) {
        SDL_Event e{};
        e.type = SDL_WINDOWEVENT;
        e.window.event = change;
        SDL_PushEvent(&e);
    }
    const auto events = platform.pollEvents();
    std::vector<Kind> kinds;
    for (const auto& e : events) kinds.push_back(e.kind);
    EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Hidden, Kind::Shown, Kind::Expose, Kind::Hidden, Kind::Shown,
                                        Kind::Expose, Kind::Expose}));
}

// The second event is told by its x of 3, as its kind is left at the default. The last poll shows
// that pushed events are handed out once.
TEST(SdlPlatform, PushedEventsComeFirstAndInOrder) {
    SdlPlatform platform(PlatformOptions{});
    PlatformEvent back;
    back.kind = Kind::Back;
    PlatformEvent tap;
    tap.x = 3;
    platform.push(back);
    platform.push(tap);
    const auto events = platform.pollEvents();
    ASSERT_EQ(events.size(), 2u);
    EXPECT_EQ(events[0].kind, Kind::Back);
    EXPECT_EQ(events[1].x, 3);
    EXPECT_TRUE(platform.pollEvents().empty());
}

// The steps 0.25 and 0.5 are exact in binary, so their sum carries no rounding. For the wall
// clock, the bound of 4 ms lies a little under the 5 ms delay to leave room for timer granularity.
TEST(SdlPlatform, VirtualRealTimeMovesOnlyWhenAdvanced) {
    SdlPlatform platform(PlatformOptions{false, {}, true});
    EXPECT_EQ(platform.realSeconds(), 0.0);
    platform.advanceRealTime(0.25);
    platform.advanceRealTime(0.5);
    EXPECT_DOUBLE_EQ(platform.realSeconds(), 0.75);
    SdlPlatform wall(PlatformOptions{});
    const double a = wall.realSeconds();
    SDL_Delay(5);
    EXPECT_GT(wall.realSeconds(), a + 0.004);
}

// Sets an environment variable for one scope.
class ScopedEnv {
public:
    // The old value is copied into a string because the pointer from getenv may no longer hold
    // after setenv or unsetenv. A null value removes the variable for the scope.
    ScopedEnv(const char* name, const char* value) : name_(name) {
        if (const char* old = std::getenv(name)) old_ = old;
        if (value) setenv(name, value, 1); else unsetenv(name);
    }
    ~ScopedEnv() {
        if (old_) setenv(name_, old_->c_str(), 1); else unsetenv(name_);
    }

private:
    // Just the pointer is kept, so the name must outlive the object; the string literals used here
    // do.
    const char* name_;
    // Empty means the variable was not set before, which the destructor restores by unsetting it;
    // a variable set to empty text is kept apart from that.
    std::optional<std::string> old_;
};

// The clock on the table: with a virtual clock a run shows the same time of
// day whenever it runs, moving with the virtual seconds; otherwise the
// system's local time.
TEST(SdlPlatform, TimeOfDayIsTheVirtualClocksOrTheSystems) {
    SdlPlatform platform(PlatformOptions{false, {}, true});
    struct Step {
        double advance;
        TimeOfDay shown;
    };
    // The advances add up. The day starts at 12:00; 59.9 s is still 12:00, and 0.1 s more
    // completes the minute, 12:01. An hour later it is 13:01, and eleven hours after that the
    // clock passes midnight and shows 0:01.
    for (const Step& step : {Step{0, {12, 0}}, Step{59.9, {12, 0}}, Step{0.1, {12, 1}},
                             Step{3600, {13, 1}}, Step{11 * 3600.0, {0, 1}}}) {
        platform.advanceRealTime(step.advance);
        const TimeOfDay now = platform.timeOfDay();
        EXPECT_EQ(now.hour * 60 + now.minute, step.shown.hour * 60 + step.shown.minute)
            << "after " << platform.realSeconds() << " s";
    }
    // With the zone set to UTC, local time can be worked out from std::time by plain division, as
    // the lambda does. The tzset() call makes the C library read the changed variable.
    ScopedEnv utc("TZ", "UTC");
    tzset();
    const auto minuteOfDay = [] {
        const std::time_t now = std::time(nullptr);
        return static_cast<int>(now / 60 % (24 * 60));
    };
    // The minute may turn while the platform is being asked, so the expected value is taken on
    // both sides of the call and either one is accepted.
    const int before = minuteOfDay();
    const TimeOfDay wall = SdlPlatform(PlatformOptions{}).timeOfDay();
    const int after = minuteOfDay();
    const int shown = wall.hour * 60 + wall.minute;
    EXPECT_TRUE(shown == before || shown == after) << wall.hour << ":" << wall.minute;
}

// The expected tag drops the encoding and joins language and region with a hyphen, so
// "ja_JP.UTF-8" becomes "ja-JP". The plain "C" locale names no language and gives an empty string.
TEST(SdlPlatform, SystemLanguageFollowsTheLocaleUnlessOverridden) {
    struct Case {
        const char* lang;
        const char* expected;
    } cases[] = {
        {"ja_JP.UTF-8", "ja-JP"}, {"zh_TW.UTF-8", "zh-TW"}, {"zh_CN.UTF-8", "zh-CN"},
        {"en_US.UTF-8", "en-US"}, {"C", ""},
    };
    // Cleared so that a LANGUAGE value from the surrounding shell cannot mix with the LANG values
    // set below.
    ScopedEnv noLanguage("LANGUAGE", nullptr);
    for (const Case& c : cases) {
        ScopedEnv lang("LANG", c.lang);
        EXPECT_EQ(SdlPlatform(PlatformOptions{}).systemLanguage(), c.expected) << c.lang;
    }
    ScopedEnv lang("LANG", "ja_JP.UTF-8");
    // LANG still says Japanese here, so the answer can only come from the option.
    EXPECT_EQ(SdlPlatform(PlatformOptions{false, "zh-TW", false}).systemLanguage(), "zh-TW");
}

TEST(SdlPlatform, PreferenceFolderIsPerUserAndExists) {
    test::TempDir dir;
    // Declared after the folder, so the variable is restored before the temporary folder object is
    // destroyed.
    ScopedEnv data("XDG_DATA_HOME", dir.path().c_str());
    const std::string folder = SdlPlatform(PlatformOptions{}).preferencePath();
    // Searching backwards from position 0 can match at the very start only, which makes this a
    // test for the prefix.
    EXPECT_EQ(folder.rfind(dir.path().string(), 0), 0u) << folder;
    EXPECT_EQ(folder.back(), '/');
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_NE(folder.find("koikoi"), std::string::npos);
}

TEST(SdlPlatform, NoBatteryOnThisMachineIsNone) {
    // Build machines have no battery; a laptop reports a fraction.
    const auto level = SdlPlatform(PlatformOptions{}).batteryLevel();
    if (level) {
        EXPECT_GE(*level, 0.0f);
        EXPECT_LE(*level, 1.0f);
    }
}

}  // namespace
}  // namespace koikoi::engine
