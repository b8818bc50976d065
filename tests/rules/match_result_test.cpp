/*
 * Checks how a match's round scores become table rows and totals, and how game events become lines
 * of JSON. A history holds one signed number a round, positive for the player's own gain and
 * negative for the opponent's, and the round count says how many entries are read. The log tests
 * write to a string stream with times given by the caller, so the output can be compared as exact
 * text.
 */
#include <gtest/gtest.h>

#include <sstream>

#include "rules/GameLog.h"
#include "rules/MatchResult.h"

namespace koikoi::rules {
namespace {

TEST(MatchResult, RowsAndTotalsOfAThreeRoundMatch) {
    const std::array<int, 12> history = {5, -3, 2, 99};  // entry 4 lies beyond the match
    // A label without {0} gets the number in front, as in "1Month". Each row fills one side and
    // puts "-" on the other.
    const std::vector<ResultRow> rows = resultRows(history, 3, "Month", "Pts");
    const std::vector<ResultRow> expected = {
        {"1Month", "5Pts", "-"}, {"2Month", "-", "3Pts"}, {"3Month", "2Pts", "-"}};
    EXPECT_EQ(rows, expected);
    // Gains and losses are summed apart, both as positive numbers: 5 + 2 = 7 against 3, which
    // leaves a net of 4.
    const MatchTotals t = matchTotals(history, 3);
    EXPECT_EQ(t.self, 7);
    EXPECT_EQ(t.opponent, 3);
    EXPECT_EQ(t.net, 4);
    EXPECT_TRUE(t.won);
    // A pattern puts the number where the language's word order needs it.
    EXPECT_EQ(resultRows(history, 2, "Round {0}", "Pts")[1].round, "Round 2");
    EXPECT_EQ(resultRows(history, 2, "第{0}局", "Pts")[0].round, "第1局");
}

TEST(MatchResult, ANetOfZeroIsALoss) {
    const std::array<int, 12> history = {6, -6, 0};
    // Two rounds give 6 - 6 = 0; with no rounds nothing is summed, so the net is again 0 and not a
    // win.
    EXPECT_FALSE(matchTotals(history, 2).won);
    EXPECT_FALSE(matchTotals(history, 0).won);
    EXPECT_TRUE(resultRows(history, 0, "M", "P").empty());
    // A round count beyond the history is clamped, not overrun.
    EXPECT_EQ(resultRows(history, 40, "M", "P").size(), 12u);
}

TEST(GameLog, EachEventIsOneJsonLine) {
    std::ostringstream out;
    GameLog log(out);
    rules::DeskPiles desk;
    desk[0] = {0x11};
    // Piles 1 and 2 stay empty on purpose: they have to appear as [] so that a pile's position in
    // the array is still its index.
    desk[3] = {0x31, 0x32, 0x33};
    const std::vector<rules::CardCode> stock = {0xC4, 0xB1};
    const std::vector<rules::CardCode> h0 = {0x21}, h1 = {0x41};
    log.deal(1.5, 2, 1, stock, h0, h1, desk);
    const std::vector<rules::CardCode> captured = {0x11, 0x12};
    log.move(2.25, "play", 0, 0x12, 0, captured);
    // The quote inside the second name has to be escaped, or it would end the JSON string early.
    const std::vector<std::string> names = {"ThreeLight", "quote\"d"};
    log.yaku(3, 0, names);
    log.koikoiAnswer(4, 1, true);
    rules::RoundScore score;
    score.score = 11;
    score.times = 2;
    score.total = 22;
    // The second line is a doubling with no cards and no points; it is expected to carry
    // "double":true and an empty card list.
    score.lines = {{"ThreeLight", {0x11, 0x31, 0x81}, 6, false}, {"SevenDouble", {}, 0, true}};
    log.roundEnd(5, 2, 0, "stop", score, {22.0f, 0.0f});

    std::istringstream in(out.str());
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    ASSERT_EQ(lines.size(), 5u);
    // Finding the text at position 0 makes this a prefix test. The time 1.5 is written with three
    // decimals.
    EXPECT_EQ(lines[0].rfind("{\"t\":1.500,\"event\":\"deal\",\"round\":2,\"dealer\":1", 0), 0u) << lines[0];
    EXPECT_NE(lines[0].find("\"stock\":[\"0xC4\",\"0xB1\"]"), std::string::npos);
    EXPECT_NE(lines[0].find("\"hands\":[[\"0x21\"],[\"0x41\"]]"), std::string::npos);
    EXPECT_NE(lines[0].find("\"table\":[[\"0x11\"],[],[],[\"0x31\",\"0x32\",\"0x33\"],"), std::string::npos);
    EXPECT_EQ(lines[1],
              "{\"t\":2.250,\"event\":\"play\",\"player\":0,\"card\":\"0x12\",\"pile\":0,"
              "\"captured\":[\"0x11\",\"0x12\"]}");
    EXPECT_NE(lines[2].find("[\"ThreeLight\",\"quote\\\"d\"]"), std::string::npos) << lines[2];
    EXPECT_NE(lines[3].find("\"answer\":\"koikoi\""), std::string::npos);
    EXPECT_NE(lines[4].find("{\"caption\":\"SevenDouble\",\"cards\":[],\"double\":true}"), std::string::npos)
        << lines[4];
    EXPECT_NE(lines[4].find("\"score\":11,\"times\":2,\"total\":22,\"earn\":[22.000,0.000]"), std::string::npos);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.front(), '{');
        EXPECT_EQ(line.back(), '}');
    }
}

TEST(GameLog, ControlCharactersAreEscaped) {
    EXPECT_EQ(jsonString("a\nb\\c"), "\"a\\u000ab\\\\c\"");
}

}  // namespace
}  // namespace koikoi::rules
