// The live round value beside each side's match points: what that side
// would score if it stopped now, read off the table while whole matches
// play themselves.
#include <gtest/gtest.h>

#include "engine/ui/Label.h"
#include "play/match_fixture.h"
#include "rules/StopValue.h"

namespace koikoi::test {
namespace {

// The number in "Round: 12pt".
int labelled(const std::string& text) {
    const size_t digit = text.find_first_of("0123456789");
    return digit == std::string::npos ? -1 : std::stoi(text.substr(digit));
}

TEST(RoundValue, EqualsTheSheetOfAStopAtEveryKoiKoiQuestion) {
    int questions = 0, doubled = 0, afterOpponentsCall = 0;
    for (std::uint64_t seed : {3u, 9u, 11u, 27u}) {
        SCOPED_TRACE("seed " + std::to_string(seed));
        GameFixture f(seed, [](storage::MemoryPrefs& p) { p.setText("select_month", "1"); });  // six rounds
        f.game->setAutoplay(true);
        f.game->autoRematch = false;
        f.game->match().onLoaded();
        bool open = false;
        for (int frame = 0; f.game->matchesFinished == 0 && frame < 100000; ++frame) {
            f.engine.update(0.05);
            const rules::Match& m = f.scene().match();
            const bool asked = m.phase() == rules::Phase::koikoi && f.scene().shown().phase() == rules::Phase::koikoi;
            if (!asked || open) {
                open = asked;
                continue;
            }
            open = true;
            // The question as the table shows it: the asked side stopping here
            // books exactly the value its label reads.
            const int seat = m.activeSeat();
            rules::Match stopped = m;
            ASSERT_TRUE(stopped.answerKoiKoi(false));
            const rules::RoundScore& sheet = stopped.lastResult().score;
            const std::string shownText = f.scene().view().textRoundValue(seat).text();
            EXPECT_EQ(labelled(shownText), sheet.total) << shownText << " at " << f.engine.clock().time();
            EXPECT_EQ(shownText, "Round: " + std::to_string(sheet.total) + "pt");
            // The other side's label reads its own stop value, not the match total.
            EXPECT_EQ(labelled(f.scene().view().textRoundValue(1 - seat).text()),
                      rules::stopValue(m, 1 - seat).total);
            questions += 1;
            doubled += sheet.total > sheet.score;
            afterOpponentsCall += m.player(1 - seat).koikoiCount > 0;
        }
        ASSERT_EQ(f.game->matchesFinished, 1);
        // After the match no round value stands on the table.
        EXPECT_EQ(f.scene().view().textRoundValue(0).text(), "");
        EXPECT_EQ(f.scene().view().textRoundValue(1).text(), "");
    }
    EXPECT_GE(questions, 8);
    EXPECT_GE(doubled, 1) << "a doubling applied at some question";
    EXPECT_GE(afterOpponentsCall, 1) << "some question came after the other side's koi-koi";
}

}  // namespace
}  // namespace koikoi::test
