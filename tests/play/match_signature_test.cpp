// The behaviour signature: a fixed set of seeded computer-vs-computer
// matches through the real flow, their round results folded into one
// number. A change that alters any deal, play, choice, koi-koi decision or
// score changes it; a change that should not alter behaviour keeps it.
// When a change of behaviour is intended, the new number goes in here with
// the reason in the commit message.
#include <gtest/gtest.h>

#include "play/match_fixture.h"
#include "storage/Keys.h"

namespace koikoi::test {
namespace {

struct SignatureMatch {
    std::uint64_t seed;
    const char* level;  // "0" Easy, "1" Normal, "2" Hard
    const char* length;  // "0" 3 rounds, "1" 6, "2" 12
};

constexpr SignatureMatch kMatches[] = {
    {1, "0", "0"}, {2, "1", "0"}, {3, "2", "0"}, {4, "0", "1"},
    {5, "1", "1"}, {6, "2", "1"}, {7, "1", "2"}, {8, "2", "2"},
};

long long playSignature() {
    long long signature = 0;
    for (const SignatureMatch& m : kMatches) {
        GameFixture f(m.seed, [&m](storage::MemoryPrefs& p) {
            p.setText(storage::kComputerLevel, m.level);
            p.setText(storage::kSelectMonth, m.length);
        });
        f.game->setLog(nullptr);
        f.game->setAutoplay(true);
        f.game->autoRematch = false;
        f.game->match().onLoaded();
        EXPECT_TRUE(f.stepUntil([&] { return f.game->matchesFinished == 1; }, 3600, 0.1)) << m.seed;
        for (int k = 0; k < f.scene().match().round(); ++k) {
            signature = signature * 31 + f.scene().match().scoreHistory()[static_cast<size_t>(k)];
            signature %= 1000000007;
        }
    }
    return signature;
}

TEST(BehaviourSignature, SeededComputerMatchesGiveThePinnedNumber) {
    EXPECT_EQ(playSignature(), 577012311);
}

}  // namespace
}  // namespace koikoi::test
