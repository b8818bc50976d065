#pragma once
// The title's offer over the match kept on disk (storage/MatchKeeper.h): a
// match found at the start, or one still kept when the title shows again,
// until it is dropped for a new one, finished or left through the menu.
// Continue hands it to the table, which takes it when it is next entered.
#include "screens/SavedMatchOffer.h"
#include "storage/MatchKeeper.h"

namespace koikoi::screens {

class KeptMatchOffer : public SavedMatchOffer {
  public:
    explicit KeptMatchOffer(storage::MatchKeeper& keeper) : keeper_(keeper) {}

    bool hasSavedMatch() const override { return keeper_.saved() != nullptr; }
    void dropSavedMatch() override { keeper_.startNew(); }
    const rules::Match* savedMatch() const override { return keeper_.saved(); }
    void continueSavedMatch() override { continuing_ = keeper_.resumeSaved(); }
    std::string storeNotice() const override {
        if (keeper_.readOnly()) return "StoreInUse";
        return keeper_.failureNotices() > 0 ? "StoreNotSaved" : "";
    }

    // The match the table is to lay out instead of dealing, once; null when
    // the table was entered by Play.
    const rules::Match* takeContinued() {
        if (!continuing_) return nullptr;
        continuing_ = false;
        return keeper_.saved();
    }

  private:
    storage::MatchKeeper& keeper_;
    bool continuing_ = false;
};

}  // namespace koikoi::screens
