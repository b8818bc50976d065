#pragma once
// The round's end and the match's result as the table shows them: the win
// and lose banner pairs with the win emblem, the score scroll with its six
// rolled-up ends, the sheet panel holding one text or card picture per
// entry, the two match-point labels, the sheet's next button and the result
// table's two buttons with the two totals. Built once with the table and
// kept; the sheet's entries are made per round and destroyed at the next.
#include <array>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::table {

// The round's banners stand this far in front of the table plane (toward the
// camera), so they draw a little larger and further from the centre.
inline constexpr float kBannerZ = -1.0f;
// The banners' scale above the open sheet.
inline constexpr float kBannerScale = 0.5f;
// Half the height of the scroll's rolled ends at the reference width.
inline constexpr float kRolledEndHalf = 65.0f;

class ScoreView {
  public:
    ScoreView(engine::Engine& engine, TableView& view);
    ~ScoreView();
    ScoreView(const ScoreView&) = delete;
    ScoreView& operator=(const ScoreView&) = delete;

    // The result words in the language's art ("English", "Japanese", …, as
    // the text files name them); Japanese until set.
    void setLanguage(std::string_view language);

    // Sizes and places the fixed parts for the screen.
    void layout(const TableLayout& l);

    // s = screen width / 1242, and the screen width in pixels.
    float s() const { return s_; }
    float width() const { return w_; }
    // Canvas y of the score band's centre, where the scroll is centred.
    float centreY() const { return centreY_; }
    // Canvas distance of the open scroll's ends from its centre.
    float scrollHalfHeight() const { return 490 * s_; }
    // The height the sheet's lines scroll in, and the height of its total line
    // inside the frame below them (from the band's centre).
    float listHeight() const { return (1000 - kScoreTotalBand) * s_; }
    float totalLineY() const { return centreY_ - (500 - kScoreTotalBand + 55) * s_; }
    // World y where the round's banners stand above the open scroll, at
    // their depth kBannerZ in front of the table, clear of the menu button
    // (the light burst behind them too, shrunk where the room is short).
    float bannerWorldY() const { return bannerWorldY_; }
    // Where the result in words sits: between the sheet's lower end and its buttons.
    float wordsWorldY() const { return wordsWorldY_; }

    // Banners in the announcement layer: win1, win2, lose1, lose2, and the
    // light burst behind the won banners.
    engine::Node& win1() const { return *banners_[0]; }
    engine::Node& win2() const { return *banners_[1]; }
    engine::Node& lose1() const { return *banners_[2]; }
    engine::Node& lose2() const { return *banners_[3]; }
    engine::Node& animWin() const { return *animWin_; }

    // The scroll's ends: 0 up-left, 1 up-centre, 2 up-right, 3 down-left,
    // 4 down-centre, 5 down-right.
    engine::Node& arrow(int i) const { return *arrows_[static_cast<size_t>(i)]; }
    engine::Node& scorePanel() const { return *scorePanel_; }

    engine::Label& textSelfMoney() const;
    engine::Label& textOtherMoney() const;
    engine::Label& textTotalSelf() const;
    engine::Label& textTotalOppo() const;
    engine::Button& btnAgain() const;
    engine::Button& btnMain() const;
    engine::Button& btnRematch() const;
    engine::Node& btnAgainNode() const { return *btnAgain_; }
    engine::Node& btnMainNode() const { return *btnMain_; }
    engine::Node& btnRematchNode() const { return *btnRematch_; }
    void setButtonCaptions(const std::string& again, const std::string& main,
                           const std::string& rematch);

    // Canvas x of a point at x in the sheet panel (whose left end is the
    // scroll's): labels outside the panel line up with its columns by it.
    float sheetCanvasX(float panelX) const { return panelX + (kScoreScrollLeft - 0.5f) * w_; }
    // Sheet entries, at local positions of the panel (x right, y down negative);
    // a text is set at fontScale of the sheet's size, and smaller where it
    // would be wider than maxWidth (if given).
    engine::Label& addSheetText(const std::string& text, float x, float y, engine::TextAlign align,
                                float maxWidth = 0, float fontScale = 1);
    engine::Node& addSheetCard(int code, float x, float y, float scale);
    // Destroys every entry of the sheet (scoreTextList, scoreImageList).
    void clearSheet();
    size_t sheetTextCount() const { return scoreTextList_.size(); }
    const std::vector<engine::Node*>& sheetTexts() const { return scoreTextList_; }
    const std::vector<engine::Node*>& sheetImages() const { return scoreImageList_; }
    // The text of every sheet entry, in creation order (for tests and tools).
    std::vector<std::string> sheetTextValues() const;

    // Shows or hides a button and makes it pressable or not.
    static void setButton(engine::Node& button, bool shown);

  private:
    engine::Node& makeButton(const char* name);
    engine::Node& makeText(engine::Node& canvas, const char* name);

    engine::Engine& engine_;
    TableView& view_;
    float s_ = 1;
    float w_ = 1242;
    float centreY_ = 0;
    float bannerWorldY_ = 0;
    float wordsWorldY_ = 0;
    std::array<engine::Node*, 4> banners_{};
    engine::Node* animWin_ = nullptr;
    std::array<engine::Node*, 6> arrows_{};
    engine::Node* scrollFrame_ = nullptr;
    engine::Node* scorePanel_ = nullptr;
    engine::Node* textSelfMoney_ = nullptr;
    engine::Node* textOtherMoney_ = nullptr;
    engine::Node* textTotalSelf_ = nullptr;
    engine::Node* textTotalOppo_ = nullptr;
    engine::Node* btnAgain_ = nullptr;
    engine::Node* btnMain_ = nullptr;
    engine::Node* btnRematch_ = nullptr;
    std::vector<engine::Node*> scoreTextList_;
    std::vector<engine::Node*> scoreImageList_;
};

}  // namespace koikoi::table
