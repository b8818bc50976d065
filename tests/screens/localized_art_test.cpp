// The art in the player's language, on the real table screen: the round's
// result words, the count banners with their unit, the koi-koi banner and the
// yaku words Chinese writes otherwise show the language's own picture, and no
// caption repeats what such art already says.
#include <gtest/gtest.h>

#include <string>

#include "art/Pictures.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "screens/table_app_fixture.h"
#include "table/AnnouncementKinds.h"
#include "table/ScoreView.h"

namespace koikoi::screens {
namespace {

using table::Anim;

struct Case {
    const char* language;
    const char* win;          // the first half of the won round's words
    const char* lose;         // … and of the lost round's
    const char* plainsBanner;
    const char* unit;
    const char* koiKoi;
    const char* moonSecondWord;  // 見 or 见 of 月見酒
    const char* moonCaption;     // the words under the moon viewing art
};

const Case kCases[] = {
    {"en", "Anim/win1.en", "Anim/lose1.en", "Anim/skinGet.en", "Anim/digitUnit.en",
     "Anim/koikoi.en", "Anim/yueJianJiu2", "Moon Viewing"},
    {"zh-CN", "Anim/win1.zhs", "Anim/lose1.zhs", "Anim/skinGet.zhs", "Anim/digitUnit.zhs",
     "Anim/koikoi.zhs", "Anim/yueJianJiu2.zhs", ""},
    // Traditional Chinese writes 勝利 and 月見酒 as the Japanese art does.
    {"zh-TW", "Anim/win1", "Anim/lose1.zht", "Anim/skinGet.zht", "Anim/digitUnit.zht",
     "Anim/koikoi.zht", "Anim/yueJianJiu2", ""},
    {"ja", "Anim/win1", "Anim/lose1", "Anim/skinGet", "Anim/digitUnit", "Anim/koikoi",
     "Anim/yueJianJiu2", ""},
};

TEST(LocalizedArt, TheTableLettersThePlayersLanguage) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.language);
        TableApp app(720, 1600, c.language);
        app.enterTable();
        play::MainScene& scene = app.table->scene();
        table::Announcements& a = scene.announcements();
        const engine::Label& caption = scene.view().textCaption();
        auto shows = [&app](const engine::Node* node, const char* picture) {
            ASSERT_TRUE(node && node->sprite());
            EXPECT_EQ(node->sprite()->texture,
                      app.engine.resources().texture(art::file(picture)).id)
                << "should show " << picture;
        };
        const table::ScoreView& score = app.table->game().score();
        shows(&score.win1(), c.win);
        shows(&score.lose1(), c.lose);

        a.spriteText().setNumber(12);  // as the turn flow does before a count
        a.PlayAnim(static_cast<int>(Anim::skinGet));
        app.seconds(0.9);
        shows(a.object("Prefabs/Anim/skinGet"), c.plainsBanner);
        shows(&a.spriteText().spriteUnit(), c.unit);
        EXPECT_FALSE(caption.color.a > 0.01f) << "the banner names the kind: " << caption.text();
        app.seconds(1.5);
        // The number with its unit, however wide, has left the screen.
        const table::TableLayout& l = scene.layout();
        const engine::Node& number = a.spriteText().node();
        const engine::Node& unit = a.spriteText().spriteUnit();
        const float unitRight =
            number.localPosition.x +
            (unit.localPosition.x + unit.sprite()->size.x / 2) * number.localScale.x;
        EXPECT_LT(l.worldToScreen({unitRight, number.localPosition.y, number.localPosition.z}).x,
                  0.0f);

        a.PlayAnim(static_cast<int>(Anim::yueJianJiu));
        app.seconds(0.9);
        shows(a.object("Prefabs/Anim/yueJianJiu2"), c.moonSecondWord);
        EXPECT_EQ(caption.color.a > 0.99f ? caption.text() : std::string(), c.moonCaption);
        app.seconds(2.5);

        a.playKoiKoi(0);
        app.seconds(0.5);
        shows(a.object("Prefabs/koikoi"), c.koiKoi);
    }
}

}  // namespace
}  // namespace koikoi::screens
