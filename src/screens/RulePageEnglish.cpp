// The English rules page.
#include "screens/RulePage.h"

namespace koikoi::screens::rulepages {

namespace {
using K = RuleParagraph::Kind;

// Each row carries its own entry number, used twice: pts(n) looks up the points and faces[n] the
// pictures, so the two numbers in a row must agree. Writing faces[4] in the Moon Viewing row would
// draw the March curtain (face 8) where the August moon (face 28) belongs. The position of a row
// decides only where RuleScene draws it.
std::vector<RuleYaku> yakuList() {
    // Refers to the static table inside yakuFaces(), which lives as long as the program; each row
    // copies its face list into RuleYaku::cards.
    const auto& faces = yakuFaces();
    // The unit brings its own leading space because yakuPointsText joins number and unit directly:
    // 15 points read "(15 pt)". The number comes from the yaku table, so a change there reaches
    // the page without an edit here.
    const auto pts = [](int entry) { return yakuPointsText(entry, " pt"); };
    return {
        {"Five Lights (Gokō, 五光)", pts(0), "All five lights.", faces[0]},
        {"Four Lights (Shikō, 四光)", pts(1), "Four lights without the Rain Man of November.",
         faces[1]},
        {"Rainy Four Lights (Ameshikō, 雨四光)", pts(2),
         "Four lights, one of them the Rain Man of November.", faces[2]},
        {"Three Lights (Sankō, 三光)", pts(3),
         "Three lights without the Rain Man. Three lights with him make no yaku.", faces[3]},
        {"Flower Viewing (Hanami-zake, 花見酒)", pts(4),
         "The Curtain of March and the Sake Cup of September. Only while Moon Viewing・Flower "
         "Viewing is ON in the settings.",
         faces[4]},
        {"Moon Viewing (Tsukimi-zake, 月見酒)", pts(5),
         "The Moon of August and the Sake Cup. Only while Moon Viewing・Flower Viewing is ON in "
         "the settings.", faces[5]},
        {"Boar-Deer-Butterfly (Inoshikachō, 猪鹿蝶)", pts(6),
         "The Boar of July, the Deer of October and the Butterfly of June.", faces[6]},
        {"Red Poems (Akatan, 赤短)", pts(7),
         "The three red poem ribbons of January, February and March.", faces[7]},
        {"Blue Ribbons (Aotan, 青短)", pts(8),
         "The three blue ribbons of June, September and October.", faces[8]},
        {"Animals (Tane, タネ)", pts(9),
         "Five animal cards, and 1 more point for each one beyond five. The Sake Cup counts here "
         "as well.",
         faces[9]},
        {"Ribbons (Tan, タン)", pts(10),
         "Five ribbons of any kind, and 1 more point for each one beyond five.", faces[10]},
        {"Plains (Kasu, カス)", pts(11),
         "Ten plain cards, and 1 more point for each one beyond ten.", faces[11]},
    };
}

// The four captions of a month must follow the face order, since monthPoints and
// RuleScene::monthEntry pair them by position with faces (month - 1) * 4 + k. November is the row
// to watch: Rain Man, Swallow, Ribbon, Plain match 20, 10, 5, 1, so its ribbon is third, not
// second. The newline inside the September plant name is what splits it, because English text
// reaches its label without going through breakLines.
std::vector<RuleMonth> monthList() {
    // No leading space here, unlike the yaku points: the captions read "20pt", not "20 pt".
    const std::string pt = "pt";
    return {
        {"January", "(Pine)", {"Crane", "Red Ribbon", "Plain", "Plain"}, monthPoints(1, pt)},
        {"February", "(Plum)", {"Nightingale", "Red Ribbon", "Plain", "Plain"}, monthPoints(2, pt)},
        {"March",
         "(Cherry)",
         {"Curtain", "Red Ribbon", "Plain", "Plain"},
         monthPoints(3, pt)},
        {"April", "(Wisteria)", {"Cuckoo", "Red Ribbon", "Plain", "Plain"}, monthPoints(4, pt)},
        {"May", "(Iris)", {"Bridge", "Ribbon", "Plain", "Plain"}, monthPoints(5, pt)},
        {"June", "(Peony)", {"Butterfly", "Blue Ribbon", "Plain", "Plain"}, monthPoints(6, pt)},
        {"July", "(Clover)", {"Boar", "Ribbon", "Plain", "Plain"}, monthPoints(7, pt)},
        {"August", "(Pampas)", {"Moon", "Goose", "Plain", "Plain"}, monthPoints(8, pt)},
        {"September",
         "(Chrysan-\nthemum)",
         {"Sake Cup", "Blue Ribbon", "Plain", "Plain"},
         monthPoints(9, pt)},
        {"October", "(Maple)", {"Deer", "Blue Ribbon", "Plain", "Plain"}, monthPoints(10, pt)},
        {"November",
         "(Willow)",
         {"Rain Man", "Swallow", "Ribbon", "Plain"},
         monthPoints(11, pt)},
        {"December", "(Paulownia)", {"Phoenix", "Plain", "Plain", "Plain"}, monthPoints(12, pt)},
    };
}
}  // namespace

// Called once, when rulePageFor first runs for whatever language; the result is kept in a static
// there and handed out by const reference. Editing the page after that is not possible, so
// everything must be filled in before the return.
RulePage english() {
    RulePage page;
    page.language = "English";
    // RuleScene chooses its layout by this flag, not by the language name: points below the yaku
    // name, cards lower down, and different spacing after the yaku and card titles.
    page.english = true;
    // Matched to the sections by index in RuleScene::buildPage: 0 heads howToPlay, 1 yaku, 2
    // specialYaku, 3 optionalRules and 4 months. Reordering the titles alone would put them over
    // the wrong text.
    page.sectionTitles = {"The Game", "Yaku", "Special Rounds", "House Rules",
                          "The Cards"};
    // Drawn in list order. The kind picks the label templates and the mark is drawn as written, so
    // nothing renumbers the entries: inserting a numbered paragraph means changing the marks after
    // it by hand.
    page.howToPlay = {
        {K::Numbered, "①",
         " A match is 3, 6 or 12 rounds against the computer, as chosen in the settings. Points "
         "carry over from round to round; whoever holds more at the end wins the match."},
        {K::Bullet, "・",
         "The computer plays at the strength chosen in the settings: Easy, Normal, Hard or "
         "Master. Master looks ahead: it plays out many ways the cards it cannot see might lie "
         "and takes the move that does best over all of them. It plays fair and sees only what "
         "a player in its seat sees: its own hand, the table, both sides' captured cards and "
         "how many cards the stock still holds."},
        {K::Bullet, "・",
         "At each round's end, \"The deal\" beside the score sheet's button shows the computer's "
         "hand as it was dealt and as it ended, and the stock in the order it was drawn: all of it "
         "was fixed by the shuffle before the first card was played."},
        {K::Bullet, "・",
         "In the first round each side is shown one of two face-down cards of different months. "
         "You tap one; the earlier month deals first."},
        {K::Bullet, "・", "From the second round on, the winner of the last round deals."},
        {K::Numbered, "②",
         " Each player gets eight cards and eight more are laid face up on the table. The rest "
         "form the stock. Four cards of one month on the table mean a new deal."},
        {K::Numbered, "③",
         " On your turn, play a card from your hand by tapping or dragging it. If a table card "
         "shares its month, you capture both; if two do, choose which one to take. Otherwise "
         "your card stays on the table."},
        {K::Bullet, "・",
         "Then the top card of the stock is turned over and matched the same way."},
        {K::Bullet, "・",
         "Three cards of one month on the table form one pile: the fourth card of that month "
         "captures all three."},
        {K::Numbered, "④",
         " Captured cards build yaku. When you complete a yaku or improve one, choose:"},
        {K::Bullet, "・",
         "Koi-Koi: play on for more points. If the opponent then stops first, their score is "
         "doubled."},
        {K::Bullet, "・", "Stop: the round ends and you score all your yaku."},
        {K::Bullet, "・",
         "Beside each side's captured cards a plate names every yaku it is building: a dark "
         "plate while cards are gathering, a blue plate with a gold rim when one card is "
         "missing, a red plate when the yaku is made, and grey letters once the opponent holds "
         "a card it needs, so it can no longer be made."},
        {K::Numbered, "⑤",
         " With Double at 7+ points ON, a round score of 7 points or more is doubled. If both "
         "hands run out and nobody stopped, the dealer takes the round (Dealer's Privilege)."},
    };
    // These rows take their points from the yaku table, but the extra point per additional card is
    // written out in the descriptions and has to be kept in step by hand.
    page.yaku = yakuList();
    // The 6 points in these headings are plain text, not looked up through yakuPointsText as in
    // the yaku list, so a change to the scorer needs an edit here and in the bullets below.
    page.specialYaku = {
        {K::Numbered, "①", " Dealer's Privilege (Oya-ken, 親権) (6 pt)"},
        {K::Bullet, "・",
         "When both hands run out and nobody stopped, the dealer wins 6 points, whatever yaku "
         "anyone holds."},
        {K::Numbered, "②", " Four of a Month (Teshi, 手四) (6 pt)"},
        {K::Bullet, "・",
         "Four cards of one month dealt into one hand: the holder wins 6 points at once and the "
         "round is not played."},
        {K::Numbered, "③", " Four Pairs (Kuttsuki, くっつき) (6 pt)"},
        {K::Bullet, "・",
         "A hand dealt as four pairs of months: the holder wins 6 points at once. Four of a Month "
         "and Four Pairs are switched on and off together in the settings."},
    };
    // The threshold is described as applying before doubling: by this text a round worth 7 that
    // also follows an opposing Koi-Koi scores 7 * 4 = 28, while one worth 6 gets only the Koi-Koi
    // doubling and scores 12.
    page.optionalRules = {
        {K::Numbered, "①", " Double after the opponent's Koi-Koi"},
        {K::Bullet, "・",
         "When you stop after your opponent called Koi-Koi, your score is doubled."},
        {K::Numbered, "②", " Double at 7+ points"},
        {K::Bullet, "・",
         "A round worth 7 points or more before doubling scores twice. Both doublings together "
         "make four times. Each house rule is switched ON or OFF in the settings; a change "
         "holds from the next match, so a match under way keeps the rules it started with."},
    };
    page.months = monthList();
    return page;
}

}  // namespace koikoi::screens::rulepages
