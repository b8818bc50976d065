// Input, resources, the animator and the audio players.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "../support/fake_backend.h"
#include "base/Log.h"
#include "engine/Animator.h"
#include "engine/AudioPlayer.h"
#include "engine/Clock.h"
#include "engine/Input.h"
#include "engine/Node.h"
#include "engine/Resources.h"
#include "engine/Scheduler.h"
#include "engine/Timeline.h"
#include "engine/Tween.h"

namespace koikoi::engine {
namespace {

using test::pointerEvent;

TEST(Input, EveryPhaseChangeIsSeenForAFrame) {
    using P = PointerPhase;
    using T = TouchPhase;
    struct Frame {
        std::vector<PlatformEvent> events;
        std::optional<T> phase;  // what the game sees this frame
        float x;
    };
    // The rows are consecutive frames of one Input, so each depends on those before it and their
    // order matters. A press and release that arrive together are spread over two frames, so a
    // quick tap still shows both Began and Ended. Several moves in one frame merge into the last
    // position, here x = 3.
    const Frame frames[] = {
        {{}, std::nullopt, 0},
        {{pointerEvent(P::Moved, 5, 5)}, std::nullopt, 0},  // hovering mouse: no touch
        {{pointerEvent(P::Began, 10, 20), pointerEvent(P::Ended, 11, 21)}, T::Began, 10},
        {{}, T::Ended, 11},  // the release waited a frame
        {{}, std::nullopt, 0},
        {{pointerEvent(P::Began, 1, 1)}, T::Began, 1},
        {{}, T::Stationary, 1},
        {{pointerEvent(P::Moved, 2, 2), pointerEvent(P::Moved, 3, 3)}, T::Moved, 3},
        {{pointerEvent(P::Began, 9, 9)}, T::Stationary, 3},  // a second finger is ignored
        {{pointerEvent(P::Cancelled, 4, 4)}, T::Cancelled, 4},
    };
    Input input;
    int n = 0;
    for (const Frame& f : frames) {
        // Frames without events must be fed too: that call turns Began into Stationary, delivers a
        // release that was held back and clears a touch that has ended.
        input.feed(f.events);
        SCOPED_TRACE(n++);
        ASSERT_EQ(f.phase.has_value(), input.touch().has_value());
        if (!f.phase) continue;
        EXPECT_EQ(*f.phase, input.touch()->phase);
        EXPECT_EQ(f.x, input.touch()->position.x);
    }
}

TEST(Input, BackQuitAndWheelLastOneFrame) {
    Input input;
    PlatformEvent back;
    back.kind = PlatformEvent::Kind::Back;
    // The wheel travels on a pointer move. With no press before it, the move scrolls without
    // starting a touch.
    PlatformEvent wheel = pointerEvent(PointerPhase::Moved, 3, 4);
    wheel.wheel = 2;
    input.feed({back, wheel});
    EXPECT_TRUE(input.backPressed());
    EXPECT_EQ(2.0f, input.wheel());
    EXPECT_FALSE(input.touch().has_value());
    // An empty feed ends the frame, which resets both the back press and the wheel amount.
    input.feed({});
    EXPECT_FALSE(input.backPressed());
    EXPECT_EQ(0.0f, input.wheel());
}

// A folder of this process alone: other build trees run these tests at the same time.
std::filesystem::path scratchFolder(const std::string& name) {
    return std::filesystem::temp_directory_path() /
           ("koikoi_res_" + std::to_string(::getpid()) + "_" + name);
}

struct ResourcesTest : ::testing::Test {
    // Naming the folder after the running test keeps tests of one process apart. It must be
    // declared before resources, which is given this path, as must the renderer and the audio.
    std::filesystem::path root =
        scratchFolder(::testing::UnitTest::GetInstance()->current_test_info()->name());
    test::FakeRenderer renderer;
    test::FakeAudio audio;
    Resources resources{renderer, audio, root.string()};

    // The sound folder is made here because writing a file does not create its parent folders. The
    // Resources object already exists by now, so files have to be found when they are asked for,
    // not when it is constructed.
    void SetUp() override { std::filesystem::create_directories(root / "sound"); }
    void TearDown() override { std::filesystem::remove_all(root); }
    void write(const std::string& path, const std::string& content) {
        // The temporary stream closes at the end of this statement, so the content is on disk
        // before a test looks it up. Binary mode keeps the line ends as given.
        std::ofstream(root / path, std::ios::binary) << content;
    }
};

TEST_F(ResourcesTest, FindsFilesByPathWithTheirExtensions) {
    write("Japanese", "key=値\n");
    write("English.txt", "key=value\n");
    write("sound/btn.wav", "RIFF");
    write("cards.png", "png");
    EXPECT_EQ("key=値\n", resources.text("Japanese").value_or(""));
    EXPECT_EQ("key=value\n", resources.text("English").value_or(""));
    const AudioClip& clip = resources.audioClip("sound/btn");
    EXPECT_NE(0u, clip.id);
    // The same address comes back on the second request, so a clip is kept after its first lookup
    // and callers share it.
    EXPECT_EQ(&clip, &resources.audioClip("sound/btn"));
    EXPECT_NE(0u, resources.texture("cards").id);
    EXPECT_EQ(1u, renderer.loads.size());
    resources.texture("cards");
    EXPECT_EQ(1u, renderer.loads.size()) << "a picture is loaded once";
}

TEST_F(ResourcesTest, AMissingResourceIsLoggedOnceAndYieldsNothing) {
    base::LogCapture log;
    for (int i = 0; i < 3; ++i) {
        EXPECT_FALSE(resources.text("Klingon").has_value());
        EXPECT_EQ(0u, resources.texture("nothing/here").id);
        EXPECT_EQ(0u, resources.audioClip("sound/none").id);
    }
    Node parent("parent");
    // A missing template still yields a usable node, named after the last part of the path and
    // without children, so callers get a valid reference in either case.
    Node& empty = resources.instantiate("Prefabs/Missing", parent);
    EXPECT_EQ("Missing", empty.name());
    EXPECT_TRUE(empty.children().empty());
    std::string text = log.text();
    int lines = 0;
    // Stepping one character past each match lets the next search find the following one instead
    // of the same one again.
    for (std::size_t at = 0; (at = text.find("resource missing", at)) != std::string::npos; ++at)
        ++lines;
    // Nine lookups in the loop leave three lines, one for each name, and the missing template adds
    // the fourth.
    EXPECT_EQ(4, lines) << text;
    EXPECT_TRUE(log.contains("Klingon"));
    EXPECT_TRUE(log.contains("Prefabs/Missing"));
}

TEST_F(ResourcesTest, TemplatesBuildAFreshTreeEachTime) {
    int built = 0;
    // The builder runs once for each instantiate call and hands over a whole tree, which is then
    // placed under the given parent. The local root hides the fixture's folder path of the same
    // name.
    resources.registerTemplate("Prefabs/gainBack", [&] {
        ++built;
        auto root = std::make_unique<Node>("gainBack");
        root->createChild("text");
        return root;
    });
    Node parent("parent");
    Node& a = resources.instantiate("Prefabs/gainBack", parent);
    Node& b = resources.instantiate("Prefabs/gainBack", parent);
    EXPECT_NE(&a, &b);
    EXPECT_EQ(2, built);
    EXPECT_EQ(&parent, a.parent());
    EXPECT_NE(nullptr, b.find("text"));
    EXPECT_TRUE(resources.hasTemplate("Prefabs/gainBack"));
}

TEST(ResourcesSilent, WithoutASoundDeviceClipsAreQuietNotMissing) {
    const auto root = scratchFolder("silent");
    std::filesystem::create_directories(root / "sound");
    std::ofstream(root / "sound" / "btn.wav") << "RIFF";
    test::FakeRenderer renderer;
    // The fake is told to act as if there were no sound device. The file does exist, so the clip
    // gets id 0, which players skip, and the log must not call it missing.
    test::FakeAudio audio(false);
    Resources resources{renderer, audio, root.string()};
    base::LogCapture log;
    EXPECT_EQ(0u, resources.audioClip("sound/btn").id);
    EXPECT_FALSE(log.contains("missing"));
    std::filesystem::remove_all(root);
}

// The order of the members matters: the scheduler and the tweens use the clock, and the animator
// needs both its node and the tweens.
struct AnimatorTest : ::testing::Test {
    Clock clock;
    Scheduler scheduler{clock};
    Tweens tweens{clock};
    Node glow{"glow"};
    Animator& anim = glow.addAnimator(tweens);

    void SetUp() override {
        // A clip is a function that starts tweens on its node. Setting the scale to 1 first is
        // what makes a replay begin at the first frame and not at the size reached so far.
        anim.addClip("pulse", [](Node& self, Tweens& t) {
            self.localScale = {1, 1, 1};
            t.scale(self, 2, 1).ease(Ease::Linear).loops(kEndless, LoopType::Yoyo);
        });
        anim.addClip("show", [this](Node& self, Tweens& t) {
            t.moveLocal(self, {0, 1, 0}, 0.5).onComplete([this] { ended.push_back("show"); });
        });
        anim.addTrigger("isShow", "show");
    }
    void run(double seconds) {
        // Time advances in steps of 0.1 s. The added 0.5 rounds to the nearest count, so 0.2 s
        // gives 2 steps even if the product falls slightly below 2.
        for (int i = 0; i < static_cast<int>(seconds * 10 + 0.5); ++i)
            advanceTime(clock, scheduler, tweens, 0.1);
    }
    std::vector<std::string> ended;
};

TEST_F(AnimatorTest, PlayRestartsAClipFromItsFirstFrame) {
    EXPECT_TRUE(anim.play("pulse"));
    run(0.5);
    EXPECT_NEAR(1.5f, glow.localScale.x, 1e-4);
    EXPECT_TRUE(anim.play("pulse"));
    run(0.2);
    // Restarted at 1 and run for 0.2 s of a one-second linear growth, the scale is 1.2. Had the
    // first run simply continued, it would be 1.7.
    EXPECT_NEAR(1.2f, glow.localScale.x, 1e-4);
    EXPECT_EQ("pulse", anim.current());
}

TEST_F(AnimatorTest, TriggersPlayTheirClipAndEndEventsFire) {
    Tween other = tweens.rotate(glow, {0, 0, 90}, 10);  // not the animator's
    anim.play("pulse");
    // Starting a clip by trigger stops the tweens of the clip before it, but not tweens that other
    // code started on the same node. The rotation lasts 10 s, so it must still be active after the
    // one second run below.
    EXPECT_TRUE(anim.setTrigger("isShow"));  // stops the pulse, not the rotation
    run(1);
    EXPECT_EQ((std::vector<std::string>{"show"}), ended);
    EXPECT_EQ(1.0f, glow.localPosition.y);
    EXPECT_TRUE(other.active());
    EXPECT_NEAR(1.0f, glow.localScale.x, 0.21f);  // frozen where the pulse stopped
}

TEST_F(AnimatorTest, UnknownNamesAndADisabledAnimatorChangeNothing) {
    base::LogCapture log;
    EXPECT_FALSE(anim.play("nope"));
    EXPECT_FALSE(anim.play("nope"));
    EXPECT_FALSE(anim.setTrigger("isHide"));
    EXPECT_EQ(2, std::count(log.text().begin(), log.text().end(), '\n'));
    anim.play("pulse");
    anim.setEnabled(false);
    // Disabling the animator ends even an endless clip at once, and until it is enabled again play
    // refuses clips that it knows.
    EXPECT_EQ(0u, tweens.activeCount());
    EXPECT_FALSE(anim.play("show"));
    // One second is longer than the half second that show takes, so an empty list proves the
    // refused clip never ran.
    run(1);
    EXPECT_TRUE(ended.empty());
}

TEST(MusicPlayer, PauseAndResumeContinueAndPlayRestarts) {
    test::FakeAudio audio;
    MusicPlayer music(audio);
    const AudioClip title{"sound/bgm_first", 1}, game{"sound/bgm_game", 2};
    music.resume();  // nothing to resume
    EXPECT_FALSE(music.isPlaying());
    music.play(title);
    music.pause();
    music.pause();  // already paused
    music.resume();
    EXPECT_EQ(title, *music.clip());
    music.play(game);
    music.setEnabled(false);
    music.resume();
    EXPECT_FALSE(music.isPlaying());
    // The second pause and both resumes that find nothing to do leave no entry. Starting another
    // clip while one plays pauses the old one first, which gives the "pause" before "music 2". The
    // last "pause" comes from switching the player off, after which resume has no effect.
    EXPECT_EQ((std::vector<std::string>{"music 1", "pause", "resume", "pause", "music 2", "pause"}),
              audio.log);
}

TEST(EffectPlayer, EffectsOverlapAndSilentClipsAreSkipped) {
    test::FakeAudio audio;
    EffectPlayer effects(audio);
    effects.playOneShot({"sound/btn", 3});
    effects.playOneShot({"sound/btn", 3});
    // Id 0 marks a clip without sound, so nothing reaches the audio device. The two equal calls
    // above it each give an entry, as repeats are not merged.
    effects.playOneShot({"sound/none", 0});
    effects.setEnabled(false);
    effects.playOneShot({"sound/btn", 3});
    EXPECT_EQ((std::vector<std::string>{"effect 3", "effect 3"}), audio.log);
}

}  // namespace
}  // namespace koikoi::engine
