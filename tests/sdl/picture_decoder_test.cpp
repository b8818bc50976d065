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
#include "support/TempDir.h"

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

}  // namespace
}  // namespace koikoi::engine
