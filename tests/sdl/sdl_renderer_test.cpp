// The off-screen SDL renderer: quads, clipping, tinting, pictures and screenshots.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <string>
#include <tuple>
#include <vector>

#include <SDL.h>

#include "base/Log.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/PngFiles.h"
#include "engine/sdl/SdlRenderer.h"
#include "support/file_size_limit.h"
#include "support/temp_dir.h"

namespace koikoi::engine {
namespace {

// Corners run clockwise from the top left, and the texture coordinates go from 0 to 1, so a
// picture is stretched over the whole quad. Texture 0 means no picture: the quad is filled with
// the vertex colour alone.
DrawQuad quad(float x0, float y0, float x1, float y1, Color color, TextureId texture = 0) {
    DrawQuad q;
    q.texture = texture;
    q.v[0] = Vertex{x0, y0, color, 0, 0};
    q.v[1] = Vertex{x1, y0, color, 1, 0};
    q.v[2] = Vertex{x1, y1, color, 1, 1};
    q.v[3] = Vertex{x0, y1, color, 0, 1};
    return q;
}

// Creation reports failure by returning null, so a test has to assert the pointer before its first
// use.
std::unique_ptr<SdlRenderer> headless(int w, int h) {
    RendererOptions options;
    options.width = w;
    options.height = h;
    return SdlRenderer::create(options);
}

// Reads the frame back through a real PNG file, so the frame must have been ended first. A failure
// is recorded but does not stop the test: the caller gets an empty image, which is why several
// tests assert the width before they look at pixels. Each call overwrites shot.png.
PixelImage shoot(SdlRenderer& renderer, const test::TempDir& dir) {
    const std::string file = dir.file("shot.png");
    EXPECT_TRUE(renderer.saveScreenshot(file));
    auto image = readPng(file);
    EXPECT_TRUE(image.has_value());
    return image.value_or(PixelImage{});
}

TEST(SdlRenderer, ScreenshotHasTheOutputSizeAndTheClearColour) {
    test::TempDir dir;
    auto renderer = headless(90, 160);
    ASSERT_TRUE(renderer);
    EXPECT_EQ(renderer->width(), 90);
    EXPECT_EQ(renderer->height(), 160);
    renderer->beginFrame(Color{0, 0, 1, 1});
    renderer->endFrame();
    const PixelImage image = shoot(*renderer, dir);
    ASSERT_EQ(image.width, 90);
    ASSERT_EQ(image.height, 160);
    EXPECT_EQ(image.at(0, 0), (Rgba{0, 0, 255, 255}));
    // The last pixel of a 90 x 160 picture; together with (0, 0) it shows that the clear reached
    // both far corners.
    EXPECT_EQ(image.at(89, 159), (Rgba{0, 0, 255, 255}));
}

TEST(SdlRenderer, QuadsDrawInOrderInsideTheirClip) {
    test::TempDir dir;
    auto renderer = headless(100, 100);
    ASSERT_TRUE(renderer);
    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->draw(quad(0, 0, 100, 100, Color{1, 0, 0, 1}));
    DrawQuad clipped = quad(0, 0, 100, 100, Color{0, 1, 0, 1});
    clipped.clip = ClipRect{50, 0, 50, 50};  // the top-right quarter only
    renderer->draw(clipped);
    // This quad lies outside the clip of the one before it, so it also shows that a clip ends with
    // its own quad.
    renderer->draw(quad(0, 60, 20, 80, Color{1, 1, 1, 0.5f}));  // half-transparent white over red
    renderer->endFrame();
    const PixelImage image = shoot(*renderer, dir);
    ASSERT_EQ(image.width, 100);
    // The clip covers x 50 to 99 and y 0 to 49. (75, 25) is inside and turns green; (25, 25) is
    // left of it and (75, 75) below it, so both keep the red drawn first.
    EXPECT_EQ(image.at(75, 25), (Rgba{0, 255, 0, 255}));
    EXPECT_EQ(image.at(25, 25), (Rgba{255, 0, 0, 255}));
    EXPECT_EQ(image.at(75, 75), (Rgba{255, 0, 0, 255}));
    const Rgba blended = image.at(10, 70);
    // Half of white over red: red is 127.5 + 127.5 = 255, green is 127.5 + 0, which may round
    // either way, hence the tolerance.
    EXPECT_EQ(blended.r, 255);
    EXPECT_NEAR(blended.g, 128, 2);
}

TEST(SdlRenderer, PicturesAreTintedByVertexColourAndLoadedOnce) {
    test::TempDir dir;
    // The sides differ so that a swapped width and height would be noticed.
    PixelImage white(8, 4, Rgba{255, 255, 255, 255});
    ASSERT_TRUE(writePng(white, dir.file("white.png")));
    auto renderer = headless(40, 40);
    ASSERT_TRUE(renderer);
    const TextureInfo picture = renderer->loadTexture(dir.file("white.png"));
    EXPECT_NE(picture.id, 0u);
    EXPECT_EQ(picture.width, 8);
    EXPECT_EQ(picture.height, 4);
    // Asking again for the same path has to give the same id, not a second copy of the texture.
    EXPECT_EQ(renderer->loadTexture(dir.file("white.png")).id, picture.id);

    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->draw(quad(0, 0, 20, 20, Color{1, 0.5f, 0, 1}, picture.id));
    renderer->endFrame();
    const PixelImage image = shoot(*renderer, dir);
    ASSERT_EQ(image.width, 40);
    // The tint multiplies the white texels: red 255 x 1 stays 255 and green 255 x 0.5 is about
    // 128. The quad ends at 20, so (30, 30) still shows the clear colour.
    EXPECT_EQ(image.at(10, 10).r, 255);
    EXPECT_NEAR(image.at(10, 10).g, 128, 2);
    EXPECT_EQ(image.at(30, 30), (Rgba{0, 0, 0, 255}));
}

TEST(SdlRenderer, PicturesAreDecodedWhenFirstDrawnOrByTheWorkerOnceAskedToDecodeAhead) {
    test::TempDir dir;
    const Rgba colours[] = {
        {255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255}};
    for (int i = 0; i < 4; ++i)
        ASSERT_TRUE(
            writePng(PixelImage(6 + i, 3, colours[i]), dir.file("p" + std::to_string(i) + ".png")));
    auto renderer = headless(40, 10);
    ASSERT_TRUE(renderer);
    // Two pictures named before the first frame: their sizes come from the
    // files' headers; the first frame draws only the first one.
    const TextureInfo early = renderer->loadTexture(dir.file("p0.png"));
    const TextureInfo waiting = renderer->loadTexture(dir.file("p1.png"));
    EXPECT_EQ(early.width, 6);
    EXPECT_EQ(waiting.width, 7);
    EXPECT_EQ(waiting.height, 3);
    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->draw(quad(0, 0, 10, 10, Color{}, early.id));
    renderer->endFrame();
    renderer->decodeAhead();
    EXPECT_FALSE(renderer->decodingAhead()) << "the worker waits for a frame to be drawn";
    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->endFrame();
    EXPECT_TRUE(renderer->decodingAhead());
    // Named after the worker started, while it decodes the rest.
    const TextureInfo late = renderer->loadTexture(dir.file("p2.png"));
    const TextureInfo later = renderer->loadTexture(dir.file("p3.png"));
    renderer->beginFrame(Color{0, 0, 0, 1});
    const TextureInfo all[] = {early, waiting, late, later};
    for (int i = 0; i < 4; ++i)
        renderer->draw(quad(static_cast<float>(i) * 10, 0, static_cast<float>(i) * 10 + 10, 10,
                            Color{}, all[i].id));
    renderer->endFrame();
    const PixelImage image = shoot(*renderer, dir);
    for (int i = 0; i < 4; ++i) EXPECT_EQ(image.at(i * 10 + 5, 5), colours[i]) << "picture " << i;
}

// The pictures of a frame decoded side by side: each lands in its own
// texture, a repeated id is decoded once, and a damaged one among them is
// logged once and draws nothing, as when decoded alone.
TEST(SdlRenderer, PicturesPreparedTogetherEachGetTheirOwnPixels) {
    test::TempDir dir;
    const Rgba colours[] = {{255, 0, 0, 255}, {0, 255, 0, 255}, {0, 0, 255, 255}, {255, 255, 0, 255},
                            {0, 255, 255, 255}};
    std::vector<TextureId> ids;
    auto renderer = headless(60, 10);
    ASSERT_TRUE(renderer);
    for (int i = 0; i < 5; ++i) {
        const std::string file = dir.file("p" + std::to_string(i) + ".png");
        ASSERT_TRUE(writePng(PixelImage(4 + i, 4, colours[i]), file));
        ids.push_back(renderer->loadTexture(file).id);
    }
    const std::string damaged = dir.file("damaged.png");
    ASSERT_TRUE(writePng(PixelImage(16, 16, Rgba{255, 255, 255, 255}), damaged));
    std::filesystem::resize_file(damaged, 40);
    ids.push_back(renderer->loadTexture(damaged).id);
    base::LogCapture log;
    std::vector<TextureId> frame = ids;
    frame.insert(frame.end(), ids.begin(), ids.end());  // every picture drawn twice
    frame.push_back(0);                                  // and an untextured quad
    renderer->preparePictures(frame);
    renderer->beginFrame(Color{0, 0, 0, 1});
    for (std::size_t i = 0; i < ids.size(); ++i)
        renderer->draw(quad(static_cast<float>(i) * 10, 0, static_cast<float>(i) * 10 + 10, 10, Color{}, ids[i]));
    renderer->endFrame();
    const PixelImage image = shoot(*renderer, dir);
    for (int i = 0; i < 5; ++i) EXPECT_EQ(image.at(i * 10 + 5, 5), colours[i]) << "picture " << i;
    EXPECT_EQ(image.at(55, 5), (Rgba{0, 0, 0, 255})) << "the damaged picture draws nothing";
    EXPECT_TRUE(log.contains(damaged)) << log.text();
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
}

// A large picture left undrawn gives its texture back and comes back whole
// when drawn again; a small one, or one drawn since, keeps its texture.
TEST(SdlRenderer, LargePicturesNotDrawnLatelyAreLetGoAndDecodedAgainWhenDrawn) {
    test::TempDir dir;
    const Rgba big{255, 0, 0, 255}, small{0, 0, 255, 255};
    ASSERT_TRUE(writePng(PixelImage(512, 512, big), dir.file("big.png")));  // 1 MiB of pixels
    ASSERT_TRUE(writePng(PixelImage(100, 100, small), dir.file("small.png")));
    auto renderer = headless(20, 10);
    ASSERT_TRUE(renderer);
    const TextureId bigId = renderer->loadTexture(dir.file("big.png")).id;
    const TextureId smallId = renderer->loadTexture(dir.file("small.png")).id;
    const auto frame = [&] {
        renderer->beginFrame(Color{0, 0, 0, 1});
        renderer->draw(quad(0, 0, 10, 10, Color{}, bigId));
        renderer->draw(quad(10, 0, 20, 10, Color{}, smallId));
        renderer->endFrame();
    };
    renderer->setClock(1.5);
    frame();
    ASSERT_TRUE(renderer->holdsTexture(bigId));
    EXPECT_EQ(renderer->letGoOfPicturesDrawnBefore(1500), 0u) << "drawn at that moment";
    EXPECT_EQ(renderer->letGoOfPicturesDrawnBefore(1501), 1u);
    EXPECT_FALSE(renderer->holdsTexture(bigId));
    EXPECT_TRUE(renderer->holdsTexture(smallId));
    frame();
    EXPECT_TRUE(renderer->holdsTexture(bigId));
    const PixelImage image = shoot(*renderer, dir);
    EXPECT_EQ(image.at(5, 5), big);
    EXPECT_EQ(image.at(15, 5), small);
}

// The let-go runs on the clock it is given, not on drawn frames nor on the
// wall's time: a large picture keeps its texture for 3 s of the clock after
// its last drawing, and gives it back at the sweep after that (once a second
// of the clock) with no frame drawn in between.
TEST(SdlRenderer, TheClockAloneLetsGoOfPicturesNotDrawnFor3s) {
    test::TempDir dir;
    ASSERT_TRUE(writePng(PixelImage(512, 512, Rgba{255, 0, 0, 255}), dir.file("big.png")));
    auto renderer = headless(20, 10);
    ASSERT_TRUE(renderer);
    const TextureId id = renderer->loadTexture(dir.file("big.png")).id;
    renderer->setClock(10.0);
    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->draw(quad(0, 0, 10, 10, Color{}, id));
    renderer->endFrame();
    struct Step {
        double clock;
        bool held;
    };
    for (const Step& step : {Step{11.0, true}, Step{12.9, true}, Step{14.0, false}}) {
        renderer->setClock(step.clock);
        EXPECT_EQ(renderer->holdsTexture(id), step.held) << "at " << step.clock << " s";
    }
}

TEST(SdlRenderer, APictureWithAGoodHeaderButADamagedBodyIsLoggedOnceAndDrawsNothing) {
    test::TempDir dir;
    const std::string file = dir.file("damaged.png");
    ASSERT_TRUE(writePng(PixelImage(16, 16, Rgba{255, 255, 255, 255}), file));
    std::filesystem::resize_file(file, 40);  // the header stays, the pixels go
    auto renderer = headless(20, 20);
    ASSERT_TRUE(renderer);
    base::LogCapture log;
    const TextureInfo picture = renderer->loadTexture(file);
    EXPECT_EQ(picture.width, 16);
    for (int frame = 0; frame < 2; ++frame) {
        renderer->beginFrame(Color{0, 0, 0, 1});
        renderer->draw(quad(0, 0, 20, 20, Color{1, 1, 1, 1}, picture.id));
        renderer->endFrame();
    }
    EXPECT_EQ(shoot(*renderer, dir).at(10, 10), (Rgba{0, 0, 0, 255}));
    EXPECT_TRUE(log.contains(file)) << log.text();
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
}

TEST(SdlRenderer, MissingPictureIsLoggedOnceAndDrawsNothing) {
    test::TempDir dir;
    auto renderer = headless(20, 20);
    ASSERT_TRUE(renderer);
    base::LogCapture log;
    const std::string missing = dir.file("no-such-picture.png");
    EXPECT_EQ(renderer->loadTexture(missing).id, 0u);
    EXPECT_EQ(renderer->loadTexture(missing).width, 0);
    EXPECT_TRUE(log.contains(missing));
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();

    renderer->beginFrame(Color{0, 0, 0, 1});
    renderer->draw(quad(0, 0, 20, 20, Color{1, 1, 1, 1}, 12345));  // an id nobody made
    renderer->endFrame();
    EXPECT_EQ(shoot(*renderer, dir).at(10, 10), (Rgba{0, 0, 0, 255}));
}

TEST(SdlRenderer, BadSizesAndUnwritableScreenshotsFailCleanly) {
    base::LogCapture log;
    RendererOptions zero;
    zero.width = 0;
    EXPECT_EQ(SdlRenderer::create(zero), nullptr);
    auto renderer = headless(10, 10);
    ASSERT_TRUE(renderer);
    renderer->beginFrame(Color{});
    renderer->endFrame();
    EXPECT_FALSE(renderer->saveScreenshot("/nonexistent-folder/shot.png"));
    EXPECT_TRUE(log.contains("screenshot"));
}

// A screenshot counts as written only when every byte reached the file.
TEST(SdlRenderer, AScreenshotThatDidNotReachTheDiskFails) {
    test::TempDir dir;
    auto renderer = headless(64, 64);
    ASSERT_TRUE(renderer);
    renderer->beginFrame(Color{0.2f, 0.4f, 0.6f, 1});
    renderer->endFrame();
    base::LogCapture log;
    EXPECT_FALSE(renderer->saveScreenshot("/dev/full"));
    EXPECT_TRUE(log.contains("cannot write the screenshot /dev/full")) << log.text();
    {
        test::FileSizeLimit full(16);  // as if the disk filled up while writing
        EXPECT_FALSE(renderer->saveScreenshot(dir.file("shot.png")));
    }
    EXPECT_FALSE(std::filesystem::exists(dir.file("shot.png"))) << "no cut-off picture is left";
    EXPECT_TRUE(renderer->saveScreenshot(dir.file("shot.png")));
    EXPECT_EQ(readPng(dir.file("shot.png"))->width, 64);
}

// Our pictures come from our own build; one far larger than any of them is
// refused from its header, before its pixels would cost gigabytes.
TEST(SdlRenderer, PicturesTooLargeToBeOursAreRefused) {
    test::TempDir dir;
    // A PNG header claiming 20000 x 20000 (the rest of such a file would
    // compress to a megabyte or so).
    std::string header("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR\0\0\x4e\x20\0\0\x4e\x20\x08\x06\0\0\0", 29);
    std::ofstream(dir.file("huge.png"), std::ios::binary) << header << std::string(64, '\0');
    ASSERT_TRUE(
        writePng(PixelImage(kMaxPictureSide + 1, 1, Rgba{9, 9, 9, 255}), dir.file("wide.png")));
    ASSERT_TRUE(
        writePng(PixelImage(kMaxPictureSide, 2, Rgba{9, 9, 9, 255}), dir.file("widest.png")));
    auto renderer = headless(20, 20);
    ASSERT_TRUE(renderer);
    for (const char* name : {"huge.png", "wide.png"}) {
        base::LogCapture log;
        EXPECT_EQ(renderer->loadTexture(dir.file(name)).id, 0u) << name;
        EXPECT_TRUE(log.contains("larger than a picture may be")) << name << ": " << log.text();
    }
    EXPECT_EQ(renderer->loadTexture(dir.file("widest.png")).width, kMaxPictureSide);
}

// An opaque picture is drawn as a plain copy, yet still fades through its
// vertices' alpha; a first quad that hides the whole target stands in for the
// clear, and one that does not (smaller, clipped, see-through) leaves it.
TEST(SdlRenderer, OpaquePicturesFadeThroughTheirVerticesAndOnlyAFullCoverReplacesTheClear) {
    test::TempDir dir;
    ASSERT_TRUE(writePng(PixelImage(4, 4, Rgba{255, 255, 255, 255}), dir.file("opaque.png")));
    auto renderer = headless(40, 40);
    ASSERT_TRUE(renderer);
    const TextureId white = renderer->loadTexture(dir.file("opaque.png")).id;
    const Rgba clear{0, 0, 255, 255};
    struct Case {
        const char* what;
        DrawQuad first;
        Rgba at5, at35;  // pixels (5, 5) and (35, 35) of the frame
    };
    DrawQuad clipped = quad(0, 0, 40, 40, Color{1, 0, 0, 1}, white);
    clipped.clip = ClipRect{0, 0, 20, 20};
    const Case cases[] = {
        {"a full cover", quad(-2, -2, 42, 42, Color{1, 0, 0, 1}, white), {255, 0, 0, 255}, {255, 0, 0, 255}},
        {"a smaller quad", quad(0, 0, 20, 20, Color{1, 0, 0, 1}, white), {255, 0, 0, 255}, clear},
        {"a clipped cover", clipped, {255, 0, 0, 255}, clear},
        {"a half-faded cover", quad(0, 0, 40, 40, Color{1, 0, 0, 0.5f}, white), {128, 0, 128, 255},
         {128, 0, 128, 255}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A frame of green first, so that a clear left out would show it.
        renderer->beginFrame(Color{0, 1, 0, 1});
        renderer->endFrame();
        renderer->beginFrame(Color{0, 0, 1, 1});
        renderer->draw(c.first);
        renderer->endFrame();
        const PixelImage image = shoot(*renderer, dir);
        for (auto [x, y, want] : {std::tuple{5, 5, c.at5}, std::tuple{35, 35, c.at35}}) {
            const Rgba got = image.at(x, y);
            EXPECT_NEAR(got.r, want.r, 2) << x << "," << y;
            EXPECT_NEAR(got.g, want.g, 2) << x << "," << y;
            EXPECT_NEAR(got.b, want.b, 2) << x << "," << y;
        }
    }
}

}  // namespace
}  // namespace koikoi::engine
