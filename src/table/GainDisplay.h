#pragma once
// The yaku plates beside each player's captured cards: one plate per yaku
// worth showing, with its name or (for the three count yaku) the number of
// cards of that kind, a glow that flares when it changes, and a picture that
// tells whether the yaku is in progress, one card short or complete.
// Plates, labels and glows are created on first use and kept for the run.
#include <array>
#include <functional>
#include <string>

#include "engine/Engine.h"
#include "rules/Player.h"
#include "storage/Prefs.h"
#include "table/PlatePlan.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::table {

class GainDisplay {
  public:
    GainDisplay(engine::Engine& engine, TableView& view, const storage::Prefs& prefs);
    ~GainDisplay();
    GainDisplay(const GainDisplay&) = delete;
    GainDisplay& operator=(const GainDisplay&) = delete;

    void setLayout(const TableLayout& layout) { layout_ = &layout; }

    // Recomputes the twelve states of both players (into gainStates) and
    // brings their plates up to date. True when any plate glowed. Runs once
    // per collection of captured cards: the checks remember what they saw.
    bool animateGain(std::array<rules::Player, 2>& players,
                     std::array<rules::GainStates, 2>& gainStates);
    // Brings both players' plates up to the states the match's progress
    // checks found. True when any plate glowed.
    // Whether showGains with these captures would light a plate up (the
    // table waits a little longer after the capture then).
    bool wouldGlow(const std::array<rules::GainStates, 2>& gainStates, bool jianJiu) const;
    bool showGains(const std::array<rules::Player, 2>& players,
                   const std::array<rules::GainStates, 2>& gainStates, bool jianJiu);

    // Every plate as the states have it, at once and without a glow: the
    // plates of a table laid out with no deal (a lost yaku shows grey).
    void layOutGains(const std::array<rules::Player, 2>& players,
                     const std::array<rules::GainStates, 2>& gainStates, bool jianJiu);

    void setGainPoint(int player, int index, Vec3 point);
    void showGain(int player, int gain);
    void showGainGray(int player, int gain);
    // Start of a round: every plate hidden, every label off.
    void hideAll();

    // What a player sees of a plate.
    bool plateVisible(int player, int slot) const;
    engine::Node* plate(int player, int slot) const { return entry(player, slot).back; }
    engine::Label* label(int player, int slot) const;
    engine::Node* glow(int player, int slot) const { return entry(player, slot).light; }
    int platePicture(int player, int slot) const { return entry(player, slot).picture; }

    // The label a slot shows before any update.
    static std::string slotName(int slot);
    // The plate names in the player's language (short forms that fit a
    // plate), by slot; unset or empty: the Japanese names of slotName().
    std::function<std::string(int slot)> plateName;

  private:
    std::string shownName(int slot) const;
    struct Entry;
    void fitPlateToLabel(Entry& e);
    struct Entry {
        engine::Node* back = nullptr;
        engine::Node* text = nullptr;
        engine::Node* light = nullptr;
        int picture = kPlateInProgress;
    };
    const Entry& entry(int player, int slot) const {
        return entries_[static_cast<size_t>(player)][static_cast<size_t>(slot)];
    }
    Entry& entry(int player, int slot) {
        return entries_[static_cast<size_t>(player)][static_cast<size_t>(slot)];
    }
    engine::Node& createGainBack();
    engine::Node& createGainText(int index);
    engine::Node& createLight();
    void applyPlan(int player, const rules::Player& who, const rules::GainStates& states,
                   const PlatePlan& plan, bool now = false);
    // setGainPoint, at once when `now`, else with a short slide.
    void placePlate(int player, int index, Vec3 point, bool now);
    // x of the left edge of a group's first captured card.
    float groupLeft(int player, int group) const;
    void ensureEntry(int player, int index);
    void setPicture(int player, int slot, int picture);
    void fadeIn(int player, int slot, engine::Color labelColor);

    engine::Engine& engine_;
    TableView& view_;
    const storage::Prefs& prefs_;
    const TableLayout* layout_ = nullptr;
    std::array<std::array<Entry, kYakuCount>, 2> entries_{};
};

}  // namespace koikoi::table
