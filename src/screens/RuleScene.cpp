/*
 * Builds the scrolling rules page from top to bottom out of the RulePage data for the current
 * language. start() sets the title height and picks the page; buildPage then walks the five
 * sections, passing a running y through helpers that create labels, cards and separators under
 * scrollContent and give back a height or the next y. That y starts just below zero and falls, so
 * lower means more negative. Labels are sized to their text before their heights are read, since
 * the length of the text decides where the next item goes. The page height is therefore set last.
 */
#include "screens/RuleScene.h"

#include <algorithm>
#include <cmath>

#include "art/Pictures.h"
#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"
#include "screens/LineBreaks.h"
#include "screens/LocalizationManager.h"
#include "screens/MainCamera.h"
#include "screens/PageLanguage.h"
#include "screens/ScreenLayout.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
// Space left under a paragraph, a yaku description or the captions of a month, and between a title
// and its prose.
constexpr float kGap = 30;
constexpr float kDescriptionFont = 40;

engine::Vec2 sizeOf(engine::Node& node) {
    return node.rect()->sizeDelta;
}

// The card face of a face index: (month - 1) * 4 + k.
std::string facePicture(int index) {
    // The face index counts from 0, but the picture number wants month and card from 1, with the
    // month in steps of 16. Face 40 gives month 11 and card 1, so 11 * 16 + 1 = 177.
    const int month = index / 4 + 1;
    const int k = index % 4 + 1;
    return art::file(art::cardFaceName(month * 16 + k));
}
}  // namespace

// The caller receives ownership of the canvas; the constructor takes only a reference to a canvas
// node.
std::unique_ptr<engine::Node> RuleScene::buildCanvas(LocalizationManager& text) {
    return buildListCanvas("ruleCanvas", text.GetValue("Rule"));
}

RuleScene::RuleScene(MainCamera& mainCamera, engine::Node& canvasNode)
    : ListScreen(mainCamera, canvasNode) {}

void RuleScene::start() {
    layoutPage(340);
    // Keeps the title bar in proportion to the page: a width of 1166 gives a height of 150. It has
    // to be set before a page is loaded, because addTitle and buildPage both read it.
    titleHeight_ = pageWidth() * 150 / 1166;
    // There is no default case, so a new PageLanguage value needs its own branch here or the page
    // stays empty.
    switch (pageLanguageFor(mainCamera_.localization().language())) {
        case PageLanguage::Japanese:
            loadRulesJP();
            break;
        case PageLanguage::Simplified:
            loadRulesCNS();
            break;
        case PageLanguage::Traditional:
            loadRulesCNT();
            break;
        case PageLanguage::English:
            loadRulesEN();
            break;
    }
}

void RuleScene::loadRulesJP() {
    base::logDebug("rect text = ", pageWidth());
    buildPage(rulePageFor("Japanese"));
}

void RuleScene::loadRulesCNS() {
    base::logDebug("rect text = ", pageWidth());
    buildPage(rulePageFor("ChineseSimplified"));
}

void RuleScene::loadRulesCNT() {
    base::logDebug("rect text = ", pageWidth());
    buildPage(rulePageFor("ChineseTraditional"));
}

void RuleScene::loadRulesEN() {
    buildPage(rulePageFor("English"));
}

// Creates a label from a template and returns it already sized to its text, so callers can read
// its height at once. The template must carry a label, as the pointer is dereferenced unchecked.
// Position is left to the caller.
engine::Label& RuleScene::addLabel(const std::string& templateName, const std::string& str) {
    engine::Engine& engine = mainCamera_.engine();
    engine::Node& node = engine.resources().instantiate(templateName, *scrollContent);
    engine::Label& label = *node.label();
    if (templateName == "Prefabs/TextCard") {
        // Captions are two short lines of their own.
        label.setText(str);
        engine.ui().sizeToText(label);
    } else {
        setPageText(label, str);
    }
    return label;
}

// Sets the text and then fits the label to it. For the Asian pages the breaks are worked out in
// screen pixels, so box width and font size are both scaled first. At a scale of 0.5, a box 1000
// wide with a 40 font gives 20 pixel characters and a line width of 500 - 40 = 460. The label's
// font size must be final before this call, or the breaks are measured for the wrong size.
void RuleScene::setPageText(engine::Label& label, const std::string& str) {
    engine::Engine& engine = mainCamera_.engine();
    if (pageLanguageFor(mainCamera_.localization().language()) == PageLanguage::English) {
        label.setText(str);
    } else {
        // Japanese and Chinese lines break where typesetting allows.
        const float scale = static_cast<float>(engine.screenWidth()) / kReferenceWidth;
        engine::FontRequest font;
        font.family = label.family;
        font.weight = label.weight;
        font.script = engine.ui().script();
        // Rounded to whole pixels and held to at least 1, so a very small screen never asks for a
        // font of size 0.
        font.pixelSize = std::max(1, static_cast<int>(std::lround(label.fontSize * scale)));
        // Two characters short of the box, so a mark that hangs still fits
        // and the renderer (whose measure of a whole line may differ a little
        // from the sum of its characters) never wraps on its own.
        const float lineWidth =
            label.node().rect()->sizeDelta.x * scale - 2.0f * static_cast<float>(font.pixelSize);
        label.setText(breakLines(str, lineWidth, [&engine, &font](std::string_view piece) {
            return static_cast<float>(engine.renderer().measureText(piece, font).width);
        }));
    }
    engine.ui().sizeToText(label);
}

float RuleScene::addTitle(const std::string& image, const std::string& text, const std::string& str,
                          float y) {
    engine::Engine& engine = mainCamera_.engine();
    engine::Node& bar = engine.resources().instantiate(image, *scrollContent);
    bar.rect()->sizeDelta = {pageWidth(), titleHeight_};
    bar.rect()->setAnchoredPosition({0, y});
    engine::Node& title = engine.resources().instantiate(text, *scrollContent);
    // Clear of the ornaments at the bar's ends.
    title.rect()->sizeDelta = {pageWidth() - 220, titleHeight_};
    title.rect()->setAnchoredPosition({0, y});
    engine::Label& label = *title.label();
    label.setText(str);
    // Starts over from 70 for each title. The size is tested before each step of 4, so it can go
    // from 38 down to 34 and stops there, even if the title is still taller than the bar.
    label.fontSize = 70;
    // A title too long for one line at 70 is set smaller until it fits its bar.
    while (label.fontSize > 36 && engine.ui().preferredSize(label).y > titleHeight_)
        label.fontSize -= 4;
    return 0;
}

// Mark and text share the same y and keep the x of their templates, which forms the two columns.
// Only the height of the text is returned, so the mark is expected to be no taller than its
// paragraph.
float RuleScene::addRuleDetailWithMark(const std::string& templateName, const std::string& str,
                                       const std::string& markTemplate, const std::string& strMark,
                                       float y) {
    engine::Label& mark = addLabel(markTemplate, strMark);
    mark.node().rect()->setAnchoredPosition({mark.node().rect()->anchoredPosition().x, y});
    engine::Label& text = addLabel(templateName, str);
    text.node().rect()->setAnchoredPosition({text.node().rect()->anchoredPosition().x, y});
    return sizeOf(text.node()).y;
}

float RuleScene::addRuleDetail(const std::string& templateName, const std::string& str, float y) {
    engine::Label& label = addLabel(templateName, str);
    label.node().rect()->setAnchoredPosition({label.node().rect()->anchoredPosition().x, y});
    return sizeOf(label.node()).y;
}

// Places the label so that it ends at y instead of starting there: at y = -500 with a height of 80
// it goes to -420. A name that wraps thus grows upward into the space left above the entry and
// does not run into what follows.
float RuleScene::addRuleDetailBottom(const std::string& templateName, const std::string& str,
                                     float y) {
    engine::Label& label = addLabel(templateName, str);
    const float height = sizeOf(label.node()).y;
    label.node().rect()->setAnchoredPosition(
        {label.node().rect()->anchoredPosition().x, y + height});
    return height;
}

void RuleScene::addCard(const std::string& templateName, int index, float x, float y) {
    engine::Node& card = mainCamera_.engine().resources().instantiate(templateName, *scrollContent);
    card.localScale = {1, 1, 1};
    card.image()->setPicture(facePicture(index));
    card.rect()->setAnchoredPosition({x, y});
}

float RuleScene::addCardText(const std::string& templateName, const std::string& str, float x,
                             float y) {
    engine::Label& label = addLabel(templateName, str);
    label.node().rect()->setAnchoredPosition({x, y});
    return sizeOf(label.node()).y;
}

void RuleScene::addSplit(const std::string& templateName, float y) {
    mainCamera_.engine()
        .resources()
        .instantiate(templateName, *scrollContent)
        .rect()
        ->setAnchoredPosition({0, y});
}

// Returns the y for whatever comes next, with the gap after the last paragraph already included.
// From y = -200, a paragraph 90 high leads to -200 - (90 + 30) = -320.
float RuleScene::paragraphs(const std::vector<RuleParagraph>& list, float y) {
    for (const RuleParagraph& p : list) {
        float height = 0;
        switch (p.kind) {
            case RuleParagraph::Kind::Numbered:
            case RuleParagraph::Kind::Note:
                height = addRuleDetailWithMark("Prefabs/TextDetailMark", p.text,
                                               "Prefabs/TextPreMark", p.mark, y);
                break;
            case RuleParagraph::Kind::Bullet:
                height = addRuleDetailWithMark("Prefabs/TextDetailMark2", p.text,
                                               "Prefabs/TextPreMark2", p.mark, y);
                break;
            case RuleParagraph::Kind::Subheading:
                height = addRuleDetail("Prefabs/TextRuleDetail", p.text, y);
                break;
        }
        y -= height + kGap;
    }
    return y;
}

// Draws one yaku and returns the y of the next. With y = -1000 and a description 50 high, the
// English page puts the points at -1100, the cards at -1130, the description at -1260 and the
// separator at -1340, then returns -1440. The other pages put cards and points at -1000, the
// description at -1126 and the separator at -1206, then return -1358.
float RuleScene::yakuEntry(const RulePage& page, const RuleYaku& yaku, float y) {
    const float c = pageWidth() / 2 - 765;
    // Only the plain cards yaku has more than five faces. Its ten cards are set at half the usual
    // step, so the last stands at c + 670.5; five cards at the full step end at c + 596.
    const bool plain = yaku.cards.size() > 5;
    auto cardX = [&](std::size_t n) {
        return plain ? c + 74.5f * static_cast<float>(n) : c + 149.0f * static_cast<float>(n);
    };
    float descriptionTop = 0;
    addRuleDetailBottom("Prefabs/TextRuleDetail", yaku.name, y);
    if (page.english) {
        // The points under the name, the cards beside them in the same
        // columns as the other pages, the description below the cards.
        addRuleDetail("Prefabs/TextRuleDetail", yaku.points, y - 100);
        const float cardsY = y - 130;
        for (std::size_t n = 0; n < yaku.cards.size(); ++n)
            addCard("Prefabs/ImageCard", yaku.cards[n], cardX(n), cardsY);
        descriptionTop = cardsY - 130;
    } else {
        for (std::size_t n = 0; n < yaku.cards.size(); ++n)
            addCard("Prefabs/ImageCard", yaku.cards[n], cardX(n), y);
        addRuleDetail("Prefabs/TextRuleDetail", yaku.points, y);
        descriptionTop = y - 126;
    }
    // Created first and filled afterwards, because the font size changes from that of the template
    // and setPageText must measure with the new one.
    engine::Label& description = addLabel("Prefabs/TextRuleDetail", "");
    description.fontSize = kDescriptionFont;
    setPageText(description, yaku.description);
    description.node().rect()->setAnchoredPosition(
        {description.node().rect()->anchoredPosition().x, descriptionTop});
    const float split = descriptionTop - sizeOf(description.node()).y - kGap;
    addSplit("Prefabs/ImageArrow", split);
    return split - (page.english ? 100 : 152);
}

// month counts from 0 here, unlike monthPoints, so month 8 is September and draws faces 32 to 35.
// The return value is the y for the next month.
float RuleScene::monthEntry(const RulePage& page, int month, float y) {
    const RuleMonth& m = page.months[static_cast<std::size_t>(month)];
    const float c = pageWidth() / 2 - 765;
    const float columns[4] = {c, c + 198.17001f, c + 396.34003f, c + 596};
    addRuleDetailBottom("Prefabs/TextRuleDetail", m.month, y);
    for (int k = 0; k < 4; ++k) addCard("Prefabs/ImageCard", month * 4 + k, columns[k], y);
    addRuleDetail("Prefabs/TextRuleDetail", m.plant, y);
    y -= 116;
    // The tallest of the four captions decides how far y moves, so one that needs more lines
    // cannot overlap the separator or the next month.
    float captionHeight = 0;
    for (std::size_t k = 0; k < 4; ++k)
        captionHeight = std::max(
            captionHeight, addCardText("Prefabs/TextCard", m.cardNames[k] + "\n" + m.cardPoints[k],
                                       columns[k], y));
    y -= captionHeight + kGap;
    // December gets no separator and no space after it, so the returned y stays one gap below its
    // captions, which the height calculation in buildPage counts on.
    if (month < 11) {
        addSplit("Prefabs/ImageArrow", y);
        y -= 152;
    }
    return y;
}

void RuleScene::buildPage(const RulePage& page) {
    // A small margin above the first section title.
    float y = -30;
    addTitle("Prefabs/ImageRule", "Prefabs/TextRule", page.sectionTitles[0], y);
    y -= titleHeight_ + kGap;
    y = paragraphs(page.howToPlay, y);

    addTitle("Prefabs/ImageRule", "Prefabs/TextRule", page.sectionTitles[1], y);
    // The yaku name is placed upward from y, so more room is left under this title than before
    // plain paragraphs.
    y -= titleHeight_ + (page.english ? 100 : 146);
    for (const RuleYaku& yaku : page.yaku) y = yakuEntry(page, yaku, y);

    // Titles 2 and 3 belong to the special yaku and the optional rules, which share one layout.
    for (int section = 2; section <= 3; ++section) {
        addTitle("Prefabs/ImageRule", "Prefabs/TextRule",
                 page.sectionTitles[static_cast<std::size_t>(section)], y);
        y -= titleHeight_ + kGap;
        y = paragraphs(section == 2 ? page.specialYaku : page.optionalRules, y);
    }

    addTitle("Prefabs/ImageRule", "Prefabs/TextRule", page.sectionTitles[4], y);
    y -= titleHeight_ + (page.english ? 150 : 146);
    // Runs a fixed twelve times and not over the list's size, so page.months must hold all twelve
    // months.
    for (int month = 0; month < 12; ++month) y = monthEntry(page, month, y);
    // y stands a gap below the last captions; the English page ends at them.
    pageHeight_ = -y - (page.english ? kGap : 0);
    setPageHeight(pageHeight_);
}

}  // namespace koikoi::screens
