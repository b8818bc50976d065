// Pictures decoded ahead of their first showing, and dropped when that
// showing does not come.
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>
#include <tuple>

#include <SDL.h>

#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/PixelImage.h"
#include "engine/sdl/PngFiles.h"
#include "support/temp_dir.h"

namespace koikoi::engine {
namespace {

bool waitForDecoded(PictureDecoder& decoder, std::size_t count) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
    while (decoder.decodedUntaken() < count) {
        if (std::chrono::steady_clock::now() > deadline) return false;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return true;
}

Uint32 firstPixel(SDL_Surface* surface) {
    Uint32 pixel = 0;
    SDL_memcpy(&pixel, surface->pixels, sizeof pixel);
    return pixel;
}

// A large picture decoded ahead and left untaken past the moment gives its
// pixels back and is decoded again, whole, when taken; a small one, or one
// decoded after the moment, keeps its pixels.
TEST(PictureDecoder, LargePicturesDecodedAheadButNotTakenAreDroppedAndDecodedAgainWhenTaken) {
    test::TempDir dir;
    const Rgba red{255, 0, 0, 255}, blue{0, 0, 255, 255};
    ASSERT_TRUE(writePng(PixelImage(512, 512, red), dir.file("big.png")));  // 1 MiB of pixels
    ASSERT_TRUE(writePng(PixelImage(64, 64, blue), dir.file("small.png")));
    PictureDecoder decoder;
    const std::size_t big = decoder.add(dir.file("big.png"));
    const std::size_t small = decoder.add(dir.file("small.png"));
    decoder.setClock(5000);
    decoder.startWorker();
    if (!decoder.workerStarted()) GTEST_SKIP() << "no thread for the worker here";
    ASSERT_TRUE(waitForDecoded(decoder, 2));

    EXPECT_EQ(decoder.dropUntaken(1 << 20, 5000), 0u) << "decoded at that moment";
    EXPECT_EQ(decoder.dropUntaken(1 << 20, 5001), 1u);
    EXPECT_EQ(decoder.decodedUntaken(), 1u) << "the small one stays decoded";
    EXPECT_EQ(decoder.dropUntaken(1 << 20, 5001), 0u) << "nothing left to drop";

    std::string error;
    for (const auto& [index, side, colour] : {std::tuple{big, 512, red}, std::tuple{small, 64, blue}}) {
        SDL_Surface* surface = decoder.take(index, error);
        ASSERT_NE(surface, nullptr) << error;
        EXPECT_EQ(surface->w, side);
        SDL_Surface* rgba = SDL_ConvertSurfaceFormat(surface, SDL_PIXELFORMAT_RGBA32, 0);
        ASSERT_NE(rgba, nullptr);
        const Uint32 expected = SDL_MapRGBA(rgba->format, colour.r, colour.g, colour.b, colour.a);
        EXPECT_EQ(firstPixel(rgba), expected) << side;
        SDL_FreeSurface(rgba);
        SDL_FreeSurface(surface);
    }
    EXPECT_EQ(decoder.take(big, error), nullptr) << "each index is taken once";
}

// Pictures opaque throughout are told apart from those with any see-through
// pixel, wherever it lies, and from formats that can hide pixels otherwise.
TEST(PictureDecoder, OpaquePicturesAreThoseNoPixelOfWhichLetsTheBackgroundThrough) {
    struct Case {
        const char* what;
        Uint32 format;
        int clearX, clearY;  // the one pixel made see-through; -1: none
        bool colourKey;
        bool opaque;
    };
    const Case cases[] = {
        {"all alpha full", SDL_PIXELFORMAT_ABGR8888, -1, -1, false, true},
        {"one pixel at the last corner", SDL_PIXELFORMAT_ABGR8888, 6, 4, false, false},
        {"one pixel at the first", SDL_PIXELFORMAT_ARGB8888, 0, 0, false, false},
        {"no alpha channel", SDL_PIXELFORMAT_RGB24, -1, -1, false, true},
        {"a colour key", SDL_PIXELFORMAT_RGB888, -1, -1, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 7, 5, 32, c.format);
        ASSERT_TRUE(surface);
        SDL_FillRect(surface, nullptr, SDL_MapRGBA(surface->format, 10, 20, 30, 255));
        if (c.clearX >= 0) {
            const SDL_Rect one{c.clearX, c.clearY, 1, 1};
            SDL_FillRect(surface, &one, SDL_MapRGBA(surface->format, 10, 20, 30, 254));
        }
        if (c.colourKey) SDL_SetColorKey(surface, SDL_TRUE, SDL_MapRGB(surface->format, 0, 0, 0));
        EXPECT_EQ(everyPixelOpaque(surface), c.opaque);
        markOpaque(surface);
        SDL_BlendMode mode = SDL_BLENDMODE_INVALID;
        SDL_GetSurfaceBlendMode(surface, &mode);
        EXPECT_EQ(mode == SDL_BLENDMODE_NONE, c.opaque || !SDL_ISPIXELFORMAT_ALPHA(c.format));
        SDL_FreeSurface(surface);
    }
}

}  // namespace
}  // namespace koikoi::engine
