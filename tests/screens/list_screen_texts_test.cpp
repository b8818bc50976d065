// The statistics, rules and settings screens as a player opens them, in the
// four languages, on a phone, a tall phone, a tablet and a landscape window:
// measured with the real fonts, no text runs off the screen's sides or past
// its rectangle's width, the fixed texts (title, headers) stay on the screen,
// no two texts lie over each other, and the list shows more than a couple of
// rows.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "base/Log.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"
#include "screens/ListScreen.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/SettingScene.h"
#include "screens/table_app_fixture.h"
#include "support/real_fonts.h"
#include "support/screen_box.h"

namespace koikoi::screens {
namespace {

using koikoi::test::Box;
using koikoi::test::overlap;

bool isUnder(const engine::Node& node, const engine::Node& ancestor) {
    for (const engine::Node* n = &node; n; n = n->parent())
        if (n == &ancestor) return true;
    return false;
}

struct Text {
    Box box;
    bool scrolls;        // on the scrolling page
    float oneLine;       // the width the text takes on one line, pixels
    float rectWidth;     // its rectangle's width, pixels
    bool wraps;
};

// The box of a label's letters: its rectangle narrowed to the text's size,
// placed as its alignment places the text.
Text textOf(engine::UiSystem& ui, engine::Label& label, float scale, const engine::Node& page) {
    const engine::PixelRect r = label.node().rect()->screenBounds();
    const engine::TextFit fit = label.fit;
    label.fit = engine::TextFit::Both;
    const float oneLine = ui.preferredSize(label).x * scale;
    label.fit = fit;
    const float height = std::min(ui.preferredSize(label).y * scale, r.h);
    const float width = label.wrap ? std::min(oneLine, r.w) : oneLine;
    const int a = static_cast<int>(label.alignment);
    const float left = a % 3 == 0 ? r.x : a % 3 == 1 ? r.x + (r.w - width) / 2 : r.x + r.w - width;
    const float top = a / 3 == 0 ? r.y : a / 3 == 1 ? r.y + (r.h - height) / 2 : r.y + r.h - height;
    return {{left, top, left + width, top + height, label.text()},
            isUnder(label.node(), page),
            oneLine,
            r.w,
            label.wrap};
}

void collectTexts(engine::UiSystem& ui, engine::Node& node, float scale, const engine::Node& page,
                  std::vector<Text>& out) {
    if (!node.activeInHierarchy()) return;
    if (engine::Label* l = node.label(); l && !l->text().empty() && l->color.a > 0.01f)
        out.push_back(textOf(ui, *l, scale, page));
    for (const auto& child : node.children()) collectTexts(ui, *child, scale, page, out);
}

TEST(ListScreenTexts, NoTextLeavesTheScreenOrLiesOverAnotherInEveryLanguageAndShape) {
    base::LogCapture quiet;
    const std::unique_ptr<engine::SdlRenderer> fonts = koikoi::test::realFonts();
    ASSERT_TRUE(fonts);
    for (const char* language : {"en", "ja", "zh-CN", "zh-TW"})
        for (const auto& [width, height] :
             {std::pair{720, 1600}, std::pair{1080, 1920}, std::pair{1536, 2048}, std::pair{1600, 1000}})
            for (const int scene : {ScreenHost::kSettingScene, ScreenHost::kRuleScene, ScreenHost::kRecordScene}) {
                SCOPED_TRACE(std::string(language) + " " + std::to_string(width) + "x" + std::to_string(height) +
                             " screen " + std::to_string(scene));
                TableApp app(width, height, language, fonts.get());
                app.camera.openDirectly(scene);
                app.seconds(1.0);
                ListScreen* screen = scene == ScreenHost::kSettingScene ? static_cast<ListScreen*>(app.camera.settingScene())
                                     : scene == ScreenHost::kRuleScene  ? static_cast<ListScreen*>(app.camera.ruleScene())
                                                                        : static_cast<ListScreen*>(app.camera.recordScene());
                ASSERT_NE(screen, nullptr);
                engine::Node& canvas = screen->canvasNode();
                const float scale = canvas.canvas()->scale();
                std::vector<Text> texts;
                collectTexts(app.engine.ui(), canvas, scale, *screen->scrollContent, texts);
                ASSERT_GT(texts.size(), 3u);

                const engine::PixelRect view = screen->scrollView->rect()->screenBounds();
                // The list shows more than a couple of rows: its view is at
                // least half the screen's height (a landscape window too).
                EXPECT_GE(view.h, static_cast<float>(height) / 2);
                for (size_t i = 0; i < texts.size(); ++i) {
                    const Text& t = texts[i];
                    EXPECT_GE(t.box.left, -0.5f) << t.box;
                    EXPECT_LE(t.box.right, static_cast<float>(width) + 0.5f) << t.box;
                    if (!t.wraps) {
                        EXPECT_LE(t.oneLine, t.rectWidth + 1.0f) << t.box << " is wider than its place";
                    }
                    if (!t.scrolls) {
                        EXPECT_GE(t.box.top, -0.5f) << t.box;
                        EXPECT_LE(t.box.bottom, static_cast<float>(height) + 0.5f) << t.box;
                    }
                    for (size_t j = i + 1; j < texts.size(); ++j) {
                        // A fixed text and a page line meet only where the
                        // page scrolls under the bars, which clip it.
                        if (t.scrolls != texts[j].scrolls) continue;
                        EXPECT_FALSE(overlap(t.box, texts[j].box)) << t.box << " lies over " << texts[j].box;
                    }
                }
            }
}

}  // namespace
}  // namespace koikoi::screens
