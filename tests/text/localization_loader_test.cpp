// Loading a damaged or hand-edited text resource: every malformed line is
// logged once and skipped, the good lines around it still load.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include "base/Log.h"
#include "screens/LocalizationFile.h"

namespace koikoi::screens {
namespace {

// Each logged message ends in one line feed, so the feeds count the messages; an empty log counts
// 0.
int countLines(const std::string& text) {
    return static_cast<int>(std::count(text.begin(), text.end(), '\n'));
}

TEST(LocalizationLoader, MalformedLinesAreSkippedAndLoggedOnce) {
    using Table = std::map<std::string, std::string>;
    const struct {
        const char* name;
        std::string content;
        Table expected;
        // The exact number of log lines, so a line reported twice fails as well as one passed over
        // in silence. In "empty lines" the first, third and fourth lines are empty, hence 3.
        int logLines;
    } cases[] = {
        {"plain lines", "Pts=文\nTotal=合計", {{"Pts", "文"}, {"Total", "合計"}}, 0},
        {"final line feed is no extra line", "Pts=pt\n", {{"Pts", "pt"}}, 0},
        {"empty text is a text", "times=\nPts=pt", {{"times", ""}, {"Pts", "pt"}}, 0},
        {"nothing is trimmed", " Pts = pt ", {{" Pts ", " pt "}}, 0},
        {"keys are case-sensitive", "Pts=a\npts=b", {{"Pts", "a"}, {"pts", "b"}}, 0},
        {"byte-order mark dropped", "\xEF\xBB\xBFPts=pt", {{"Pts", "pt"}}, 0},
        {"CR line ends", "Pts=pt\r\nTotal=Total\r\n", {{"Pts", "pt"}, {"Total", "Total"}}, 0},
        {"line without '='", "Pts=pt\njust words\nTotal=T", {{"Pts", "pt"}, {"Total", "T"}}, 1},
        {"empty key", "=orphan\nPts=pt", {{"Pts", "pt"}}, 1},
        {"empty lines", "\nPts=pt\n\n\nTotal=T", {{"Pts", "pt"}, {"Total", "T"}}, 3},
        {"repeated key keeps the first", "Pts=first\nPts=second", {{"Pts", "first"}}, 1},
        {"second '=' ends the text", "Sum=1+1=2", {{"Sum", "1+1"}}, 1},
        {"truncated UTF-8", "Pts=\xE6\x96\nTotal=T", {{"Total", "T"}}, 1},
        {"stray continuation byte", "Pts=\x96pt\nTotal=T", {{"Total", "T"}}, 1},
        {"overlong encoding", "Pts=\xC0\xBD", {}, 1},
        {"encoded surrogate", "Pts=\xED\xA0\x80", {}, 1},
        {"beyond U+10FFFF", "Pts=\xF4\x90\x80\x80", {}, 1},
        {"four-byte character kept", "Pts=\xF0\x9F\x8E\xB4", {{"Pts", "\xF0\x9F\x8E\xB4"}}, 0},
        {"empty resource", "", {}, 0},
        {"only a mark and a line feed", "\xEF\xBB\xBF\n", {}, 1},
    };
    for (const auto& c : cases) {
        base::LogCapture log;
        const LocalizationTable table = parseLocalizationText(c.content, "Test");
        // Copied into a std::map so that the comparison does not depend on the order in which the
        // table holds its entries.
        EXPECT_EQ(Table(table.begin(), table.end()), c.expected) << c.name;
        EXPECT_EQ(countLines(log.text()), c.logLines) << c.name << "\n" << log.text();
        if (c.logLines > 0) {
            EXPECT_TRUE(log.contains("Test line")) << c.name;
        }
    }
}

TEST(LocalizationLoader, LogNamesTheFileAndLine) {
    base::LogCapture log;
    parseLocalizationText("A=1\nB=2\nbroken\nA=3", "English");
    EXPECT_TRUE(log.contains("English line 3")) << log.text();
    EXPECT_TRUE(log.contains("English line 4")) << log.text();
    EXPECT_TRUE(log.contains("\"A\"")) << log.text();
}

// The character takes three bytes, so the text is 3,000,000 bytes long. Cutting back to a
// character boundary loses at most two bytes below the limit, which is why the size must lie above
// kMaxTextBytes - 3 but need not equal the limit.
TEST(LocalizationLoader, AHugeTextIsCutBetweenCharacters) {
    std::string huge;
    for (int i = 0; i < 1000000; ++i) huge += "札";
    base::LogCapture log;
    const LocalizationTable table =
        parseLocalizationText("Pts=点\nRule=" + huge + "\nEnd=終", "Japanese");
    // An over-long text is shortened and kept, unlike a malformed line, which is skipped; the line
    // after it loads as usual. The assertion comes first because at() throws on an absent key.
    ASSERT_EQ(table.size(), 3u);
    const std::string& cut = table.at("Rule");
    EXPECT_LE(cut.size(), kMaxTextBytes);
    EXPECT_GT(cut.size(), kMaxTextBytes - 3);
    EXPECT_TRUE(isValidUtf8(cut));
    EXPECT_EQ(table.at("End"), "終");
    EXPECT_TRUE(log.contains("line 2")) << log.text();
    EXPECT_EQ(countLines(log.text()), 1) << log.text();
}

}  // namespace
}  // namespace koikoi::screens
