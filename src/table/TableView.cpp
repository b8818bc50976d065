#include "table/TableView.h"

#include <algorithm>
#include <cmath>

#include "art/Pictures.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UiSystem.h"

namespace koikoi::table {
namespace {

using engine::Vec2;

// The koi-koi marks stand out from the white status labels.
constexpr engine::Color kKoiKoiMarkColor{1.0f, 0.78f, 0.35f, 1};
constexpr engine::Color kRoundValueColor{0.72f, 0.93f, 1.0f, 1};
constexpr engine::Color kNameColor{1, 1, 1, 1};
constexpr engine::Color kTurnNameColor{1.0f, 0.86f, 0.25f, 1};

engine::Node& makeCanvas(engine::Node& parent, const char* name, int order) {
    engine::Node& n = parent.createChild(name);
    engine::Canvas& c = n.addCanvas();
    c.scaleMode = engine::CanvasScale::ConstantPixel;
    c.sortingOrder = order;
    n.addRect();
    return n;
}

engine::Node& makeImage(engine::Node& parent, const char* name, const std::string& picture) {
    engine::Node& n = parent.createChild(name);
    n.addRect();
    engine::Image& image = n.addImage();
    if (!picture.empty()) image.setPicture(picture);
    image.raycastTarget = false;
    return n;
}

}  // namespace

TableView::TableView(engine::Engine& engine) : engine_(engine) {
    root_ = &engine.world().createChild("MainScene");
    cards_ = &root_->createChild("cards");
    gainParent_ = &root_->createChild("gainParent");
    blackMask_ = &root_->createChild("blackMask");
    engine::Sprite& mask = blackMask_->addSprite();
    mask.color = engine::Color{0, 0, 0, 0};
    mask.sortingOrder = kOrderBlackMask;
    blackMask_->localPosition = Vec3{0, 0, -0.5f};
    animationPanel_ = &root_->createChild("animationPanel");

    backCanvas_ = &makeCanvas(engine.uiRoot(), "mainBackCanvas", kOrderBackground);
    imageBk_ = &makeImage(*backCanvas_, "imageBk", art::file("table/background"));
    imageLight_ = &makeImage(*backCanvas_, "imageLight", art::file("table/turnLight"));
    // The turn light shows as drawn; it waits off screen until the first turn
    // moves it to the side whose turn it is.

    gainCanvas_ = &makeCanvas(engine.uiRoot(), "gainCanvas", kOrderGainCanvas);
    // Status labels lie on the table, under the dark overlay.
    statusCanvas_ = &makeCanvas(engine.uiRoot(), "statusCanvas", kOrderStatusCanvas);
    memoryAidCanvas_ = &makeCanvas(engine.uiRoot(), "memoryAidCanvas", kOrderMemoryAidCanvas);

    captionCanvas_ = &makeCanvas(engine.uiRoot(), "captionCanvas", kOrderCaptionCanvas);
    textCaption_ = &makeLabel(*captionCanvas_, "textCaption");
    textCaption_->label()->color = engine::Color{1, 1, 1, 0};
    canvas_ = &makeCanvas(engine.uiRoot(), "mainCanvas", kOrderTableCanvas);
    imageSafeTop_ = &makeImage(*canvas_, "imageSafeTop", art::file("table/safeTop"));
    scrollScore_ = &canvas_->createChild("scrollScore");
    scrollScore_->addRect();
    scrollScore_->setActive(false);
    scoreList_ = &scrollScore_->createChild("scoreList");
    scoreList_->addRect();
    textQin1_ = &makeLabel(*canvas_, "textQin1");
    textQin2_ = &makeLabel(*canvas_, "textQin2");
    textName1_ = &makeLabel(*canvas_, "textName1");
    textName2_ = &makeLabel(*canvas_, "textName2");
    for (engine::Node* n : {textQin1_, textQin2_, textName1_, textName2_}) {
        n->label()->color = engine::Color{1, 1, 1, 0};
    }
    // The round and the match length share the top corners with the clock
    // and the battery: like them they stay readable over the computer's full
    // hand, which reaches up to the top edge.
    textSelfWin_ = &makeLabel(*canvas_, "textSelfWin");
    textMonth_ = &makeLabel(*canvas_, "textMonth");
    textFouth_ = &makeLabel(*statusCanvas_, "textFouth");
    textOtherName_ = &makeLabel(*statusCanvas_, "textOtherName");
    for (int p = 0; p < 2; ++p) {
        textKoiKoi_[p] = &makeLabel(*statusCanvas_, p == 0 ? "textKoiKoiSelf" : "textKoiKoiOther");
        textKoiKoi_[p]->label()->color = kKoiKoiMarkColor;
        textRoundValue_[p] = &makeLabel(*statusCanvas_, p == 0 ? "textRoundValueSelf" : "textRoundValueOther");
        textRoundValue_[p]->label()->color = kRoundValueColor;
    }
    textTurn_ = &makeLabel(*statusCanvas_, "textTurn");  // under the dark overlay, as the names
    textTurn_->label()->color = kTurnNameColor;
    textTotal_ = &makeLabel(*canvas_, "textTotal");
    textTotal_->setActive(false);

    // The prompt banner: a dark band with its text, opened by a vertical scale.
    imgTextSelect_ = &makeImage(*canvas_, "imgTextSelect", art::file("ui/white"));
    imgTextSelect_->image()->color = engine::Color{0.08f, 0.06f, 0.05f, 0.82f};
    // It only says what to do: a tap on a card under it reaches the card.
    imgTextSelect_->image()->raycastTarget = false;
    imgTextSelect_->localScale = Vec3{1, 0, 1};
    textQinSelect_ = &makeLabel(*canvas_, "textQinSelect");
    textQinSelect_->localScale = Vec3{1, 0, 1};
}

TableView::~TableView() {
    engine_.tweens().kill(*root_);
    for (engine::Node* n : {backCanvas_, gainCanvas_, statusCanvas_, memoryAidCanvas_, captionCanvas_, canvas_}) {
        engine_.uiRoot().removeChild(*n);
    }
    engine_.world().removeChild(*root_);
}

engine::Label& TableView::textQinSelect() const {
    return *textQinSelect_->label();
}

engine::Node& TableView::makeLabel(engine::Node& parent, const char* name) {
    engine::Node& n = parent.createChild(name);
    n.addRect();
    engine::Label& l = n.addLabel();
    l.fit = engine::TextFit::Both;
    l.alignment = engine::TextAlign::MiddleCenter;
    l.weight = engine::FontWeight::Bold;
    l.outline = 2;
    return n;
}

void TableView::placeAtWorld(engine::Node& labelNode, const TableLayout& l, Vec2 world) {
    const Vec2 p = l.canvasPoint(Vec3{world.x, world.y, 0});
    labelNode.localPosition = Vec3{p.x, p.y, 0};
}

void TableView::layout(const TableLayout& l) {
    const float w = static_cast<float>(l.screenWidth);
    const float h = static_cast<float>(l.screenHeight);
    const float px = w / kReferenceWidth;  // screen pixels per reference pixel

    // The dark overlay covers the whole visible table with a margin.
    blackMask_->sprite()->size =
        engine::Vec2{l.frameWidth / 100.0f * 1.2f, l.frameHeight / 100.0f * 1.2f};

    // The background is drawn for the reference aspect at the screen's width
    // and scaled so that it always covers the screen.
    engine::RectTransform& bk = *imageBk_->rect();
    bk.setAnchors(Vec2{0.5f, 0.5f}, Vec2{0.5f, 0.5f});
    bk.sizeDelta = Vec2{w, w / kReferenceAspect};
    const float s = l.backgroundScale();
    imageBk_->localScale = Vec3{s, s, 1};
    imageBk_->localPosition = Vec3{};

    engine::RectTransform& light = *imageLight_->rect();
    const AnchorBand band = l.turnLightAnchors();
    light.setAnchors(Vec2{band.minX, band.minY}, Vec2{band.maxX, band.maxY});
    light.setOffsets(Vec2{0, 0}, Vec2{0, 0});
    imageLight_->localPosition = Vec3{0, l.turnLightLocalY(), 0};

    engine::RectTransform& top = *imageSafeTop_->rect();
    top.setAnchors(Vec2{0.5f, 1}, Vec2{0.5f, 1});
    top.pivot = Vec2{0.5f, 1};
    top.sizeDelta = Vec2{kReferenceWidth * px, l.safeInsetTop};
    imageSafeTop_->setActive(l.safeInsetTop > 0);

    engine::RectTransform& score = *scrollScore_->rect();
    const AnchorBand sb = l.scoreScrollAnchors();
    score.setAnchors(Vec2{sb.minX, sb.minY}, Vec2{sb.maxX, sb.maxY});
    score.setOffsets(Vec2{0, 0}, Vec2{0, 0});
    engine::RectTransform& list = *scoreList_->rect();
    list.setAnchors(Vec2{0, 0}, Vec2{1, 1});
    list.setOffsets(Vec2{0, kScoreTotalBand * px}, Vec2{0, 0});

    const float big = static_cast<float>(l.bigLabelFontSize());
    for (engine::Node* n :
         {textQin1_, textQin2_, textName1_, textName2_, textTotal_, textCaption_}) {
        n->label()->fontSize = big;
    }
    // Month labels hang below their points, name labels stand on theirs.
    for (engine::Node* n : {textQin1_, textQin2_}) n->rect()->pivot = Vec2{0.5f, 1};
    for (engine::Node* n : {textName1_, textName2_}) n->rect()->pivot = Vec2{0.5f, 0};
    placeAtWorld(*textQin1_, l, l.textQinPoint(0));
    placeAtWorld(*textQin2_, l, l.textQinPoint(1));
    placeAtWorld(*textName1_, l, l.textNamePoint(0));
    placeAtWorld(*textName2_, l, l.textNamePoint(1));

    // Status labels: the round and the match length at the top corners, the
    // dealer marks beside each side's captured cards.
    const float small = static_cast<float>(l.statusFontSize());
    for (engine::Node* n : {textSelfWin_, textMonth_, textFouth_, textOtherName_, textKoiKoi_[0], textKoiKoi_[1]}) {
        n->label()->fontSize = small;
    }
    placeAtWorld(*textKoiKoi_[0], l, Vec2{0, l.statusRowY(0)});
    placeAtWorld(*textKoiKoi_[1], l, Vec2{0, l.statusRowY(1)});
    statusFont_ = small;
    for (int p = 0; p < 2; ++p) {
        textRoundValue_[p]->label()->fontSize = small;
        placeAtWorld(*textRoundValue_[p], l, Vec2{0, l.statusRowY(p)});
        placeRowMiddle(p);
    }
    const float topY = h / 2 - l.safeInsetTop - 48.0f * px;
    // The round label grows to the right from the left edge, the match length
    // to the left from the right edge, so neither runs off the screen.
    textSelfWin_->rect()->pivot = Vec2{0, 0.5f};
    textMonth_->rect()->pivot = Vec2{1, 0.5f};
    textSelfWin_->localPosition = Vec3{-w / 2 + 30.0f * px, topY, 0};
    textMonth_->localPosition = Vec3{w / 2 - 30.0f * px, topY, 0};
    nameCentre_[0] = l.canvasPoint(Vec3{l.leftEdge() + 1.4f, l.statusRowY(0), 0});
    nameCentre_[1] = l.canvasPoint(Vec3{l.leftEdge() + 2.2f, l.statusRowY(1), 0});
    nameLeft_ = l.canvasPoint(Vec3{l.ptLight[0][0].x - l.cardWidth / 2, 0, 0}).x;
    placeName(0);
    placeName(1);

    engine::RectTransform& prompt = *imgTextSelect_->rect();
    prompt.setAnchors(Vec2{0, 0.5f}, Vec2{1, 0.5f});
    // The band and its words follow the table's scale, which a screen wider
    // than the reference's shape draws smaller than its width would.
    const float promptScale = l.textScale();
    prompt.sizeDelta = Vec2{0, 150.0f * promptScale};
    // Below the dealer-choice cards and their month labels, so the cards stay
    // in view, and below the player's status row (no hand or captured cards
    // are out yet), so its points stay in view too; never past the bottom.
    const float bandHalf = 75.0f * promptScale * l.unitsPerPixel();
    const float belowStatus = l.statusRowY(0) - 0.65f * small * l.unitsPerPixel() - 0.1f - bandHalf;
    const float promptY = std::max(std::min(l.centerY - 2 * l.cardHeight - 0.2f - 1.2f, belowStatus),
                                   -l.topEdge() + bandHalf);
    promptY_[0] = l.canvasPoint(Vec3{0, promptY, 0}).y;
    // Over the lower part of the computer's hand: midway between the top
    // labels (down to the clock's line, 150 reference pixels of the width
    // below the top inset) and its captured cards.
    const float labelsBottom = h / 2 - l.safeInsetTop - 150.0f * px;
    const float capturedTop =
        l.canvasPoint(Vec3{0, l.ptLight[1][0].y + l.cardHeight / 2, 0}).y;
    promptY_[1] = (labelsBottom + capturedTop) / 2;
    // A landscape window leaves no such room: there the band hangs just below
    // the round label's row, over the clock, still clear of the cards.
    const float bandHeight = 150.0f * promptScale;
    if (labelsBottom - capturedTop < bandHeight)
        promptY_[1] = h / 2 - l.safeInsetTop - 48.0f * px - 0.65f * small - bandHeight / 2;
    textQinSelect_->label()->fontSize = std::max(60.0f * promptScale, small);
    placePrompt(promptDuringRound_);
    // On the stock, whose face-down cards it may cover: nothing is read there.
    textTurn_->label()->fontSize = small;
    const Vec3 stock = l.stockPosition(0);
    placeAtWorld(*textTurn_, l, Vec2{stock.x, stock.y});
}

void TableView::placePrompt(bool duringRound) {
    promptDuringRound_ = duringRound;
    const float y = promptY_[duringRound ? 1 : 0];
    imgTextSelect_->localPosition = Vec3{0, y, 0};
    textQinSelect_->localPosition = Vec3{0, y, 0};
}

void TableView::showTurn(int player, const std::string& words) {
    turnShown_ = player;
    for (int p = 0; p < 2; ++p) nameNode(p).label()->color = p == player ? kTurnNameColor : kNameColor;
    textTurn_->label()->setText(player < 0 ? "" : words);
}

void TableView::setName(int player, const std::string& text) {
    nameNode(player).label()->setText(text);
    placeName(player);
}

void TableView::placeName(int player) {
    engine::Node& n = nameNode(player);
    const Vec2 centre = nameCentre_[player == 0 ? 0 : 1];
    const float half = engine_.ui().preferredSize(*n.label()).x / 2;
    n.localPosition = Vec3{std::max(centre.x, nameLeft_ + half), centre.y, 0};
}

void TableView::showRoundValues(const std::array<std::string, 2>& texts) {
    for (int p = 0; p < 2; ++p) {
        textRoundValue_[p]->label()->setText(texts[static_cast<size_t>(p)]);
        placeRowMiddle(p);
    }
}

void TableView::setKoiKoiMark(int player, const std::string& text) {
    textKoiKoi(player).setText(text);
    placeRowMiddle(player == 0 ? 0 : 1);
}

void TableView::placeRowMiddle(int p) {
    // The round's value and the koi-koi calls share the middle of the
    // status row as one group, centred between the name and the match
    // points, the value first; set smaller (to four fifths at most, the
    // rules page's body size) where the row is short of room.
    engine::Node& value = *textRoundValue_[p];
    engine::Node& calls = *textKoiKoi_[p];
    engine::Node& name = nameNode(p);
    float font = statusFont_;
    const auto widthOf = [this, &font](engine::Node& n) {
        if (n.label()->text().empty()) return 0.0f;
        n.label()->fontSize = font;
        return engine_.ui().preferredSize(*n.label()).x;
    };
    const float nameRight = name.label()->text().empty()
                                ? name.localPosition.x
                                : name.localPosition.x + engine_.ui().preferredSize(*name.label()).x / 2;
    const float pointsLeft =
        rowEnd_[p] && !rowEnd_[p]->label()->text().empty()
            ? rowEnd_[p]->localPosition.x -
                  rowEnd_[p]->rect()->pivot.x * engine_.ui().preferredSize(*rowEnd_[p]->label()).x
            : static_cast<float>(engine_.screenWidth()) / 2;
    float valueWidth = 0, callsWidth = 0, gap = 0;
    for (float scale = 1.0f; scale >= 0.8f - 1e-4f; scale -= 0.05f) {
        font = std::ceil(statusFont_ * scale);
        valueWidth = widthOf(value);
        callsWidth = widthOf(calls);
        gap = valueWidth > 0 && callsWidth > 0 ? 0.6f * font : 0;
        const float room = 2 * std::min(-nameRight, pointsLeft) - 2 * 0.4f * font;
        if (valueWidth + gap + callsWidth <= room) break;
    }
    const float left = -(valueWidth + gap + callsWidth) / 2;
    value.localPosition.x = left + valueWidth / 2;
    calls.localPosition.x = left + valueWidth + gap + callsWidth / 2;
}

void TableView::setShown(bool shown) {
    for (engine::Node* n :
         {root_, backCanvas_, gainCanvas_, statusCanvas_, memoryAidCanvas_, captionCanvas_, canvas_}) {
        n->setActive(shown);
    }
}

engine::Label& TableView::label(engine::Node& n) {
    return *n.label();
}

}  // namespace koikoi::table
