// Line breaks of Japanese and Chinese paragraphs, measured with every
// character one unit wide (a Latin word one unit per letter).
#include <gtest/gtest.h>

#include "screens/LineBreaks.h"

namespace koikoi::screens {
namespace {

float width(std::string_view text) {
    float n = 0;
    for (unsigned char c : text)
        if ((c & 0xC0) != 0x80) n += 1;
    return n;
}

TEST(LineBreaks, PunctuationHangsBracketsMoveAndWordsStayWhole) {
    const struct {
        const char* text;
        float lineWidth;
        const char* expected;
    } cases[] = {
        {"あいうえお", 10, "あいうえお"},                   // fits: untouched
        {"あいうえおかきく", 4, "あいうえ\nおかきく"},      // plain breaks
        {"あいう、えお", 3, "あいう、\nえお"},              // the comma hangs
        {"あいう。", 3, "あいう。"},                        // a closing stop never starts a line
        {"あい（うえ）お", 3, "あい\n（うえ）\nお"},        // the bracket moves down; ）hangs
        {"手四とKoikoiの", 4, "手四と\nKoikoi\nの"},        // the word is not split
        {"3・6・12回戦", 4, "3・6・\n12回戦"},              // digits stay whole; ・ hangs
        {"一行目\n二行目です", 3, "一行目\n二行目\nです"},  // given breaks are kept
        {"ab cd ef", 5, "ab cd\nef"},                       // spaces are not kept at a break
    };
    for (const auto& c : cases)
        EXPECT_EQ(breakLines(c.text, c.lineWidth, width), c.expected) << c.text;
}

TEST(LineBreaks, NoLineStartsWithClosingPunctuation) {
    const std::string text = "双方手牌打完仍无人结束时，无论持有何役，庄家获得6文。这是规则。";
    for (float w = 3; w <= 20; w += 1) {
        const std::string out = breakLines(text, w, width);
        std::size_t start = 0;
        while (start < out.size()) {
            const std::size_t end = out.find('\n', start);
            const std::string line =
                out.substr(start, end == std::string::npos ? std::string::npos : end - start);
            EXPECT_NE(line.rfind("，", 0), 0u) << w << ": " << out;
            EXPECT_NE(line.rfind("。", 0), 0u) << w << ": " << out;
            if (end == std::string::npos) break;
            start = end + 1;
        }
        std::string joined;
        for (char ch : out)
            if (ch != '\n') joined += ch;
        EXPECT_EQ(joined, text) << "nothing lost or added at width " << w;
    }
}

}  // namespace
}  // namespace koikoi::screens
