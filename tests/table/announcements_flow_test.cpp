// Yaku announcements on the table: how long each kind runs, which objects
// it creates and reuses, where the count banners and numbers travel.
#include <gtest/gtest.h>

#include <algorithm>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "play/TableFixture.h"

namespace koikoi::test {
namespace {

using table::Anim;

struct Shows : TableFixture {
    table::Announcements& a() { return scene->announcements(); }
    // Runs an announcement and reports how long its sequence ran.
    double duration(Anim anim) {
        const double start = now();
        // The sequence takes one off this count, so it starts at 1 and callers can check that it
        // came back to 0.
        a().haveCompletingCount = 1;
        a().PlayAnim(static_cast<int>(anim));
        while (a().isRunning(anim) && now() - start < 5.0) frame();
        // The loop gives up after 5 seconds, so a sequence that never ends returns a wrong time
        // and fails its case instead of hanging the run.
        return now() - start;
    }
};

TEST(Announcements, TotalDurationsOfEachForm) {
    struct Case {
        Anim anim;
        double seconds;
    };
    const Case cases[] = {
        {Anim::chiduan, 2.15},    {Anim::qingduan, 2.15},   {Anim::threeLight, 2.15},
        {Anim::fourLight, 2.15}, {Anim::fiveLight, 2.15}, {Anim::rainFourLight, 2.5},
        {Anim::zhuludie, 2.5},    {Anim::huaJianJiu, 2.5},  {Anim::yueJianJiu, 2.5},
        {Anim::pointGet, 1.8},    {Anim::stripGet, 1.8},    {Anim::skinGet, 1.8},
    };
    Shows f;
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.anim));
        // Time is sampled once a frame, so the end may be seen up to a sixtieth of a second off.
        EXPECT_NEAR(f.duration(c.anim), c.seconds, 1.0 / 60 + 1e-6);
        EXPECT_EQ(f.a().haveCompletingCount, 0);
        f.step(0.5);
    }
    // All the cases share one table, so its sound list holds one "score" for each of the twelve
    // calls.
    EXPECT_EQ(std::count(f.sounds.begin(), f.sounds.end(), "score"), 12);
}

TEST(Announcements, WordsComeInOneAfterAnotherAndSharedBackgroundsAreReused) {
    Shows f;
    // Starting from 2 shows that an announcement takes off exactly one, where a reset to zero
    // would also pass from 1.
    f.a().haveCompletingCount = 2;
    f.a().PlayAnim(static_cast<int>(Anim::chiduan));
    f.frame();
    engine::Node* background = f.a().object("Prefabs/Anim/animChiDuan");
    engine::Node* first = f.a().object("Prefabs/Anim/chiDuan1");
    engine::Node* second = f.a().object("Prefabs/Anim/chiDuan2");
    ASSERT_TRUE(background && first && second);
    EXPECT_NEAR(background->localPosition.y, f.scene->layout().centerY, 1e-5f);
    f.step(0.25);  // the first word has begun, the second not yet
    EXPECT_GT(first->sprite()->color.a, 0.0f);
    EXPECT_EQ(second->sprite()->color.a, 0.0f);
    f.step(0.4);
    EXPECT_NEAR(second->sprite()->color.a, 1.0f, 1e-4f);
    EXPECT_EQ(f.a().haveCompletingCount, 2);
    f.step(1.2);  // everything animates out and the count goes down
    // About 1.85 seconds in, the count has dropped although the whole sequence lasts 2.15, so code
    // that waits on the count goes on before the sequence is over.
    EXPECT_EQ(f.a().haveCompletingCount, 1);
    f.step(0.5);
    EXPECT_NEAR(background->sprite()->color.a, 0.0f, 1e-4f);

    f.a().PlayAnim(static_cast<int>(Anim::qingduan));
    f.frame();
    // The blue ribbons take up the very node made for the red ones, still found under the red
    // prefab's name; only their words are objects of their own.
    EXPECT_EQ(f.a().object("Prefabs/Anim/animChiDuan"), background);
    EXPECT_NE(f.a().object("Prefabs/Anim/qinDuan1"), nullptr);
    // Three words stand side by side.
    f.a().PlayAnim(static_cast<int>(Anim::zhuludie));
    f.frame();
    EXPECT_NEAR(f.a().object("Prefabs/Anim/zhuLuDie1")->localPosition.x, -1.53f, 1e-5f);
    EXPECT_NEAR(f.a().object("Prefabs/Anim/zhuLuDie3")->localPosition.x, 1.53f, 1e-5f);
}

TEST(Announcements, CountBannerAndNumberCrossTheTable) {
    Shows f;
    // Half the screen's width in table units, at 100 to the unit: a width of 720 gives 3.6, so the
    // edges lie at -3.6 and 3.6.
    const float half = f.scene->layout().getScreenWidth() / 200;
    f.a().spriteText().setNumber(6);  // the sixth animal completes the animals again
    f.a().haveCompletingCount = 1;
    // Taken before the call, so the stepTo times below count from the start of the announcement
    // and the single frame run in between does not shift them.
    const double start = f.now();
    f.a().PlayAnim(static_cast<int>(Anim::pointGet));
    f.frame();
    engine::Node* banner = f.a().object("Prefabs/Anim/pointGet");
    ASSERT_NE(banner, nullptr);
    engine::Node& number = f.a().spriteText().node();
    EXPECT_EQ(f.a().haveCompletingCount, 0);  // lowered at once
    EXPECT_NEAR(banner->localPosition.y, f.scene->layout().centerY + 1.5f, 1e-5f);
    EXPECT_NEAR(number.localPosition.y, f.scene->layout().centerY - 1.5f, 1e-5f);
    EXPECT_LT(banner->localPosition.x, -half);  // still beyond the left edge
    EXPECT_GT(number.localPosition.x, half);
    // The crossing has three parts: 0.4 seconds in from the edge, a slow second from -0.5 to 0.5
    // for the banner, and 0.4 seconds out. The number mirrors it from the right.
    f.stepTo(start + 0.4);
    EXPECT_NEAR(banner->localPosition.x, -0.5f, 1e-3f);
    EXPECT_NEAR(number.localPosition.x, 0.5f, 1e-3f);
    f.stepTo(start + 1.4);
    EXPECT_NEAR(banner->localPosition.x, 0.5f, 1e-3f);
    EXPECT_NEAR(number.localPosition.x, -0.5f, 1e-3f);
    f.stepTo(start + 1.8);
    // Both end beyond the edge opposite the one they came from: with a half width of 3.6 the
    // banner stops at 9.81 and the number at -6.96.
    EXPECT_NEAR(banner->localPosition.x, half + 6.21f, 1e-3f);
    EXPECT_NEAR(number.localPosition.x, -half - 3.36f, 1e-3f);
    // Textures are compared by id, which relies on the resources giving the same id whenever the
    // same file is asked for.
    const auto digit = [&f](int d) {
        return f.engine.resources().texture(art::file("Anim/digit" + std::to_string(d))).id;
    };
    EXPECT_EQ(f.a().spriteText().spriteOne().sprite()->texture, digit(6));
    EXPECT_FALSE(f.a().spriteText().spriteTen().active());
    EXPECT_NEAR(f.a().spriteText().spriteOne().localPosition.x, -0.78f, 1e-5f);
    // No frame runs after this call, so the digits and their places must change within setNumber
    // itself.
    f.a().spriteText().setNumber(10);
    EXPECT_TRUE(f.a().spriteText().spriteTen().active());
    EXPECT_NEAR(f.a().spriteText().spriteUnit().localPosition.x, 2.07f, 1e-5f);
    EXPECT_EQ(f.a().spriteText().spriteTen().sprite()->texture, digit(1));
    EXPECT_EQ(f.a().spriteText().spriteOne().sprite()->texture, digit(0));
}

TEST(Announcements, KoiKoiBannerAndTheDarkOverlay) {
    // With no other announcement counted, the koi-koi call clears the dark overlay; with one still
    // counted, the overlay keeps its 0.5. Each pass builds a new table so nothing carries over.
    for (int stillRunning : {0, 1}) {
        SCOPED_TRACE(stillRunning);
        Shows f;
        f.scene->view().blackMask().sprite()->color.a = 0.5f;
        f.a().haveCompletingCount = stillRunning;
        f.a().playKoiKoi();
        engine::Node* banner = f.a().object("Prefabs/koikoi");
        ASSERT_NE(banner, nullptr);
        const float half = f.scene->layout().getScreenWidth() / 200;
        // The banner is placed off the right edge by the call itself, before any frame, and it
        // crosses leftwards, against the direction of the count banners.
        EXPECT_NEAR(banner->localPosition.x, half + 5.775f, 1e-4f);
        f.step(1.8);
        EXPECT_NEAR(banner->localPosition.x, -half - 5.775f, 1e-3f);
        EXPECT_NEAR(f.scene->view().blackMask().sprite()->color.a, stillRunning ? 0.5f : 0.0f,
                    1e-4f);
        EXPECT_EQ(f.sounds.back(), "koikoi");
    }
}

TEST(Announcements, AValueOutsideTheKindsOnlyPlaysTheSound) {
    Shows f;
    // Objects are made when first needed, so an unchanged number of children shows that neither
    // value created one; the half second below gives a late creation time to appear.
    const size_t before = f.scene->view().animationPanel().children().size();
    f.a().PlayAnim(12);
    f.a().PlayAnim(-1);
    f.step(0.5);
    EXPECT_EQ(f.scene->view().animationPanel().children().size(), before);
    EXPECT_EQ(std::count(f.sounds.begin(), f.sounds.end(), "score"), 2);
}

}  // namespace
}  // namespace koikoi::test

namespace koikoi::test {
namespace {

// The yaku words are Japanese art: English reads the yaku's name beneath
// it while it shows; Chinese, which writes 三光 as the art does, and
// Japanese read the art alone; the count banners letter the language's word
// (as the table screen sets it), so nothing is written under them; a koi-koi
// call names who called in every language.
TEST(Announcements, WordsUnderTheBannersFollowTheLanguage) {
    const struct {
        const char* language;
        const char* threeLights;
        const char* plains;
        const char* opponentCalls;
    } cases[] = {
        {"English", "Three Lights", "", "Opponent calls Koi-Koi!"},
        {"ChineseSimplified", "", "", "对手叫了来来！"},
        {"ChineseTraditional", "", "", "對手叫了來來！"},
        {"Japanese", "", "", "相手がこいこい！"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.language);
        TableFixture f(1, 720, 1600, c.language);
        table::Announcements& a = f.scene->announcements();
        a.setLanguage(c.language);
        const engine::Label& words = f.scene->view().textCaption();
        for (const auto& [anim, expected] :
             {std::pair{Anim::threeLight, c.threeLights}, std::pair{Anim::skinGet, c.plains}}) {
            a.PlayAnim(static_cast<int>(anim));
            // 0.9 seconds falls inside both kinds, which last 2.15 and 1.8; the further 2.0
            // seconds below reach 2.9, past the end of either.
            f.step(0.9);
            // Words count as shown only when nearly opaque. The label may still hold the text of
            // the announcement before, faded out, and that must read as no words.
            EXPECT_EQ(words.color.a > 0.99f ? words.text() : std::string(), expected);
            f.step(2.0);
            EXPECT_LT(words.color.a, 0.01f) << "the words leave with the banner";
        }
        // The argument is the caller's player index; 1 is the opponent, whom the caption names.
        a.playKoiKoi(1);
        f.step(0.9);
        EXPECT_EQ(words.text(), c.opponentCalls);
        EXPECT_GT(words.color.a, 0.99f);
    }
}

}  // namespace
}  // namespace koikoi::test
