// The engine check screen rendered off screen at the reference size, compared
// with the committed picture engine_check.png. Regenerate it (after looking
// at the new picture) with:
//     KOIKOI_UPDATE_GOLDEN=1 build/tests/koikoi_tests --gtest_filter='EngineCheckGolden.*'
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "app/EngineCheckScene.h"
#include "support/fixture_pictures.h"
#include "support/harness.h"
#include "support/picture_folder.h"
#include "support/temp_dir.h"

namespace koikoi::app {
namespace {

const std::string kGolden = std::string(KOIKOI_TEST_DIR) + "/golden/engine_check.png";

// A pixel counts as different when no pixel within one pixel of its place in
// the other picture is within kChannelTolerance on every channel, so a
// rounding change that moves a picture by a whole pixel passes; at most
// kShare of the pixels (about 55) may differ: one label drawn in the
// Simplified instead of the Japanese face (about 118) fails. The output is byte-identical
// run to run with the same SDL, FreeType and Noto packages.
constexpr int kChannelTolerance = 40;
constexpr double kShare = 0.00002;

TEST(EngineCheckGolden, MatchesTheCommittedPicture) {
    test::TempDir dir;
    ASSERT_TRUE(engine::writePng(test::fixtureFace(), dir.file("face.png")));
    ASSERT_TRUE(engine::writePng(test::fixtureBack(), dir.file("back.png")));
    test::Harness h({.width = 1242, .height = 2208, .language = "ja", .seed = 1});
    EngineCheckScene scene(h.engine(), EngineCheckPictures{dir.file("face.png"), dir.file("back.png")});
    h.step(1.0);
    const auto actual = h.capture();
    ASSERT_TRUE(actual);
    ASSERT_EQ(actual->width, 1242);
    ASSERT_EQ(actual->height, 2208);

    if (std::getenv("KOIKOI_UPDATE_GOLDEN")) {
        ASSERT_TRUE(engine::writePng(*actual, kGolden));
        GTEST_SKIP() << "wrote " << kGolden << "; look at it before committing";
    }
    const auto golden = engine::readPng(kGolden);
    ASSERT_TRUE(golden) << kGolden << " is missing; see the top of this file to make it";
    const double share = engine::differingShare(*actual, *golden, kChannelTolerance, 1);
    if (share > kShare) {
        const auto kept = test::pictureFolder() / "engine_check.actual.png";
        engine::writePng(*actual, kept.string());
        ADD_FAILURE() << share * 100 << "% of the pixels differ from " << kGolden << "; this run's picture is "
                      << kept.string();
    }
}

}  // namespace
}  // namespace koikoi::app
