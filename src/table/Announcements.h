#pragma once
// The yaku announcements over the darkened table: a background animates in
// behind the yaku's name, written as two or three word pictures that come in
// one after another, and everything animates out again; the three count
// yaku instead send a banner across the table while the number drifts the
// other way. Also the koi-koi banner. Every object is created from its
// resource the first time it is needed and kept for the run.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "engine/Engine.h"
#include "table/AnnouncementKinds.h"
#include "table/TableLayout.h"
#include "table/TableView.h"

namespace koikoi::table {

// The two-digit number with a unit sign after it.
class SpriteText {
  public:
    SpriteText(engine::Engine& engine, engine::Node& node);
    void setNumber(int num);
    // The unit after the number in the language's words ("枚", "cards", "张").
    void setUnitPicture(const std::string& name);
    engine::Node& node() const { return node_; }
    engine::Node& spriteTen() const { return *ten_; }
    engine::Node& spriteOne() const { return *one_; }
    engine::Node& spriteUnit() const { return *unit_; }
    int shownNumber() const { return shown_; }
    // How much further right the unit stands than the Japanese one, being wider.
    float unitShift() const { return unitShift_; }

  private:
    engine::Engine& engine_;
    engine::Node& node_;
    engine::Node* ten_ = nullptr;
    engine::Node* one_ = nullptr;
    engine::Node* unit_ = nullptr;
    int shown_ = -1;
    float unitShift_ = 0;
};

class Announcements {
  public:
    using SoundPlayer = std::function<void(const std::string&)>;

    Announcements(engine::Engine& engine, TableView& view, SoundPlayer playSound);
    ~Announcements();
    Announcements(const Announcements&) = delete;
    Announcements& operator=(const Announcements&) = delete;

    void setLayout(const TableLayout& layout) { layout_ = &layout; }
    // The language whose words the art letters ("English", "Japanese", …, as
    // the text files name them); Japanese until set.
    void setLanguage(std::string language) { language_ = std::move(language); }

    // Starts the announcement of that kind and plays "score"; a value
    // outside the twelve kinds only plays the sound.
    void PlayAnim(int anim);
    // The koi-koi banner of `player`'s call and its sound; the flow
    // schedules the next turn.
    void playKoiKoi(int player = 0);

    // The words under the banners. `yakuCaption` gives a yaku's name by its
    // caption key, or nothing where the banner's art already says it (the
    // Japanese table); `text` gives any text by key. Empty: no words.
    std::function<std::string(std::string_view key)> yakuCaption;
    std::function<std::string(std::string_view key)> text;
    // Shows words under a banner at world height y for `seconds`, fading in
    // and out (0 seconds: until the next call); empty words hide them.
    void showCaption(const std::string& words, float y, float seconds);

    // The number display (created on first use).
    SpriteText& spriteText();

    // Announcements still to finish; set by the turn flow, lowered by each one.
    int haveCompletingCount = 0;
    float textAnimDelay = kTextAnimDelay;

    // Whether the sequence of an announcement kind is still running.
    bool isRunning(Anim anim) const;
    // An announcement object by resource path, or nullptr if never created.
    engine::Node* object(std::string_view resource) const;

  private:
    engine::Node& obtain(std::string_view resource, Vec3 localPosition, bool transparent);
    void playClip(std::string_view resource, std::string_view clip);
    void playWords(Anim anim);
    void playCount(Anim anim);
    void captionFor(Anim anim, float y, float seconds);
    bool artInLanguage(const AnnouncementLook& look) const;
    float screenHalfWidth() const;

    engine::Engine& engine_;
    TableView& view_;
    SoundPlayer playSound_;
    const TableLayout* layout_ = nullptr;
    std::map<std::string, engine::Node*, std::less<>> objects_;
    std::unique_ptr<SpriteText> spriteText_;
    std::string language_ = "Japanese";
};

}  // namespace koikoi::table
