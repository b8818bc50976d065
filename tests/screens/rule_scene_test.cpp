// The rules page as built on the screen: one page per language, every card
// shown, scrolled to the top whenever the screen is shown again.
#include <gtest/gtest.h>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/ui/Image.h"
#include "screens/RuleScene.h"
#include "screens/screens_fixture.h"
#include "screens/StartScene.h"

namespace koikoi::screens::test {
namespace {

// Counts direct children only, by exact name, so a card or text nested one level deeper would be
// missed. The totals below hold only while the page is built flat under the scroll content.
int countNamed(const engine::Node& page, const std::string& name) {
    int n = 0;
    for (const auto& child : page.children()) n += child->name() == name ? 1 : 0;
    return n;
}

TEST(RuleScene, BuildsThePageOfEachLanguageOnce) {
    const struct {
        const char* locale;
        const char* firstTitle;
        bool logsWidth;
    } cases[] = {{"ja", "対戦の流れ", true},
                 {"zh-CN", "游戏流程", true},
                 {"zh-TW", "遊戲流程", true},
                 {"en", "The Game", false},
                 {"de", "The Game", false}};
    // The capture starts before the app so that lines logged while the page is built are caught,
    // and a new one per language keeps one page's log from answering for the next.
    for (const auto& c : cases) {
        base::LogCapture log;
        ScreensApp app(c.locale);
        app.go(*app.camera.startScene().ruleBtn);
        RuleScene& rules = *app.camera.ruleScene();
        ASSERT_TRUE(rules.built()) << c.locale;
        // Compared both ways: the Japanese and Chinese pages must log the line, and the English
        // page must not. "de" has no page of its own and must come out just like "en".
        EXPECT_EQ(log.contains("rect text = "), c.logsWidth) << c.locale;
        engine::Node& page = *rules.scrollContent;
        // 49 cards in the twelve yaku and the 48 of the card list.
        EXPECT_EQ(countNamed(page, "ImageCard"), 49 + 48) << c.locale;
        EXPECT_EQ(countNamed(page, "TextRule"), 5) << c.locale;
        EXPECT_EQ(countNamed(page, "TextCard"), 48) << c.locale;
        // Five nodes share this name, so the check relies on find giving the page's first heading.
        const engine::Node* title = page.find("TextRule");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->label()->text(), c.firstTitle) << c.locale;
        EXPECT_GT(rules.pageHeight(), 10000) << c.locale;
        // Every card picture is a face of the deck.
        for (const auto& child : page.children())
            if (child->name() == "ImageCard") {
                EXPECT_NE(child->image()->picture().find("card/"), std::string::npos);
            }

        // Counted before leaving. A second build on top of the first would raise the number on
        // return.
        const std::size_t built = page.children().size();
        app.go(*rules.btnBack);
        app.go(*app.camera.startScene().ruleBtn);
        EXPECT_EQ(page.children().size(), built) << "the page is never rebuilt";
    }
}

TEST(RuleScene, ReturningShowsThePageFromTheTop) {
    ScreensApp app("en");
    app.go(*app.camera.startScene().ruleBtn);
    RuleScene& rules = *app.camera.ruleScene();
    // Without a scrollable range the position would be 0 throughout and the test would prove
    // nothing.
    ASSERT_GT(rules.scrollRect->range(), 0);
    rules.scrollRect->setPosition(rules.scrollRect->range());
    // The position must survive real frames, which shows the page was truly scrolled before it is
    // left.
    app.frames(2);
    EXPECT_GT(rules.scrollRect->position(), 0);
    app.back();
    // Outlasts the fade out and in. A tap sent earlier would land in the middle of the screen
    // change.
    app.seconds(1.1);
    app.go(*app.camera.startScene().ruleBtn);
    EXPECT_EQ(rules.scrollRect->position(), 0);
}

}  // namespace
}  // namespace koikoi::screens::test
