// The Traditional Chinese rules page.
#include "screens/RulePage.h"

namespace koikoi::screens::rulepages {

namespace {
using K = RuleParagraph::Kind;

// Rows use the same entry numbers as the other languages, so row 6 takes faces 24, 36 and 20, the
// boar, deer and butterfly its description names. Both numbers in a row have to change together.
std::vector<RuleYaku> yakuList() {
    const auto& faces = yakuFaces();
    // yakuPointsText adds the brackets and puts the unit straight after the number, giving "(15文)"
    // for 15 points.
    const auto pts = [](int entry) { return yakuPointsText(entry, "文"); };
    return {
        {"五光", pts(0), "集齊全部五張光札。", faces[0]},
        {"四光", pts(1), "集齊除柳之小野道風以外的四張光札。", faces[1]},
        {"雨四光", pts(2), "集齊包含柳之小野道風在內的四張光札。", faces[2]},
        {"三光", pts(3), "集齊除小野道風以外的三張光札。含有道風的三張不成役。", faces[3]},
        {"花見酒", pts(4), "櫻之幕與菊之酒杯。僅在見酒規則為ON時成立。", faces[4]},
        {"月見酒", pts(5), "芒之月與菊之酒杯。僅在見酒規則為ON時成立。", faces[5]},
        {"豬鹿蝶", pts(6), "萩之豬、紅葉之鹿、牡丹之蝶三張。", faces[6]},
        {"赤短", pts(7), "松、梅、櫻三張寫有文字的紅色短冊。", faces[7]},
        {"青短", pts(8), "牡丹、菊、紅葉三張青色短冊。", faces[8]},
        {"種", pts(9), "集齊五張種札得1文，此後每多一張加1文。菊之酒杯也算作種札。", faces[9]},
        {"短冊", pts(10), "集齊五張短冊得1文，此後每多一張加1文。", faces[10]},
        {"空", pts(11), "集齊十張空札得1文，此後每多一張加1文。", faces[11]},
    };
}

// The caption at position k belongs to face (month - 1) * 4 + k. For September, month 9, that is
// faces 32 to 35: the sake cup at 10 points, the blue ribbon at 5 and two plain cards at 1 each.
std::vector<RuleMonth> monthList() {
    // Written in its traditional form, so captions read "20點"; the yaku unit is the same character
    // in both Chinese pages.
    const std::string pt = "點";
    return {
        {"1月", "(松)", {"松之鶴", "松之赤短", "松之空", "松之空"}, monthPoints(1, pt)},
        {"2月", "(梅)", {"梅之鶯", "梅之赤短", "梅之空", "梅之空"}, monthPoints(2, pt)},
        {"3月", "(櫻)", {"櫻之幕", "櫻之赤短", "櫻之空", "櫻之空"}, monthPoints(3, pt)},
        {"4月", "(藤)", {"藤之杜鵑", "藤之短冊", "藤之空", "藤之空"}, monthPoints(4, pt)},
        {"5月", "(菖蒲)", {"菖蒲之八橋", "菖蒲之短冊", "菖蒲之空", "菖蒲之空"}, monthPoints(5, pt)},
        {"6月", "(牡丹)", {"牡丹之蝶", "牡丹之青短", "牡丹之空", "牡丹之空"}, monthPoints(6, pt)},
        {"7月", "(萩)", {"萩之豬", "萩之短冊", "萩之空", "萩之空"}, monthPoints(7, pt)},
        {"8月", "(芒)", {"芒之月", "芒之雁", "芒之空", "芒之空"}, monthPoints(8, pt)},
        {"9月", "(菊)", {"菊之酒杯", "菊之青短", "菊之空", "菊之空"}, monthPoints(9, pt)},
        {"10月", "(紅葉)", {"紅葉之鹿", "紅葉之青短", "紅葉之空", "紅葉之空"}, monthPoints(10, pt)},
        {"11月", "(柳)", {"柳之道風", "柳之燕", "柳之短冊", "柳之空"}, monthPoints(11, pt)},
        {"12月", "(桐)", {"桐之鳳凰", "桐之空", "桐之空", "桐之空"}, monthPoints(12, pt)},
    };
}
}  // namespace

// Fills the same fields as the Simplified page and likewise leaves the english flag false, so both
// share one layout and differ in their texts.
RulePage chineseTraditional() {
    RulePage page;
    page.language = "ChineseTraditional";
    page.sectionTitles = {"遊戲流程", "役一覽", "特殊役", "其他ON / OFF可配置規則", "札一覽"};
    // The paragraphs run in the same order and with the same kinds and marks as on the Simplified
    // page. A rule added to one needs its counterpart in the other, as nothing ties the two lists
    // together.
    page.howToPlay = {
        {K::Numbered, "①",
         "一場比賽為3、6或12局，可在設定中選擇。得分逐局累計，最後一局結束時得分多的一方獲勝。"},
        {K::Bullet, "・",
         "對手的強度在設定中從簡單、普通、困難、大師中選擇。大師會設想看不見的牌的多種分佈並向前推"
         "演，選出整體最有利的一手。它只看得到坐在它位置上的玩家能看到的東西（自己的手牌、桌面上的"
         "牌、雙方收下的牌、牌堆剩餘的張數），不會看你的手牌和牌堆裡的牌。"},
        {K::Subheading, "", "決定莊家"},
        {K::Bullet, "・", "第一局從兩張不同月份的背面牌中選一張，抽到月份較早的一方為莊家。"},
        {K::Bullet, "・", "從第二局起，上一局的勝者為莊家。"},
        {K::Numbered, "②",
         "每人發八張手牌，桌面上也正面朝上擺八張，其餘為牌堆。桌面上出現同月四張時重新發牌。"},
        {K::Subheading, "", "回合流程"},
        {K::Bullet, "・",
         "點擊或拖動打出一張手牌。桌面上有同月的牌就連同它一起收下，有兩張時選其中一張；沒有則留在"
         "桌面上。"},
        {K::Bullet, "・", "接著翻開牌堆最上面的一張，用同樣的方式配對。"},
        {K::Bullet, "・", "桌面上同月的三張會疊成一堆，用該月剩下的一張可以全部收下。"},
        {K::Numbered, "③", "用收下的牌組成役。完成役或役得到提升時，選擇其一："},
        {K::Bullet, "・", "Koikoi：繼續遊戲，爭取更多分數。若對方先結束，對方得分翻倍。"},
        {K::Bullet, "・", "結束：本局結束，計算已完成的全部役。"},
        {K::Numbered, "④", "一局得分達到7文以上時翻倍。雙方手牌打完仍無人結束時，本局由莊家獲勝。"},
    };
    page.yaku = yakuList();
    // Numbered entries are the headings and each bullet explains the one above it. That pairing
    // exists only through the order of the list.
    page.specialYaku = {
        {K::Numbered, "①", "親權（6文）"},
        {K::Bullet, "・", "雙方手牌打完仍無人結束時，無論持有何役，莊家獲得6文。"},
        {K::Numbered, "②", "手四（6文）"},
        {K::Bullet, "・", "發到的手牌中有同月四張時，立即以6文獲勝。"},
        {K::Numbered, "③", "黏著（6文）"},
        {K::Bullet, "・",
         "發到的手牌為四組同月兩張時，立即以6文獲勝。手四與黏著在設定中一起開關。"},
    };
    // Uses the numbered and bullet kinds again, so RuleScene sends it through the same
    // paragraphs() as the special yaku.
    page.optionalRules = {
        {K::Numbered, "①", "Koikoi翻倍"},
        {K::Bullet, "・", "對方喊過Koikoi之後由你結束本局時，你的得分翻倍。"},
        {K::Numbered, "②", "7文以上翻倍"},
        {K::Bullet, "・", "翻倍前得分達到7文以上時翻倍。兩種翻倍同時成立時為四倍。"},
    };
    // monthEntry reads this list by index from 0 to 11, so a missing month would be read past the
    // end.
    page.months = monthList();
    return page;
}

}  // namespace koikoi::screens::rulepages
