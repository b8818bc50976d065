// Text through SDL_ttf: faces chosen by script, real metrics, wrapping,
// outlines, the texture cache's bound and a missing font.
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>

#include <SDL.h>

#include "base/Log.h"
#include "engine/TextBounds.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/temp_dir.h"

namespace koikoi::engine {
namespace {

// The size is always overwritten, while the caller's font sources and cache limits are kept. Text
// reaching beyond 256 x 128 would be cut off in the screenshots.
std::unique_ptr<SdlRenderer> headless(RendererOptions options = {}) {
    options.width = 256;
    options.height = 128;
    return SdlRenderer::create(options);
}

// Outline and justification keep their defaults; tests that need them set them on the returned
// request.
FontRequest font(Script script, int size, FontWeight weight = FontWeight::Regular) {
    FontRequest f;
    f.script = script;
    f.pixelSize = size;
    f.weight = weight;
    return f;
}

// Draws a text texture at the top-left corner over `background` and reads the frame back.
PixelImage drawText(SdlRenderer& renderer, TextureInfo text, const test::TempDir& dir,
                    Color background = Color{0, 0, 0, 1}) {
    // The quad has the texture's own size, one texel to a pixel, so positions in the text picture
    // are also positions in the frame. The vertices keep the default colour, which leaves the text
    // untinted.
    renderer.beginFrame(background);
    DrawQuad q;
    q.texture = text.id;
    const auto w = static_cast<float>(text.width), h = static_cast<float>(text.height);
    q.v[0] = Vertex{0, 0, {}, 0, 0};
    q.v[1] = Vertex{w, 0, {}, 1, 0};
    q.v[2] = Vertex{w, h, {}, 1, 1};
    q.v[3] = Vertex{0, h, {}, 0, 1};
    renderer.draw(q);
    renderer.endFrame();
    EXPECT_TRUE(renderer.saveScreenshot(dir.file("text.png")));
    // If the file cannot be read, the result is an empty image, which counts as zero lit pixels.
    return readPng(dir.file("text.png")).value_or(PixelImage{});
}

// Measures the ink of light text on a dark background by the red channel alone. Soft glyph edges
// at or below 128 are left out.
int litPixels(const PixelImage& image) {
    int lit = 0;
    for (const Rgba& p : image.pixels) lit += p.r > 128 ? 1 : 0;
    return lit;
}

TEST(FontLocator, FindsTheNotoFaceOfEachScript) {
    struct Case {
        FontFamily family;
        FontWeight weight;
        Script script;
        const char* family_name;
        int index;
    } cases[] = {
        {FontFamily::Sans, FontWeight::Regular, Script::Japanese, "Noto Sans CJK JP", 0},
        {FontFamily::Sans, FontWeight::Bold, Script::SimplifiedChinese, "Noto Sans CJK SC", 2},
        {FontFamily::Serif, FontWeight::Regular, Script::TraditionalChinese, "Noto Serif CJK TC", 3},
        {FontFamily::Serif, FontWeight::Bold, Script::Latin, "Noto Serif CJK JP", 0},
    };
    // The index is the face's place inside a collection file: 0 for Japanese, 2 for Simplified and
    // 3 for Traditional Chinese. Latin has no face of its own and takes the Japanese one. The
    // weight is looked for in the file name, as regular and bold are separate files.
    for (const Case& c : cases) {
        const auto face = locateFont(c.family, c.weight, c.script, FontSources{});
        ASSERT_TRUE(face) << c.family_name;
        EXPECT_TRUE(face->exact) << c.family_name;
        EXPECT_EQ(face->family, c.family_name);
        EXPECT_EQ(face->index, c.index) << c.family_name;
        EXPECT_NE(face->file.find(c.weight == FontWeight::Bold ? "Bold" : "Regular"), std::string::npos) << face->file;
    }
    // Without fontconfig the known Debian paths give the same faces.
    FontSources known;
    // Switches off the fontconfig lookup, so the face has to be found by path alone, with the same
    // index as above.
    known.useFontconfig = false;
    const auto face = locateFont(FontFamily::Sans, FontWeight::Regular, Script::TraditionalChinese, known);
    ASSERT_TRUE(face);
    EXPECT_EQ(face->index, 3);
}

// The browser build ships one subset file a face: those come before any
// system font, each as face 0 of its own file; a face without a subset is
// still found on the system.
TEST(SdlText, BundledSubsetsComeFirstAndOthersFallBackToTheSystem) {
    test::TempDir temp;
    const std::filesystem::path& dir = temp.path();
    // The files hold a plain word and no font data, so the bundled faces must be chosen by file
    // name without opening them.
    std::ofstream(dir / "NotoSansCJK-Bold-SC.otf") << "subset";
    std::ofstream(dir / "NotoSerifCJK-Bold-JP.otf") << "subset";
    FontSources sources;
    sources.bundled = dir.string();
    struct Case {
        FontFamily family;
        FontWeight weight;
        Script script;
        const char* bundledFile;  // nullptr: the system's collection
    } cases[] = {
        {FontFamily::Sans, FontWeight::Bold, Script::SimplifiedChinese, "NotoSansCJK-Bold-SC.otf"},
        {FontFamily::Serif, FontWeight::Bold, Script::Latin, "NotoSerifCJK-Bold-JP.otf"},
        {FontFamily::Sans, FontWeight::Bold, Script::TraditionalChinese, nullptr},
        {FontFamily::Sans, FontWeight::Regular, Script::SimplifiedChinese, nullptr},
    };
    // A subset counts only if family, weight and script all fit: bold Traditional Chinese must not
    // take the bold SC file, nor regular Simplified Chinese the bold one. Latin takes the JP
    // subset, as it does on the system.
    for (const Case& c : cases) {
        const auto face = locateFont(c.family, c.weight, c.script, sources);
        ASSERT_TRUE(face);
        EXPECT_TRUE(face->exact) << face->file;
        if (c.bundledFile) {
            EXPECT_EQ(face->file, (dir / c.bundledFile).string());
            EXPECT_EQ(face->index, 0);
        } else {
            EXPECT_EQ(face->file.find(dir.string()), std::string::npos) << face->file;
            // A system face keeps its index within the collection, unlike a bundled subset, which
            // is 0 for every script.
            EXPECT_EQ(face->index, notoFaceIndex(c.script)) << face->file;
        }
    }
}

TEST(SdlText, MetricsAreRealAndGrowWithSizeInEveryScript) {
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    struct Case {
        Script script;
        const char* text;
    } cases[] = {
        {Script::Japanese, "こいこい"},
        {Script::SimplifiedChinese, "花见酒"},
        {Script::TraditionalChinese, "花見酒"},
        {Script::Latin, "Koi-Koi"},
    };
    for (const Case& c : cases) {
        const TextMetrics small = renderer->measureText(c.text, font(c.script, 24));
        const TextMetrics large = renderer->measureText(c.text, font(c.script, 48));
        EXPECT_GT(small.width, 24) << c.text;
        EXPECT_GT(small.height, 20) << c.text;
        // Twice the pixel size should give twice the width and height; the few pixels of slack
        // allow for rounding and hinting at each size.
        EXPECT_NEAR(large.width, 2 * small.width, 4) << c.text;
        EXPECT_NEAR(large.height, 2 * small.height, 4) << c.text;
        // A longer text is wider at the same size.
        const std::string twice = std::string(c.text) + c.text;
        EXPECT_NEAR(renderer->measureText(twice, font(c.script, 24)).width, 2 * small.width, 3) << c.text;
    }
    // Full-width CJK glyphs are one em wide; Latin letters are narrower.
    EXPECT_NEAR(renderer->measureText("花見酒", font(Script::Japanese, 40)).width, 120, 2);
    EXPECT_LT(renderer->measureText("abc", font(Script::Latin, 40)).width, 90);
}

TEST(SdlText, TheGlyphShapesFollowTheScript) {
    // 直 and 骨 are drawn differently in Japanese, Simplified and Traditional Chinese.
    test::TempDir dir;
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    // The three pictures use the same characters, size and position, so a difference between them
    // comes from the chosen face.
    const PixelImage jp = drawText(*renderer, renderer->renderText("直骨", font(Script::Japanese, 64)), dir);
    const PixelImage sc = drawText(*renderer, renderer->renderText("直骨", font(Script::SimplifiedChinese, 64)), dir);
    const PixelImage tc = drawText(*renderer, renderer->renderText("直骨", font(Script::TraditionalChinese, 64)), dir);
    // Checked before the comparisons, so that blank frames cannot pass for text.
    EXPECT_GT(litPixels(jp), 500);
    EXPECT_GT(differingShare(jp, sc, 64), 0.005);
    EXPECT_GT(differingShare(sc, tc, 64), 0.005);
    EXPECT_GT(differingShare(jp, tc, 64), 0.005);
}

TEST(SdlText, LinesBreakAtNewlinesAndAtTheWrapWidth) {
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    const FontRequest f = font(Script::Japanese, 30);
    const TextMetrics one = renderer->measureText("花札の遊び方", f);
    const TextMetrics two = renderer->measureText("花札の\n遊び方", f);
    // Two lines need not be exactly twice as high as one, so more than one and a half times is
    // enough to prove the break.
    EXPECT_GT(two.height, one.height * 3 / 2);
    EXPECT_LT(two.width, one.width);
    const TextMetrics wrapped = renderer->measureText("Take the cards of the same month", font(Script::Latin, 30), 200);
    EXPECT_LE(wrapped.width, 200);
    // The height of one Japanese line serves as the measure for Latin text too, since Latin is set
    // in the Japanese face at the same size.
    EXPECT_GE(wrapped.height, 2 * one.height);
    EXPECT_EQ(renderer->measureText("", f).width, 0);
    EXPECT_GT(renderer->measureText("", f).height, 0) << "an empty label still has a line";
}

TEST(SdlText, ShortLinesSitAsTheJustificationSays) {
    test::TempDir dir;
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    // The first line is one narrow letter; where its ink lies tells the justification.
    struct Case {
        TextJustify justify;
        double low, high;  // expected range of the first line's ink centre, as a share of the width
    } cases[] = {{TextJustify::Left, 0.0, 0.2}, {TextJustify::Center, 0.4, 0.6}, {TextJustify::Right, 0.8, 1.0}};
    for (const Case& c : cases) {
        FontRequest f = font(Script::Latin, 40);
        f.justify = c.justify;
        const TextureInfo text = renderer->renderText("I\nWWWWWW", f);
        ASSERT_GT(text.width, 100);
        const PixelImage image = drawText(*renderer, text, dir);
        double sum = 0;
        int count = 0;
        // With two lines, the upper half of the texture belongs to the I, so the W row does not
        // enter the average.
        for (int y = 0; y < text.height / 2; ++y)
            for (int x = 0; x < text.width; ++x)
                if (image.at(x, y).r > 128) sum += x, ++count;
        ASSERT_GT(count, 0);
        // Average x of the lit pixels divided by the texture width: ink around x = 100 in a
        // texture 200 wide gives 0.5, which is centred. The sum is a double, so the division keeps
        // its fraction.
        const double centre = sum / count / text.width;
        EXPECT_GE(centre, c.low) << static_cast<int>(c.justify);
        EXPECT_LE(centre, c.high) << static_cast<int>(c.justify);
    }
}

TEST(SdlText, AnOutlineGrowsTheTextAndStaysDarkUnderTheTint) {
    test::TempDir dir;
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    FontRequest outlined = font(Script::Latin, 40, FontWeight::Bold);
    outlined.outline = 3;
    const TextMetrics plain = renderer->measureText("IO", font(Script::Latin, 40, FontWeight::Bold));
    const TextMetrics grown = renderer->measureText("IO", outlined);
    // A stroke of 3 pixels is added on both sides, so width and height each grow by 2 x 3 = 6.
    EXPECT_NEAR(grown.width, plain.width + 6, 1);
    EXPECT_NEAR(grown.height, plain.height + 6, 1);

    // Drawn on white, the stroke shows as dark pixels; plain text has none.
    const PixelImage image = drawText(*renderer, renderer->renderText("IO", outlined), dir, Color{1, 1, 1, 1});
    int dark = 0;
    for (const Rgba& p : image.pixels) dark += p.r < 64 ? 1 : 0;
    EXPECT_GT(dark, 100);
}

TEST(SdlText, TheCacheIsBoundedButHeldTexturesStillDraw) {
    test::TempDir dir;
    RendererOptions options;
    options.textCache.entries = 2;
    auto renderer = headless(options);
    ASSERT_TRUE(renderer);
    const FontRequest f = font(Script::Latin, 40);
    const TextureInfo held = renderer->renderText("held", f);
    EXPECT_EQ(renderer->renderText("held", f).id, held.id) << "the same text, font and wrap share a texture";
    for (const char* text : {"one", "two", "three", "four"}) {
        renderer->releaseTexture(renderer->renderText(text, f).id);
        renderer->beginFrame(Color{});
        renderer->endFrame();
    }
    EXPECT_LE(renderer->text().cachedEntries(), 2u);
    // The held text may have lost its pixels to the bound, but its id draws it again.
    EXPECT_GT(litPixels(drawText(*renderer, held, dir)), 100);

    // A run that draws no frames (headless) renders texts all the same: the
    // clock's sweep keeps the cache within its bound then.
    for (const char* text : {"five", "six", "seven", "eight"})
        renderer->releaseTexture(renderer->renderText(text, f).id);
    EXPECT_GT(renderer->text().cachedEntries(), 2u);
    renderer->setClock(2.9);
    EXPECT_GT(renderer->text().cachedEntries(), 2u) << "nothing is old enough before 3 s of the clock";
    renderer->setClock(3.1);
    EXPECT_LE(renderer->text().cachedEntries(), 2u);
    EXPECT_GT(litPixels(drawText(*renderer, held, dir)), 100);
}

TEST(SdlText, TheTextureOfATextNobodyHoldsIsLetGoButItStillMeasuresAndDraws) {
    test::TempDir dir;
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    const FontRequest f = font(Script::Latin, 40);
    renderer->setClock(2.0);
    const TextureInfo kept = renderer->renderText("kept", f);
    const TextureInfo gone = renderer->renderText("gone", f);
    renderer->releaseTexture(gone.id);
    drawText(*renderer, kept, dir);
    SdlText& text = renderer->text();
    const std::size_t before = text.cachedBytes();
    EXPECT_EQ(text.letGoOfUnheldUsedBefore(2000), 0u) << "nothing was used before 2 s of the clock";
    EXPECT_EQ(text.letGoOfUnheldUsedBefore(2001), 1u) << "the held text keeps its texture";
    EXPECT_EQ(text.cachedBytes(), before - static_cast<std::size_t>(gone.width * gone.height * 4));
    EXPECT_EQ(renderer->measureText("gone", f).width, gone.width);
    EXPECT_GT(litPixels(drawText(*renderer, renderer->renderText("gone", f), dir)), 100);
    EXPECT_GT(litPixels(drawText(*renderer, kept, dir)), 100);
}

// Latin text is set in the Japanese face: one font serves both. A font of
// the CJK files costs megabytes.
TEST(SdlText, RequestsThatNameTheSameFaceShareOneFont) {
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    EXPECT_NE(renderer->renderText("Koi", font(Script::Latin, 30)).id, 0u);
    EXPECT_NE(renderer->renderText("勝利", font(Script::Japanese, 24)).id, 0u);
    EXPECT_EQ(renderer->text().openedFonts(), 1u);
    EXPECT_NE(renderer->renderText("胜利", font(Script::SimplifiedChinese, 24)).id, 0u);
    EXPECT_EQ(renderer->text().openedFonts(), 2u) << "another face of the file";
}

TEST(SdlText, AMissingFontIsLoggedAndDrawsNoText) {
    base::LogCapture log;
    RendererOptions options;
    options.fonts.useFontconfig = false;
    options.fonts.folders = {"/nonexistent-fonts"};
    auto renderer = headless(options);
    ASSERT_TRUE(renderer);
    const TextMetrics m = renderer->measureText("花札", font(Script::Japanese, 32));
    EXPECT_EQ(m.width, 0);
    EXPECT_EQ(renderer->renderText("花札", font(Script::Japanese, 32)).id, 0u);
    EXPECT_TRUE(log.contains("Noto Sans CJK JP")) << log.text();
    EXPECT_TRUE(log.contains("fonts-noto-cjk")) << log.text();
    renderer->measureText("other", font(Script::Japanese, 32));
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1)
        << "logged once: " << log.text();
}

// A text from a damaged file can be millions of characters or lines; the
// renderer gets only the start of it, so no label stalls the game or makes a
// picture taller than any screen.
// A character the face lacks draws as a box: it is named in the log, once a
// face, however many texts hold it (a font subset cut too small shows here).
TEST(SdlText, ACharacterTheFaceLacksIsLoggedOnce) {
    auto renderer = headless();
    ASSERT_NE(renderer, nullptr);
    base::LogCapture log;
    renderer->measureText("花札 Koi-Koi", font(Script::Japanese, 30));
    EXPECT_FALSE(log.contains("no glyph")) << log.text();
    // U+E000 is a private-use character: no Noto face draws it.
    renderer->measureText("A\uE000B", font(Script::Japanese, 30));
    renderer->measureText("\uE000 again", font(Script::Japanese, 30));
    renderer->measureText("\uE000", font(Script::Japanese, 44));
    const std::string& text = log.text();
    const auto first = text.find("no glyph for \"\uE000\" (U+e000)");
    ASSERT_NE(first, std::string::npos) << text;
    EXPECT_EQ(text.find("no glyph", first + 1), std::string::npos) << text;
    renderer->measureText("\uE000", font(Script::SimplifiedChinese, 30));
    EXPECT_NE(log.text().find("no glyph", first + 1), std::string::npos) << "another face names it too";
}

TEST(SdlText, AHugeTextIsCutBeforeItIsRendered) {
    auto renderer = headless();
    ASSERT_TRUE(renderer);
    std::string manyLines;
    for (int i = 0; i < 5000; ++i) manyLines += "line\n";
    std::string longLine;
    for (int i = 0; i < 1000000; ++i) longLine += "花";
    const FontRequest f = font(Script::Japanese, 20);
    const int lineHeight = renderer->measureText("花", f, 0).height;
    {
        base::LogCapture log;
        const TextMetrics m = renderer->measureText(manyLines, f, 200);
        EXPECT_GT(m.height, 0);
        EXPECT_LE(m.height, (kMaxRenderedLines + 1) * lineHeight);
        EXPECT_TRUE(log.contains("is cut to")) << log.text();
    }
    base::LogCapture log;
    const std::string_view start = renderableText(longLine);
    EXPECT_LE(start.size(), kMaxRenderedTextBytes);
    EXPECT_EQ(start.size() % 3, 0u) << "never cut inside a character";
    const TextMetrics whole = renderer->measureText(longLine, f, 200);
    EXPECT_TRUE(log.contains("is cut to")) << log.text();
    const TextMetrics cut = renderer->measureText(start, f, 200);
    EXPECT_EQ(whole.width, cut.width);
    EXPECT_EQ(whole.height, cut.height);
}

}  // namespace
}  // namespace koikoi::engine
