#pragma once
// The koi-koi question with its receipt: the question, one row per line a
// stop would put on the score sheet, the stop total and the risk facts, over
// the two buttons. The dialog is sized to what it shows and placed above the
// player's captured piles, so the cards the decision is about stay in view.
#include <array>

#include "screens/KoiKoiReceiptText.h"
#include "screens/ModalPanel.h"

namespace koikoi::screens {

class KoiKoiPanel : public ModalPanel {
  public:
    static constexpr int kMaxRows = 12;  // every yaku and both doublings
    static constexpr int kMaxRisks = 8;  // every near yaku of one side, and the rule

    // Builds the dialog (hidden) under parent, a canvas of the 1242-wide layout.
    KoiKoiPanel(engine::Engine& engine, engine::Node& parent, const DialogTexts& texts);

    // Writes the receipt and fits the dialog between `bottom` and `top`
    // (canvas units from the canvas centre, y upward), scaling it down when
    // it is taller than that band. Call before Show().
    void setReceipt(const ReceiptText& receipt, float bottom, float top);

    // What the dialog shows now, for tests and screenshots.
    std::vector<ReceiptRow> shownRows() const;
    std::string shownStopNow() const;
    std::vector<std::string> shownRisks() const;
    // The dialog's height in canvas units before any scaling.
    float height() const { return height_; }

  private:
    struct Row {
        engine::Label* caption = nullptr;
        engine::Label* value = nullptr;
    };
    engine::Node* receipt_ = nullptr;
    std::array<Row, kMaxRows> rows_{};
    engine::Label* stopNow_ = nullptr;
    std::array<engine::Label*, kMaxRisks> risks_{};
    float height_ = 0;
};

}  // namespace koikoi::screens
