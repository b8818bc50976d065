#pragma once
// What the title menu offers of a match left unfinished (the game closed or
// killed at the table): whether there is one, dropping it for a new match,
// and continuing it at the table's next entry. The game's root implements it
// over the saved match; without one the title offers no Continue.
#include <string>

#include "rules/Match.h"

namespace koikoi::screens {

class SavedMatchOffer {
  public:
    virtual ~SavedMatchOffer() = default;
    virtual bool hasSavedMatch() const = 0;
    // Play, confirmed: the saved match is gone.
    virtual void dropSavedMatch() = 0;
    // Continue: the table, entered next, lays out the saved match and plays on.
    virtual void continueSavedMatch() = 0;
    // The text key of what the title must say about the store, or "": that
    // another window holds it, or that saving failed (and what could not be
    // written is kept).
    virtual std::string storeNotice() const { return ""; }
    // The saved match, for Continue to name it (round, score, strength); null
    // when there is none or it cannot be told.
    virtual const rules::Match* savedMatch() const { return nullptr; }
};

}  // namespace koikoi::screens
