#pragma once
// The table screen's objects that are not cards: the world layers (cards,
// dark overlay, announcement layer, plates) and the canvases with the
// background, the turn light and the labels. Built once with the screen;
// laid out for the screen size by layout().
#include <array>
#include <string>

#include "engine/Engine.h"
#include "table/TableLayout.h"

namespace koikoi::table {

// Drawing orders of the world's layers (cards use 0 … 122, see CardTiming.h).
inline constexpr int kOrderPlates = 99;
inline constexpr int kOrderGainCanvas = 100;
inline constexpr int kOrderStatusCanvas = 105;
// The memory aid's strip lies over the whole hand fan (101 … 108), whose
// outer cards reach into it, and under the dark overlay.
inline constexpr int kOrderMemoryAidCanvas = 109;
inline constexpr int kOrderBlackMask = 110;
inline constexpr int kOrderAnnouncement = 120;
inline constexpr int kOrderCaptionCanvas = 121;
inline constexpr int kOrderTableCanvas = 130;
inline constexpr int kOrderBackground = -100;

class TableView {
  public:
    explicit TableView(engine::Engine& engine);
    ~TableView();
    TableView(const TableView&) = delete;
    TableView& operator=(const TableView&) = delete;

    // Places everything for the screen: background scale, overlay size,
    // label points and font sizes, turn light, safe top bar, score band.
    void layout(const TableLayout& l);
    // Shows or hides the whole table (world part and canvases).
    void setShown(bool shown);

    // World nodes.
    engine::Node& root() const { return *root_; }
    engine::Node& cardsParent() const { return *cards_; }
    engine::Node& blackMask() const { return *blackMask_; }
    engine::Node& animationPanel() const { return *animationPanel_; }
    engine::Node& gainParent() const { return *gainParent_; }

    // Canvas nodes.
    engine::Node& canvas() const { return *canvas_; }
    engine::Node& gainCanvas() const { return *gainCanvas_; }
    engine::Node& statusCanvas() const { return *statusCanvas_; }
    engine::Node& memoryAidCanvas() const { return *memoryAidCanvas_; }
    engine::Node& imageBk() const { return *imageBk_; }
    engine::Node& imageLight() const { return *imageLight_; }
    engine::Node& imageSafeTop() const { return *imageSafeTop_; }
    engine::Node& scrollScore() const { return *scrollScore_; }
    // The part of the score band the sheet's lines scroll in (above the total).
    engine::Node& scoreList() const { return *scoreList_; }
    engine::Node& imgTextSelect() const { return *imgTextSelect_; }
    engine::Label& textQinSelect() const;
    // Where the prompt band stands: below the player's status row while no
    // card is dealt (the dealer choice), or during a round over the lower
    // part of the computer's face-down hand, where it covers nothing the
    // player reads (the player's plates, cards and the table stay in view).
    void placePrompt(bool duringRound);
    engine::Label& textQin1() const { return label(*textQin1_); }
    engine::Label& textQin2() const { return label(*textQin2_); }
    engine::Label& textName1() const { return label(*textName1_); }
    engine::Label& textName2() const { return label(*textName2_); }
    engine::Label& textSelfWin() const { return label(*textSelfWin_); }
    engine::Label& textMonth() const { return label(*textMonth_); }
    engine::Label& textFouth() const { return label(*textFouth_); }
    engine::Label& textOtherName() const { return label(*textOtherName_); }
    // Sets a side's name or dealer mark (0 the player's, textFouth; 1 the
    // computer's, textOtherName), centred on its place in the status row
    // unless so long ("Normal Dealer") that it would start left of the
    // captured cards' left edge, where it then starts: it stays on the screen.
    void setName(int player, const std::string& text);
    // A side's koi-koi calls of the round, in the middle of its status row.
    engine::Label& textKoiKoi(int player) const { return label(*textKoiKoi_[player == 0 ? 0 : 1]); }
    // A side's live round value, in the middle of its status row with its
    // koi-koi calls.
    engine::Label& textRoundValue(int player) const { return label(*textRoundValue_[player == 0 ? 0 : 1]); }
    void showRoundValues(const std::array<std::string, 2>& texts);
    // A side's koi-koi calls ("2 Koi-Koi"; empty for none).
    void setKoiKoiMark(int player, const std::string& text);
    // Whose turn it is (0 the player, 1 the computer, -1 nobody's): that
    // side's name label lit, the other's plain, and `words` ("Your turn")
    // on the stock while the turn lasts.
    void showTurn(int player, const std::string& words);
    int turnShown() const { return turnShown_; }
    engine::Label& textTurn() const { return label(*textTurn_); }
    // The labels that end each status row on the right (the match points,
    // right-aligned): the middle group stays clear of them.
    void setRowEnds(engine::Node& self, engine::Node& other) { rowEnd_[0] = &self; rowEnd_[1] = &other; }
    engine::Label& textTotal() const { return label(*textTotal_); }
    // The words under a banner: the yaku's name in the player's language, a
    // koi-koi call, the result of a round or a match.
    engine::Label& textCaption() const { return label(*textCaption_); }

    // A bold, outlined label sized to its text, as every table label is.
    engine::Node& makeLabel(engine::Node& parent, const char* name);

  private:
    static engine::Label& label(engine::Node& n);
    void placeAtWorld(engine::Node& labelNode, const TableLayout& l, Vec2 world);
    engine::Node& nameNode(int player) const { return player == 0 ? *textFouth_ : *textOtherName_; }
    void placeName(int player);
    void placeRowMiddle(int player);

    engine::Engine& engine_;
    engine::Node* root_ = nullptr;
    engine::Node* cards_ = nullptr;
    engine::Node* blackMask_ = nullptr;
    engine::Node* animationPanel_ = nullptr;
    engine::Node* gainParent_ = nullptr;
    engine::Node* backCanvas_ = nullptr;
    engine::Node* canvas_ = nullptr;
    engine::Node* gainCanvas_ = nullptr;
    engine::Node* statusCanvas_ = nullptr;
    engine::Node* memoryAidCanvas_ = nullptr;
    engine::Node* captionCanvas_ = nullptr;
    engine::Node* imageBk_ = nullptr;
    engine::Node* imageLight_ = nullptr;
    engine::Node* imageSafeTop_ = nullptr;
    engine::Node* scrollScore_ = nullptr;
    engine::Node* scoreList_ = nullptr;
    engine::Node* imgTextSelect_ = nullptr;
    engine::Node* textQinSelect_ = nullptr;
    engine::Node* textQin1_ = nullptr;
    engine::Node* textQin2_ = nullptr;
    engine::Node* textName1_ = nullptr;
    engine::Node* textName2_ = nullptr;
    engine::Node* textSelfWin_ = nullptr;
    engine::Node* textMonth_ = nullptr;
    engine::Node* textFouth_ = nullptr;
    engine::Node* textOtherName_ = nullptr;
    engine::Node* textKoiKoi_[2] = {nullptr, nullptr};
    engine::Node* textRoundValue_[2] = {nullptr, nullptr};
    engine::Node* rowEnd_[2] = {nullptr, nullptr};
    engine::Node* textTurn_ = nullptr;
    int turnShown_ = -1;
    float statusFont_ = 0;
    engine::Node* textTotal_ = nullptr;
    engine::Node* textCaption_ = nullptr;
    // Canvas points of the names' centres, and the canvas x no name starts left of.
    Vec2 nameCentre_[2];
    float nameLeft_ = 0;
    bool promptDuringRound_ = false;
    float promptY_[2] = {0, 0};  // canvas y: dealer choice, during a round
};

}  // namespace koikoi::table
