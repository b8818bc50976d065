// Labels measured with the real fonts (Noto CJK through the SDL renderer,
// off screen): every language gets a sensible size, the size in canvas
// units does not depend on the screen, and wrapping adds whole lines.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/sdl/SdlRenderer.h"
#include "ui/ui_fixture.h"

namespace koikoi::engine {
namespace {

std::unique_ptr<SdlRenderer> offscreen(int w, int h) {
    RendererOptions options;
    options.headless = true;
    options.width = w;
    options.height = h;
    return SdlRenderer::create(options);
}

struct Scene {
    explicit Scene(Renderer& renderer) : ui(renderer) {
        canvas = &root.createChild("canvas");
        canvas->addCanvas();
        canvas->addRect();
    }
    Label& label(std::string_view text, float fontSize, TextFit fit, float width = 1000) {
        Node& n = canvas->createChild("label");
        RectTransform& r = n.addRect();
        r.sizeDelta = {width, 10};
        Label& l = n.addLabel();
        l.setText(text);
        l.fontSize = fontSize;
        l.fit = fit;
        return l;
    }
    UiSystem ui;
    Node root;
    Node* canvas = nullptr;
};

struct LanguageCase {
    Script script;
    const char* text;  // four full-width characters, or Latin
    bool fullWidth;
};

const LanguageCase kLanguages[] = {
    {Script::Japanese, "花見で一杯", true},
    {Script::SimplifiedChinese, "赏花饮酒吧", true},
    {Script::TraditionalChinese, "賞花飲酒吧", true},
    {Script::Latin, "Flower viewing", false},
};

TEST(UiRealText, LabelsSizeToTheirTextInEveryLanguage) {
    auto renderer = offscreen(540, 960);
    ASSERT_NE(renderer, nullptr);
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.text);
        Scene scene(*renderer);
        scene.ui.setScript(c.script);
        Label& label = scene.label(c.text, 60, TextFit::Both);
        const Vec2 size = scene.ui.sizeToText(label);
        // One line of a 60-unit font: taller than the font size, well under two of it.
        EXPECT_GT(size.y, 60);
        EXPECT_LT(size.y, 110);
        if (c.fullWidth) {
            // CJK ideographs are one em wide each: five of them about 300 units.
            EXPECT_NEAR(size.x, 300, 12);
        } else {
            EXPECT_GT(size.x, 300);
            EXPECT_LT(size.x, 14 * 60);
        }
    }
}

TEST(UiRealText, CanvasSizeOfTextIsTheSameOnSmallAndLargeScreens) {
    auto small = offscreen(540, 960);
    auto large = offscreen(1242, 2208);
    ASSERT_TRUE(small && large);
    for (const LanguageCase& c : kLanguages) {
        SCOPED_TRACE(c.text);
        Scene a(*small), b(*large);
        a.ui.setScript(c.script);
        b.ui.setScript(c.script);
        const Vec2 sa = a.ui.sizeToText(a.label(c.text, 50, TextFit::Both));
        const Vec2 sb = b.ui.sizeToText(b.label(c.text, 50, TextFit::Both));
        EXPECT_NEAR(sa.x, sb.x, sb.x * 0.04f);
        EXPECT_NEAR(sa.y, sb.y, sb.y * 0.04f);
    }
}

// No text is measured or drawn below 12 points of the screen the output
// stands for: a label asked smaller takes the size of one asked at the floor,
// so a layout that measures it makes room for what the screen shows; one
// asked larger keeps its own size.
TEST(UiRealText, TextsAskedBelowTwelvePointsAreMeasuredAndDrawnAtTwelve) {
    struct Case {
        int width, height;
        float pixelsPerPoint;
        int floor;  // pixels
    } cases[] = {{1080, 2220, 3, 36}, {945, 1943, 2.625f, 32}, {360, 740, 1, 12}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.pixelsPerPoint);
        RendererOptions options;
        options.width = c.width;
        options.height = c.height;
        options.pixelsPerPoint = c.pixelsPerPoint;
        auto renderer = SdlRenderer::create(options);
        ASSERT_NE(renderer, nullptr);
        EXPECT_EQ(renderer->minimumTextPixels(), c.floor);
        // Canvas units are reference pixels: the screen's width over 1242 per unit.
        const float scale = static_cast<float>(c.width) / 1242.0f;
        Scene scene(*renderer);
        scene.ui.setScript(Script::Latin);
        const Vec2 atFloor = scene.ui.sizeToText(scene.label("Easy 12:00", c.floor / scale, TextFit::Both));
        const Vec2 below = scene.ui.sizeToText(scene.label("Easy 12:00", (c.floor - 8) / scale, TextFit::Both));
        const Vec2 above = scene.ui.sizeToText(scene.label("Easy 12:00", (c.floor + 8) / scale, TextFit::Both));
        EXPECT_NEAR(below.x, atFloor.x, 1 / scale);
        EXPECT_NEAR(below.y, atFloor.y, 1 / scale);
        EXPECT_GT(above.y, atFloor.y + 4 / scale);
        // What is drawn is that size too.
        FontRequest small;
        small.script = Script::Latin;
        small.pixelSize = c.floor - 8;
        const TextureInfo drawn = renderer->renderText("Easy 12:00", small);
        EXPECT_EQ(drawn.height, renderer->measureText("Easy 12:00", [&] {
            FontRequest f = small;
            f.pixelSize = c.floor;
            return f;
        }()).height);
        renderer->releaseTexture(drawn.id);
    }
}

TEST(UiRealText, WrappingInsideTheWidthAddsWholeLines) {
    auto renderer = offscreen(1242, 2208);
    ASSERT_NE(renderer, nullptr);
    Scene scene(*renderer);
    scene.ui.setScript(Script::Japanese);
    const float one = scene.ui.sizeToText(scene.label("一二三四五", 50, TextFit::Height, 400)).y;
    // Twenty ideographs at 50 units in a 400-unit width: eight a line, three lines.
    Label& three = scene.label("一二三四五六七八九十一二三四五六七八九十", 50, TextFit::Height, 400);
    const float h = scene.ui.sizeToText(three).y;
    EXPECT_NEAR(h, 3 * one, one * 0.25f);
    EXPECT_FLOAT_EQ(three.node().rect()->width(), 400);
    const float lines = scene.ui.sizeToText(scene.label("上\n中\n下", 50, TextFit::Height, 400)).y;
    EXPECT_NEAR(lines, 3 * one, one * 0.25f);
}

}  // namespace
}  // namespace koikoi::engine

namespace koikoi::engine {
namespace {

// Labels come and go all session long (every round builds new score plates
// and captions with new texts). One that goes gives its text texture back, so
// the renderer's cache stays within its bound instead of keeping every text
// ever shown.
TEST(UiRealText, LabelsThatGoLeaveTheTextCacheWithinItsBound) {
    RendererOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    options.textCache.entries = 8;
    auto renderer = SdlRenderer::create(options);
    ASSERT_TRUE(renderer);
    Scene scene(*renderer);
    for (int round = 0; round < 40; ++round) {
        Label& label = scene.label("round " + std::to_string(round), 40, TextFit::None);
        scene.ui.layout(scene.root);
        DrawList list;
        scene.ui.collect(scene.root, list);
        scene.canvas->removeChild(label.node());
        renderer->beginFrame(Color{});
        renderer->endFrame();
    }
    EXPECT_LE(renderer->text().cachedEntries(), 8u);
}

}  // namespace
}  // namespace koikoi::engine
