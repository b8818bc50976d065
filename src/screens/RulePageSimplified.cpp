// The Simplified Chinese rules page.
#include "screens/RulePage.h"

namespace koikoi::screens::rulepages {

namespace {
using K = RuleParagraph::Kind;

// The number in pts(n) and faces[n] ties a row to its points and pictures, so both must name the
// same entry. The faces are shared by all languages; only the wording and the unit belong to this
// page.
std::vector<RuleYaku> yakuList() {
    const auto& faces = yakuFaces();
    // The unit follows the number with no space, so 15 points read "(15文)".
    const auto pts = [](int entry) { return yakuPointsText(entry, "文"); };
    return {
        {"五光", pts(0), "集齐全部五张光札。", faces[0]},
        {"四光", pts(1), "集齐除柳之小野道风以外的四张光札。", faces[1]},
        {"雨四光", pts(2), "集齐包含柳之小野道风在内的四张光札。", faces[2]},
        {"三光", pts(3), "集齐除小野道风以外的三张光札。含有道风的三张不成役。", faces[3]},
        {"花见酒", pts(4), "樱之幕与菊之酒杯。仅在见酒规则为ON时成立。", faces[4]},
        {"月见酒", pts(5), "芒之月与菊之酒杯。仅在见酒规则为ON时成立。", faces[5]},
        {"猪鹿蝶", pts(6), "萩之猪、红叶之鹿、牡丹之蝶三张。", faces[6]},
        {"赤短", pts(7), "松、梅、樱三张写有文字的红色短册。", faces[7]},
        {"青短", pts(8), "牡丹、菊、红叶三张青色短册。", faces[8]},
        {"种", pts(9), "集齐五张种札得1文，此后每多一张加1文。菊之酒杯也算作种札。", faces[9]},
        {"短册", pts(10), "集齐五张短册得1文，此后每多一张加1文。", faces[10]},
        {"空", pts(11), "集齐十张空札得1文，此后每多一张加1文。", faces[11]},
    };
}

// Captions follow the face order within each month, as monthPoints supplies the matching points by
// position. August therefore lists the moon and then the goose for 20 and 10, and December has
// three plain captions after the phoenix for 20, 1, 1, 1.
std::vector<RuleMonth> monthList() {
    // Card points use a different unit from the yaku points above, which keeps the card list's
    // values apart from round scores: "20点" here, "文" there.
    const std::string pt = "点";
    return {
        {"1月", "(松)", {"松之鹤", "松之赤短", "松之空", "松之空"}, monthPoints(1, pt)},
        {"2月", "(梅)", {"梅之莺", "梅之赤短", "梅之空", "梅之空"}, monthPoints(2, pt)},
        {"3月", "(樱)", {"樱之幕", "樱之赤短", "樱之空", "樱之空"}, monthPoints(3, pt)},
        {"4月", "(藤)", {"藤之杜鹃", "藤之短册", "藤之空", "藤之空"}, monthPoints(4, pt)},
        {"5月", "(菖蒲)", {"菖蒲之八桥", "菖蒲之短册", "菖蒲之空", "菖蒲之空"}, monthPoints(5, pt)},
        {"6月", "(牡丹)", {"牡丹之蝶", "牡丹之青短", "牡丹之空", "牡丹之空"}, monthPoints(6, pt)},
        {"7月", "(萩)", {"萩之猪", "萩之短册", "萩之空", "萩之空"}, monthPoints(7, pt)},
        {"8月", "(芒)", {"芒之月", "芒之雁", "芒之空", "芒之空"}, monthPoints(8, pt)},
        {"9月", "(菊)", {"菊之酒杯", "菊之青短", "菊之空", "菊之空"}, monthPoints(9, pt)},
        {"10月", "(红叶)", {"红叶之鹿", "红叶之青短", "红叶之空", "红叶之空"}, monthPoints(10, pt)},
        {"11月", "(柳)", {"柳之道风", "柳之燕", "柳之短册", "柳之空"}, monthPoints(11, pt)},
        {"12月", "(桐)", {"桐之凤凰", "桐之空", "桐之空", "桐之空"}, monthPoints(12, pt)},
    };
}
}  // namespace

// Leaves page.english at its default of false, so RuleScene uses the layout with the cards level
// with the yaku name and the points.
RulePage chineseSimplified() {
    RulePage page;
    page.language = "ChineseSimplified";
    page.sectionTitles = {"游戏流程", "役一览", "特殊役", "其他ON / OFF可配置规则", "札一览"};
    // Subheadings have an empty mark because RuleScene::paragraphs draws only their text. The long
    // texts hold no line breaks of their own: setPageText finds the breaks from the label width
    // when the page is built, so the string pieces here may be split anywhere in the source.
    page.howToPlay = {
        {K::Numbered, "①",
         "一场比赛为3、6或12局，可在设置中选择。得分逐局累计，最后一局结束时得分多的一方获胜。"},
        {K::Bullet, "・",
         "对手的强度在设置中从简单、普通、困难、大师中选择。大师会设想看不见的牌的多种分布并向前推"
         "演，选出总体最有利的一手。它只看得到坐在它位置上的玩家能看到的东西（自己的手牌、桌面上的"
         "牌、双方收下的牌、牌堆剩余的张数），不会看你的手牌和牌堆里的牌。"},
        {K::Subheading, "", "决定庄家"},
        {K::Bullet, "・", "第一局从两张不同月份的背面牌中选一张，抽到月份较早的一方为庄家。"},
        {K::Bullet, "・", "从第二局起，上一局的胜者为庄家。"},
        {K::Numbered, "②",
         "每人发八张手牌，桌面上也正面朝上摆八张，其余为牌堆。桌面上出现同月四张时重新发牌。"},
        {K::Subheading, "", "回合流程"},
        {K::Bullet, "・",
         "点击或拖动打出一张手牌。桌面上有同月的牌就连同它一起收下，有两张时选其中一张；没有则留在"
         "桌面上。"},
        {K::Bullet, "・", "接着翻开牌堆最上面的一张，用同样的方式配对。"},
        {K::Bullet, "・", "桌面上同月的三张会叠成一堆，用该月剩下的一张可以全部收下。"},
        {K::Numbered, "③", "用收下的牌组成役。完成役或役得到提升时，选择其一："},
        {K::Bullet, "・", "Koikoi：继续游戏，争取更多分数。若对方先结束，对方得分翻倍。"},
        {K::Bullet, "・", "结束：本局结束，计算已完成的全部役。"},
        {K::Numbered, "④", "一局得分达到7文以上时翻倍。双方手牌打完仍无人结束时，本局由庄家获胜。"},
    };
    page.yaku = yakuList();
    // The 6 points are typed into the text here, unlike the yaku rows, whose numbers come from the
    // table.
    page.specialYaku = {
        {K::Numbered, "①", "亲权（6文）"},
        {K::Bullet, "・", "双方手牌打完仍无人结束时，无论持有何役，庄家获得6文。"},
        {K::Numbered, "②", "手四（6文）"},
        {K::Bullet, "・", "发到的手牌中有同月四张时，立即以6文获胜。"},
        {K::Numbered, "③", "黏着（6文）"},
        {K::Bullet, "・",
         "发到的手牌为四组同月两张时，立即以6文获胜。手四与黏着在设置中一起开关。"},
    };
    // The bullet explains how the two rules combine: doubling twice makes four times, so 7 becomes
    // 28.
    page.optionalRules = {
        {K::Numbered, "①", "Koikoi翻倍"},
        {K::Bullet, "・", "对方喊过Koikoi之后由你结束本局时，你的得分翻倍。"},
        {K::Numbered, "②", "7文以上翻倍"},
        {K::Bullet, "・", "翻倍前得分达到7文以上时翻倍。两种翻倍同时成立时为四倍。"},
    };
    // Must hold twelve entries with January first, since RuleScene turns the position in the list
    // into the face indexes it draws.
    page.months = monthList();
    return page;
}

}  // namespace koikoi::screens::rulepages
