/*
 * Plays the yaku announcements and the koi-koi banner over the table. PlayAnim sorts a kind into
 * words or a count, and each runs as a scheduler sequence under its own name, which isRunning
 * looks up. Picture nodes are created by obtain on first use and kept in objects_ for later plays,
 * so a play must reset what the last one moved. Captions share one label, so a new one replaces
 * the old. haveCompletingCount drops as announcements finish, and playKoiKoi reads it to decide
 * about the black mask. The layout must be set before anything is played.
 */
#include "table/Announcements.h"

#include <memory>
#include <string>

#include "art/Pictures.h"
#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "rules/Yaku.h"
#include "table/GainDisplay.h"
#include "table/TableArt.h"

namespace koikoi::table {
namespace {

// Indexed by Anim, so the order must follow the enum. The same name starts a sequence and answers
// isRunning.
constexpr const char* kSequenceNames[kAnimCount] = {
    "playZhuLuDie",  "playChiDuan",   "playQingDuan",   "playThreeLight",
    "playRainLight", "playFourLight", "playFiveLight",  "playSkinGet",
    "playStripGet",  "playPointGet",  "playHuaJianJiu", "playYueJianJiu",
};

std::string digitName(int digit) {
    return "Anim/digit" + std::to_string(digit);
}

// The caption key of the yaku an announcement kind shows.
const char* captionKeyOf(Anim anim) {
    // Runs animForYaku backwards by trying each yaku; the first one that leads to this kind gives
    // the caption.
    for (const rules::YakuFact& fact : rules::kYakuFacts)
        if (animForYaku(fact.yaku) == anim) return fact.captionKey;
    return "";
}

// The caption fades in and out over this long.
constexpr float kCaptionFade = 0.2f;
// Below the word pictures and the koi-koi banner, in world units.
constexpr float kCaptionBelowWords = 1.55f;

}  // namespace

// Children missing from the node are created, so the three pointers are never null afterwards.
// Their sprites are still checked before each use.
SpriteText::SpriteText(engine::Engine& engine, engine::Node& node) : engine_(engine), node_(node) {
    ten_ = node.find("spriteTen");
    one_ = node.find("spriteOne");
    unit_ = node.find("spriteUnit");
    if (!ten_) ten_ = &node.createChild("spriteTen");
    if (!one_) one_ = &node.createChild("spriteOne");
    if (!unit_) unit_ = &node.createChild("spriteUnit");
}

void SpriteText::setNumber(int num) {
    const NumberLayout l = numberLayout(num);
    ten_->setActive(l.tensShown);
    if (l.tensShown && ten_->sprite())
        setSpritePicture(engine_, *ten_->sprite(), digitName(l.tens));
    if (one_->sprite()) setSpritePicture(engine_, *one_->sprite(), digitName(l.ones));
    ten_->localPosition.x = l.tensX;
    one_->localPosition.x = l.onesX;
    unit_->localPosition.x = l.unitX;
    shown_ = num;
    // The layout has just set x afresh, so the shift is added once per call and does not build up
    // over repeated numbers.
    unit_->localPosition.x += unitShift_;
}

void SpriteText::setUnitPicture(const std::string& name) {
    engine::Sprite* sprite = unit_->sprite();
    if (!sprite) return;
    // Read before the picture is swapped, as the shift is half the growth in width: from 1.0 to
    // 1.6 the unit moves 0.3 right, so its left edge stays where it was beside the digit. The old
    // width is the Japanese one only on the first call, which spriteText() makes right after
    // creating the node.
    const float japaneseWidth = sprite->size.x;
    setSpritePicture(engine_, *sprite, name);
    unitShift_ = (sprite->size.x - japaneseWidth) / 2;
}

Announcements::Announcements(engine::Engine& engine, TableView& view, SoundPlayer playSound)
    : engine_(engine), view_(view), playSound_(std::move(playSound)) {}

Announcements::~Announcements() {
    // The scheduled steps capture this object, so none may run after it is gone.
    engine_.scheduler().cancelAll(this);
}

engine::Node* Announcements::object(std::string_view resource) const {
    const auto it = objects_.find(resource);
    return it == objects_.end() ? nullptr : it->second;
}

engine::Node& Announcements::obtain(std::string_view resource, Vec3 localPosition,
                                    bool transparent) {
    // An existing node comes back as the last play left it; position, picture and transparency are
    // applied only at creation.
    if (engine::Node* existing = object(resource)) return *existing;
    engine::Node& n = engine_.resources().instantiate(resource, view_.animationPanel());
    n.localPosition = localPosition;
    // The template shows the Japanese art; the language's words where drawn.
    const std::string_view picture = art::prefabPicture(resource);
    if (const std::string local = art::localized(picture, language_); n.sprite() && local != picture)
        setSpritePicture(engine_, *n.sprite(), local);
    // Starts invisible, so a word created along with the background does not show before its own
    // clip plays.
    if (transparent && n.sprite()) n.sprite()->color = engine::Color{1, 1, 1, 0};
    objects_.emplace(std::string(resource), &n);
    return n;
}

// Does nothing when the picture has not been created yet or has no animator.
void Announcements::playClip(std::string_view resource, std::string_view clip) {
    engine::Node* n = object(resource);
    if (n && n->animator()) n->animator()->play(clip);
}

bool Announcements::isRunning(Anim anim) const {
    return engine_.scheduler().isPending(this, kSequenceNames[static_cast<int>(anim)]);
}

float Announcements::screenHalfWidth() const {
    // Half the width at 100 pixels to a world unit: 1280 pixels give 6.4.
    return layout_->getScreenWidth() / 200.0f;
}

SpriteText& Announcements::spriteText() {
    if (!spriteText_) {
        engine::Node& n = obtain("Prefabs/spriteText", Vec3{0, layout_->centerY - 1.5f, 0}, false);
        spriteText_ = std::make_unique<SpriteText>(engine_, n);
        // Must come before the first setNumber, which adds the shift measured here to the unit's
        // position.
        spriteText_->setUnitPicture(art::localized("Anim/digitUnit", language_));
    }
    return *spriteText_;
}

void Announcements::PlayAnim(int anim) {
    // The sound plays even for a value that names no announcement; the check below then stops it
    // before the cast and the table lookup.
    if (playSound_) playSound_("score");
    if (!isAnim(anim)) return;
    const Anim kind = static_cast<Anim>(anim);
    if (announcementLook(kind).wordCount == 0) {
        playCount(kind);
    } else {
        playWords(kind);
    }
}

void Announcements::playWords(Anim anim) {
    const AnnouncementLook& look = announcementLook(anim);
    const float y = layout_->centerY;
    engine::Sequence seq =
        engine_.scheduler().sequence(this, kSequenceNames[static_cast<int>(anim)]);
    // The steps run after this method has returned. They may hold `look` by reference because it
    // lies in a static table, while `y` is copied.
    seq.call([this, &look, y] {
        obtain(look.background, Vec3{0, y, 0}, true);
        for (int i = 0; i < look.wordCount; ++i) {
            obtain(look.words[static_cast<size_t>(i)], Vec3{wordX(look, i), y, 0}, true);
        }
        playClip(look.background, "AnimIn");
    });
    seq.wait(kAnimInLead);
    // Called while the sequence is being built, not as one of its steps. The caption's time leaves
    // out the lead and the tail: 2.5 - 0.2 - 0.4 = 1.9 s for three words.
    captionFor(anim, y - kCaptionBelowWords,
               announcementDuration(look) - kAnimInLead - kAnimOutTail);
    for (int i = 0; i < look.wordCount; ++i) {
        seq.call([this, &look, i] { playClip(look.words[static_cast<size_t>(i)], "WordIn"); });
        seq.wait(i + 1 < look.wordCount ? textAnimDelay : look.waitAfterLastWord);
    }
    seq.call([this, &look] {
        playClip(look.background, "AnimOut");
        for (int i = 0; i < look.wordCount; ++i)
            playClip(look.words[static_cast<size_t>(i)], "WordOut");
        // Lowered as the pictures start to leave, so a koi-koi call during the last 0.4 s already
        // counts this announcement as done.
        haveCompletingCount -= 1;
    });
    seq.wait(kAnimOutTail);
}

// The banner crosses from left to right while the number crosses from right to left in the same
// three legs. The digits are not set here, only moved.
void Announcements::playCount(Anim anim) {
    const AnnouncementLook& look = announcementLook(anim);
    engine::Sequence seq =
        engine_.scheduler().sequence(this, kSequenceNames[static_cast<int>(anim)]);
    seq.call([this, &look, anim] {
        auto& t = engine_.tweens();
        const float half = screenHalfWidth();
        engine::Node& banner = obtain(look.background, Vec3{0, layout_->centerY + 1.5f, 0}, true);
        // The banner is reused, and its last play left it beyond the right edge, so the start
        // position and full opacity are set each time.
        banner.localPosition.x = -half - 6.21f;
        if (banner.sprite()) banner.sprite()->color = engine::Color{1, 1, 1, 1};
        engine::Tween in = t.sequence(&banner);
        in.append(t.moveX(banner, -0.5f, kBannerIn));
        in.append(t.moveX(banner, 0.5f, kBannerDrift));
        in.append(t.moveX(banner, half + 6.21f, kBannerOut));
        in.ease(engine::Ease::Linear);

        engine::Node& number = spriteText().node();
        number.localPosition.x = half + 2.34f;
        engine::Tween across = t.sequence(&number);
        across.append(t.moveX(number, 0.5f, kBannerIn));
        across.append(t.moveX(number, -0.5f, kBannerDrift));
        // Out past the left edge, a wider unit further.
        across.append(t.moveX(number, -half - 3.36f - 2 * spriteText().unitShift(), kBannerOut));
        across.ease(engine::Ease::Linear);
        // Lowered once the movement has been set up, not at its end as playWords roughly does.
        haveCompletingCount -= 1;
        // Between the banner above and the number below, while they drift.
        captionFor(anim, layout_->centerY, kBannerIn + kBannerDrift);
    });
    // The tweens run by themselves; this wait keeps the sequence pending, and isRunning true,
    // until they are through.
    seq.wait(kBannerIn + kBannerDrift + kBannerOut);
}

// One picture drawn for the language, background or word, is enough to count.
bool Announcements::artInLanguage(const AnnouncementLook& look) const {
    auto drawn = [this](std::string_view resource) {
        const std::string_view picture = art::prefabPicture(resource);
        return !picture.empty() && art::localized(picture, language_) != picture;
    };
    if (drawn(look.background)) return true;
    for (int i = 0; i < look.wordCount; ++i)
        if (drawn(look.words[static_cast<size_t>(i)])) return true;
    return false;
}

void Announcements::captionFor(Anim anim, float y, float seconds) {
    if (!yakuCaption) return;
    const char* key = captionKeyOf(anim);
    std::string words = yakuCaption(key);
    // Where the art letters the name in the language's own words, or the
    // Japanese art writes it as the language does, a caption under it would
    // only say it again.
    if (artInLanguage(announcementLook(anim))) words.clear();
    for (const rules::YakuFact& fact : rules::kYakuFacts)
        if (key && std::string(fact.captionKey) == key && GainDisplay::slotName(fact.yaku) == words)
            words.clear();
    // Called even with no words left, because that also clears a caption still showing from
    // before.
    showCaption(words, y, seconds);
}

void Announcements::showCaption(const std::string& words, float y, float seconds) {
    engine::Label& label = view_.textCaption();
    engine::Node& node = label.node();
    auto& t = engine_.tweens();
    // The label is shared, so an earlier fade has to be stopped first or it would go on changing
    // the new caption's alpha.
    t.kill(node);
    label.color.a = 0;
    if (words.empty()) return;
    label.setText(words);
    const Vec2 at = layout_->canvasPoint(Vec3{0, y, 0});
    node.localPosition = Vec3{at.x, at.y, 0};
    // Without a positive time the caption stays up until the next showCaption.
    if (seconds <= 0) {
        t.fade(node, &label.color, 1, kCaptionFade);
        return;
    }
    engine::Tween seq = t.sequence(&node);
    seq.append(t.fade(node, &label.color, 1, kCaptionFade));
    // The fades are part of the given time: 1.9 s means 0.2 in, 1.5 held and 0.2 out. Below 0.4 s
    // the hold is 0 and the fades still run in full.
    seq.appendInterval(std::max(0.0, static_cast<double>(seconds) - 2 * kCaptionFade));
    seq.append(t.fade(node, &label.color, 0, kCaptionFade));
}

void Announcements::playKoiKoi(int player) {
    engine::Node& banner = obtain("Prefabs/koikoi", Vec3{0, layout_->centerY, 0}, false);
    auto& t = engine_.tweens();
    // The mask is cleared only when no announcement is still counted, as it would otherwise vanish
    // behind one.
    if (haveCompletingCount == 0) t.fade(view_.blackMask(), 0.0f, 0.2f);
    const float half = screenHalfWidth();
    // The slow middle leg grows with the screen: 0.4 to either side at the reference width, 0.8 at
    // twice that.
    const float drift = static_cast<float>(engine_.screenWidth()) / kReferenceWidth * 0.4f;
    banner.localPosition.x = half + 5.775f;
    if (banner.sprite()) banner.sprite()->color = engine::Color{1, 1, 1, 1};
    engine::Tween seq = t.sequence(&banner);
    seq.append(t.moveX(banner, drift, kBannerIn));
    seq.append(t.moveX(banner, -drift, kBannerDrift));
    seq.append(t.moveX(banner, -half - 5.775f, kBannerOut));
    seq.ease(engine::Ease::Linear);
    if (text)
        showCaption(text(player == 0 ? "KoiKoiCallYou" : "KoiKoiCallOpponent"),
                    layout_->centerY - kCaptionBelowWords, kBannerIn + kBannerDrift + kBannerOut);
    if (playSound_) playSound_("koikoi");
}

}  // namespace koikoi::table
