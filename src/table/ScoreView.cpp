#include "table/ScoreView.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "table/TableArt.h"

namespace koikoi::table {
namespace {

using engine::Vec2;

constexpr engine::Color kClearWhite{1, 1, 1, 0};
constexpr engine::Color kWhite{1, 1, 1, 1};

const char* const kArrowNames[6] = {"arrowUpLeft",   "arrowUpCenter",   "arrowUpRight",
                                    "arrowDownLeft", "arrowDownCenter", "arrowDownRight"};
const char* const kBannerNames[4] = {"Anim/win1", "Anim/win2", "Anim/lose1", "Anim/lose2"};

engine::Node& imageNode(engine::Node& parent, const char* name, const std::string& picture) {
    engine::Node& n = parent.createChild(name);
    n.addRect();
    engine::Image& image = n.addImage();
    image.setPicture(art::file(picture));
    image.raycastTarget = false;
    return n;
}

std::string facePicture(int code) {
    char name[16];
    std::snprintf(name, sizeof name, "card/%02X", static_cast<unsigned>(code) & 0xFFu);
    return name;
}

}  // namespace

ScoreView::ScoreView(engine::Engine& engine, TableView& view) : engine_(engine), view_(view) {
    for (int i = 0; i < 4; ++i) {
        engine::Node& banner = makePictureSprite(engine, view.animationPanel(), kBannerNames[i],
                                                 kOrderAnnouncement + 5 + (i % 2));
        banner.sprite()->color = kClearWhite;
        banners_[static_cast<size_t>(i)] = &banner;
    }
    animWin_ =
        &makePictureSprite(engine, view.animationPanel(), "Anim/animWin", kOrderAnnouncement + 4);
    animWin_->sprite()->color = kClearWhite;
    // The light burst turns at 20° a second for as long as the table lives;
    // it shows only while a won match's result fades it in.
    engine.tweens()
        .rotate(*animWin_, Vec3{0, 0, 10}, 0.5)
        .ease(engine::Ease::Linear)
        .loops(engine::kEndless, engine::LoopType::Incremental);

    engine::Node& canvas = view.canvas();
    scrollFrame_ = &canvas.createChild("scoreFrame");
    scrollFrame_->addRect();
    for (int i = 0; i < 6; ++i) {
        engine::Node& arrow =
            imageNode(*scrollFrame_, kArrowNames[i], std::string("score/") + kArrowNames[i]);
        arrow.image()->color = kClearWhite;
        arrows_[static_cast<size_t>(i)] = &arrow;
    }
    // The paper fills the whole band however few lines the sheet or the
    // result table holds, the total's line at its foot included; the sheet
    // panel hangs from its top-left corner. A sheet with many lines runs past
    // the part above the total: that part scrolls it, and clips it, so
    // nothing slides under the rolled ends or the total.
    engine::Image& paper = view.scrollScore().addImage();
    paper.setPicture(art::file("score/panel"));
    engine::Image& list = view.scoreList().addImage();
    list.color = kClearWhite;
    list.raycastTarget = true;  // a drag anywhere on the lines scrolls the sheet
    scorePanel_ = &view.scoreList().createChild("scorePanel");
    engine::RectTransform& panel = scorePanel_->addRect();
    panel.setAnchors(Vec2{0, 0}, Vec2{1, 1});
    panel.pivot = Vec2{0, 1};
    view.scoreList().addScroll().content = scorePanel_;

    // The match points are status labels of the table: they lie under the
    // dark overlay and the open scroll, not over the sheet's lines.
    textSelfMoney_ = &makeText(view.statusCanvas(), "textSelfMoney");
    textOtherMoney_ = &makeText(view.statusCanvas(), "textOtherMoney");
    view.setRowEnds(*textSelfMoney_, *textOtherMoney_);
    textTotalSelf_ = &makeText(view.canvas(), "textTotalSelf");
    textTotalOppo_ = &makeText(view.canvas(), "textTotalOppo");
    textTotalSelf_->label()->color = kClearWhite;
    textTotalOppo_->label()->color = kClearWhite;
    btnAgain_ = &makeButton("btnAgain");
    btnMain_ = &makeButton("btnMain");
    btnRematch_ = &makeButton("btnRematch");
}

void ScoreView::setLanguage(std::string_view language) {
    for (size_t i = 0; i < banners_.size(); ++i)
        setSpritePicture(engine_, *banners_[i]->sprite(), art::localized(kBannerNames[i], language));
}

ScoreView::~ScoreView() {
    clearSheet();
}

engine::Node& ScoreView::makeText(engine::Node& canvas, const char* name) {
    engine::Node& n = view_.makeLabel(canvas, name);
    n.label()->color = kWhite;
    return n;
}

engine::Node& ScoreView::makeButton(const char* name) {
    engine::Node& n = imageNode(view_.canvas(), name, "ui/button");
    n.image()->raycastTarget = true;
    n.addButton().interactable = false;
    n.addGroup();
    engine::Node& caption = n.createChild("caption");
    engine::RectTransform& r = caption.addRect();
    r.setAnchors(Vec2{0, 0}, Vec2{1, 1});
    r.setOffsets(Vec2{}, Vec2{});
    engine::Label& l = caption.addLabel();
    l.alignment = engine::TextAlign::MiddleCenter;
    l.weight = engine::FontWeight::Bold;
    l.fontSize = 60;
    l.color = kWhite;
    n.setActive(false);
    return n;
}

void ScoreView::setButtonCaptions(const std::string& again, const std::string& main,
                                  const std::string& rematch) {
    const std::pair<engine::Node*, const std::string*> buttons[3] = {
        {btnAgain_, &again}, {btnMain_, &main}, {btnRematch_, &rematch}};
    for (const auto& [node, text] : buttons) node->children().front()->label()->setText(*text);
}

void ScoreView::setButton(engine::Node& button, bool shown) {
    button.setActive(shown);
    button.button()->interactable = shown;
}

void ScoreView::layout(const TableLayout& l) {
    w_ = static_cast<float>(l.screenWidth);
    s_ = w_ / kReferenceWidth;
    const float font = static_cast<float>(l.statusFontSize());
    for (engine::Node* n : {textSelfMoney_, textOtherMoney_}) n->label()->fontSize = font;
    // The result table's totals are set as large as the sheet's total line.
    for (engine::Node* n : {textTotalSelf_, textTotalOppo_}) {
        n->label()->fontSize = static_cast<float>(l.bigLabelFontSize());
    }
    // The match points stand at the right end of the line of each side's
    // name and dealer mark, a free band between the captured cards and the table.
    const float rightX = -l.leftEdge() - 1.6f;
    const Vec2 self = l.canvasPoint(Vec3{rightX, l.statusRowY(0), 0});
    const Vec2 other = l.canvasPoint(Vec3{rightX, l.statusRowY(1), 0});
    textSelfMoney_->localPosition = Vec3{self.x, self.y, 0};
    textOtherMoney_->localPosition = Vec3{other.x, other.y, 0};

    // The score band is centred on the screen; the scroll frames it and the
    // banners stand above it.
    centreY_ = 0;
    scrollFrame_->localPosition = Vec3{0, centreY_, 0};
    // A point in front of the table shows further from the centre by the
    // camera's perspective; the banner's world y is taken back by that factor
    // so that it shows where the screen position says.
    const float depth = (kBannerZ - l.cameraZ) / std::fabs(l.cameraZ);
    const float pixelsPerUnit = static_cast<float>(l.screenHeight) / (l.frameHeight / 100.0f);
    const auto screenHalf = [&](const engine::Node* n, float scale) {
        const engine::Sprite* sprite = n ? n->sprite() : nullptr;
        return sprite ? sprite->size.y * scale / 2 / depth * pixelsPerUnit : 0.0f;
    };
    const float bannerHalf = screenHalf(banners_[0], kBannerScale);
    const float burstRadius = screenHalf(animWin_, 1);
    const float menuBottom = l.safeInsetTop + (kMenuButtonDrop + kMenuButtonSize / 2 + 10) * s_;
    const float sheetTop = static_cast<float>(l.screenHeight) / 2 - scrollHalfHeight();
    // The banners stand well above the sheet where the screen is tall enough;
    // on a squarer screen they come down (at most to just above the sheet's
    // rolled end) until the light burst clears the menu button, and the burst
    // shrinks to the room that is left.
    const float lowest = sheetTop - kRolledEndHalf * s_ - bannerHalf;
    const float bannerScreenY =
        std::max({sheetTop - 150 * s_, std::min(menuBottom + burstRadius, lowest), menuBottom + bannerHalf});
    bannerWorldY_ = l.screenToTable(Vec2{w_ / 2, bannerScreenY}).y * depth;
    const float burstScale =
        burstRadius > 0 ? std::clamp((bannerScreenY - menuBottom) / burstRadius, 0.0f, 1.0f) : 1.0f;
    if (animWin_) animWin_->localScale = Vec3{burstScale, burstScale, 1};
    // The result in words: below the scroll's lower end, above the buttons.
    wordsWorldY_ =
        l.screenToTable(Vec2{w_ / 2, static_cast<float>(l.screenHeight) / 2 + 592 * s_}).y;
    for (int i = 0; i < 6; ++i) {
        engine::RectTransform& r = *arrows_[static_cast<size_t>(i)]->rect();
        const bool centreEnd = i == 1 || i == 4;
        r.sizeDelta = centreEnd ? Vec2{1000 * s_, 70 * s_} : Vec2{90 * s_, 2 * kRolledEndHalf * s_};
    }
    for (engine::Node* b : {btnAgain_, btnMain_, btnRematch_}) {
        b->rect()->sizeDelta = Vec2{545, 171};
        b->localScale = Vec3{s_, s_, 1};
    }
    for (engine::Node* b : {textTotalSelf_, textTotalOppo_}) b->localPosition.y = totalLineY();
}

engine::Label& ScoreView::addSheetText(const std::string& text, float x, float y,
                                       engine::TextAlign align, float maxWidth, float fontScale) {
    engine::Node& n = scorePanel_->createChild("TextType");
    engine::RectTransform& r = n.addRect();
    r.setAnchors(Vec2{0, 1}, Vec2{0, 1});
    // The text's box is as wide as the text: its pivot keeps the given x at
    // the text's left end, its centre or its right end as aligned.
    const float pivotX = align == engine::TextAlign::MiddleRight    ? 1.0f
                         : align == engine::TextAlign::MiddleCenter ? 0.5f
                                                                    : 0.0f;
    r.pivot = Vec2{pivotX, 0.5f};
    n.localPosition = Vec3{x, y, 0};
    engine::Label& l = n.addLabel();
    l.fit = engine::TextFit::Both;
    l.alignment = align;
    l.weight = engine::FontWeight::Bold;
    l.fontSize = static_cast<float>(static_cast<int>(w_ * 50 * fontScale / kReferenceWidth));
    l.color = kWhite;
    l.setText(text);
    // A text wider than its room (a long yaku name before its cards) is set
    // smaller until it fits.
    if (maxWidth > 0) {
        engine::FontRequest font;
        font.weight = l.weight;
        font.pixelSize = static_cast<int>(l.fontSize);
        const float width = static_cast<float>(engine_.renderer().measureText(text, font).width);
        if (width > maxWidth) l.fontSize = std::floor(l.fontSize * maxWidth / width);
    }
    scoreTextList_.push_back(&n);
    return l;
}

engine::Node& ScoreView::addSheetCard(int code, float x, float y, float scale) {
    engine::Node& n = imageNode(*scorePanel_, "ImageCard", facePicture(code));
    engine::RectTransform& r = *n.rect();
    r.setAnchors(Vec2{0, 1}, Vec2{0, 1});
    r.pivot = Vec2{0, 1};
    r.sizeDelta = Vec2{149, 232};
    n.localScale = Vec3{scale, scale, 1};
    n.localPosition = Vec3{x, y, 0};
    n.image()->color = kWhite;
    scoreImageList_.push_back(&n);
    return n;
}

void ScoreView::clearSheet() {
    if (engine::ScrollView* scroll = view_.scoreList().scroll()) scroll->scrollToTop();
    for (std::vector<engine::Node*>* list : {&scoreTextList_, &scoreImageList_}) {
        for (engine::Node* n : *list) {
            engine_.tweens().kill(*n);
            scorePanel_->removeChild(*n);
        }
        list->clear();
    }
}

std::vector<std::string> ScoreView::sheetTextValues() const {
    std::vector<std::string> out;
    for (const engine::Node* n : scoreTextList_) out.emplace_back(n->label()->text());
    return out;
}

engine::Label& ScoreView::textSelfMoney() const {
    return *textSelfMoney_->label();
}

engine::Label& ScoreView::textOtherMoney() const {
    return *textOtherMoney_->label();
}

engine::Label& ScoreView::textTotalSelf() const {
    return *textTotalSelf_->label();
}

engine::Label& ScoreView::textTotalOppo() const {
    return *textTotalOppo_->label();
}

engine::Button& ScoreView::btnAgain() const {
    return *btnAgain_->button();
}

engine::Button& ScoreView::btnMain() const {
    return *btnMain_->button();
}

engine::Button& ScoreView::btnRematch() const {
    return *btnRematch_->button();
}

}  // namespace koikoi::table
