// A match resumed on the table, drawn headless with the real renderer: the
// table at the human's first card of a round, once as the match reached it
// and once resumed from the match saved there on a fresh table. The two
// pictures go to $KOIKOI_TEST_PICTURES for a person to compare; the check is that
// they match nearly pixel for pixel (the cards, plates, labels and scores
// all where the uninterrupted table has them).
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <optional>

#include "play/TableGame.h"
#include "rules/MatchText.h"
#include "screens/LocalizationManager.h"
#include "screens/ScreenLayout.h"
#include "support/harness.h"
#include "support/picture_folder.h"
#include "table/drawn_table_setup.h"

namespace koikoi::test {
namespace {

struct DrawnGame {
    explicit DrawnGame(std::uint64_t seed)
        : harness({.width = 1242, .height = 2208, .language = "en", .seed = seed}) {
        engine::Engine& e = harness.engine();
        game = std::make_unique<play::TableGame>(e, harness.prefs(), harness.random(), aimTableCamera(e),
                                                  play::MatchHooks{});
        harness.frame();
    }

    engine::PixelImage shoot(const std::string& name) {
        EXPECT_TRUE(harness.screenshot((test::pictureFolder() / (name + ".png")).string()));
        std::optional<engine::PixelImage> image = harness.capture();
        return image ? *image : engine::PixelImage();
    }

    Harness harness;
    std::unique_ptr<play::TableGame> game;
};

// The share of pixels of `a` with no pixel of like colour within two pixels
// of the same place in `b`. A card turned to the same look by another path
// (-180 degrees about y, or 179.999, or 180 about x and z) can land a pixel
// off; a card, plate or word missing or out of place leaves thousands of
// pixels unmatched.
double unmatched(const engine::PixelImage& a, const engine::PixelImage& b) {
    if (a.width != b.width || a.height != b.height || a.pixels.empty()) return 1.0;
    constexpr int kReach = 2;
    constexpr int kLike = 48;  // summed over the three channels
    size_t n = 0;
    for (int y = 0; y < a.height; ++y) {
        for (int x = 0; x < a.width; ++x) {
            const engine::Rgba& p = a.at(x, y);
            bool found = false;
            for (int dy = -kReach; dy <= kReach && !found; ++dy) {
                for (int dx = -kReach; dx <= kReach && !found; ++dx) {
                    const int qx = x + dx, qy = y + dy;
                    if (qx < 0 || qy < 0 || qx >= b.width || qy >= b.height) continue;
                    const engine::Rgba& q = b.at(qx, qy);
                    found = std::abs(p.r - q.r) + std::abs(p.g - q.g) + std::abs(p.b - q.b) <= kLike;
                }
            }
            n += !found;
        }
    }
    return static_cast<double>(n) / static_cast<double>(a.pixels.size());
}

struct Moment {
    const char* name;
    int round;  // the first wait for the human's card of this round …
    int plays;  // … after the human has played this many cards in it
};

TEST(TableScreenshots, AResumedRoundLooksAsTheUninterruptedOne) {
    // A fresh deal, and a table later in a round with captured piles and plates.
    for (const Moment& moment : {Moment{"dealt", 2, 0}, Moment{"captures", 1, 4}}) {
        SCOPED_TRACE(moment.name);
        // The autoplay plays up to the moment and then leaves the table waiting.
        DrawnGame whole(7);
        std::optional<std::string> saved;
        int plays = 0;
        whole.game->onDecisionPoint = [&](const rules::Match& m) {
            if (saved || m.round() != moment.round || m.phase() != rules::Phase::play) return;
            if (plays++ < moment.plays) return;
            saved = rules::writeMatchText(m);
            whole.game->setAutoplay(false);
        };
        whole.game->setAutoplay(true);
        whole.game->match().onLoaded();
        for (int i = 0; i < 60 * 600 && !saved; ++i) whole.harness.frame();
        ASSERT_TRUE(saved) << "the moment came";
        whole.harness.step(2.0);  // the last motions settle; the table waits for the card
        const std::string name = std::string("table_resume_") + moment.name;
        const engine::PixelImage uninterrupted = whole.shoot(name + "_uninterrupted");

        DrawnGame resumed(8);
        const rules::MatchTextRead read = rules::readMatchText(*saved);
        ASSERT_TRUE(read.match) << read.error;
        ASSERT_TRUE(resumed.game->resume(*read.match));
        resumed.harness.step(2.0);
        const engine::PixelImage shown = resumed.shoot(name + "_resumed");
        // A plate is some 7,000 pixels, a card 20,000, of 2.7 million.
        EXPECT_LT(unmatched(shown, uninterrupted), 0.0005);
        EXPECT_LT(unmatched(uninterrupted, shown), 0.0005);
    }
}

}  // namespace
}  // namespace koikoi::test
