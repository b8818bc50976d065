/*
 * Registers with the engine's resources a set of named factories, each building a fresh node tree
 * for one piece of the table's display. Nothing is drawn at registration: a factory runs only when
 * its template is built, and the caller then owns the returned node. Most factories start from one
 * helper that makes a single-sprite node, then add clips where the piece moves. The factories that
 * need the engine keep a reference to it, so it must outlive them.
 */
#include "table/TablePrefabs.h"

#include <memory>
#include <string>

#include "engine/Animator.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "table/AnnouncementKinds.h"
#include "table/TableArt.h"
#include "table/TableView.h"

namespace koikoi::table {
namespace {

using engine::Node;
using engine::Tweens;

std::unique_ptr<Node> pictureNode(engine::Engine& engine, const std::string& picture, int order) {
    auto node = std::make_unique<Node>(picture);
    engine::Sprite& s = node->addSprite();
    setSpritePicture(engine, s, picture);
    s.sortingOrder = order;
    return node;
}

// A background behind the yaku's words: it swells in from a little smaller
// and fades out again.
void addBackgroundClips(engine::Engine& engine, Node& node) {
    engine::Animator& a = node.addAnimator(engine.tweens());
    // The scale is set at once, so a replay starts from the same size. OutBack overshoots full
    // size before settling, and the fade ends 0.05 s before the scaling.
    a.addClip("AnimIn", [](Node& self, Tweens& t) {
        self.localScale = Vec3{0.7f, 0.7f, 1};
        t.fade(self, 1.0f, 0.25f);
        t.scale(self, Vec3{1, 1, 1}, 0.3f).ease(engine::Ease::OutBack);
    });
    a.addClip("AnimOut", [](Node& self, Tweens& t) {
        t.fade(self, 0.0f, 0.3f);
        t.scale(self, Vec3{1.15f, 1.15f, 1}, 0.3f);
    });
}

// A word picture: it drops in large and settles, then fades out.
void addWordClips(engine::Engine& engine, Node& node) {
    engine::Animator& a = node.addAnimator(engine.tweens());
    a.addClip("WordIn", [](Node& self, Tweens& t) {
        self.localScale = Vec3{1.8f, 1.8f, 1};
        t.fade(self, 1.0f, 0.2f);
        t.scale(self, Vec3{1, 1, 1}, 0.25f).ease(engine::Ease::OutQuad);
    });
    a.addClip("WordOut", [](Node& self, Tweens& t) { t.fade(self, 0.0f, 0.3f); });
}

// Drops the leading "Prefabs/" to get the picture's name: "Prefabs/Anim/bang" gives "Anim/bang". A
// name without that prefix comes back unchanged.
std::string pictureOf(std::string_view resource) {
    constexpr std::string_view kPrefix = "Prefabs/";
    return std::string(resource.substr(resource.starts_with(kPrefix) ? kPrefix.size() : 0));
}

void registerAnnouncements(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    // The cast needs the Anim values to run from 0 to kAnimCount - 1 without gaps.
    for (int k = 0; k < kAnimCount; ++k) {
        const AnnouncementLook& look = announcementLook(static_cast<Anim>(k));
        const std::string background(look.background);
        // Looks may share a background, so only the first one registers it, and that look's word
        // count decides whether it counts as a banner.
        if (!r.hasTemplate(background)) {
            const bool banner = look.wordCount == 0;
            // The strings are captured by copy because the factory outlives this loop pass.
            r.registerTemplate(background, [&engine, background, banner] {
                // A look without words is a banner: it takes order 121, the words' own level, and
                // gets no clips. Other backgrounds stay at 120, behind their words.
                auto node = pictureNode(engine, pictureOf(background), kOrderAnnouncement + (banner ? 1 : 0));
                if (!banner) addBackgroundClips(engine, *node);
                return node;
            });
        }
        for (int i = 0; i < look.wordCount; ++i) {
            const std::string word(look.words[static_cast<size_t>(i)]);
            r.registerTemplate(word, [&engine, word] {
                auto node = pictureNode(engine, pictureOf(word), kOrderAnnouncement + 1);
                addWordClips(engine, *node);
                return node;
            });
        }
    }
    r.registerTemplate("Prefabs/spriteText", [&engine] {
        auto node = std::make_unique<Node>("spriteText");
        // Names and pictures pair up by index. Order 122 puts the three sprites above the words at
        // 121.
        const char* names[3] = {"spriteTen", "spriteOne", "spriteUnit"};
        const char* pictures[3] = {"Anim/digit1", "Anim/digit0", "Anim/digitUnit"};
        for (int i = 0; i < 3; ++i) {
            Node& child = node->createChild(names[i]);
            engine::Sprite& s = child.addSprite();
            setSpritePicture(engine, s, pictures[i]);
            s.sortingOrder = kOrderAnnouncement + 2;
        }
        return node;
    });
    r.registerTemplate("Prefabs/koikoi", [&engine] {
        return pictureNode(engine, "Anim/koikoi", kOrderAnnouncement + 3);
    });
    for (const char* banner : {"Prefabs/Anim/handFour", "Prefabs/Anim/bang"}) {
        const std::string name = banner;
        r.registerTemplate(name, [&engine, name] {
            // Order 110 is the dark overlay's own, below the announcements at 120.
            return pictureNode(engine, pictureOf(name), kOrderBlackMask);
        });
    }
}

void registerPlates(engine::Engine& engine) {
    engine::Resources& r = engine.resources();
    r.registerTemplate("Prefabs/gainBack", [&engine] {
        return pictureNode(engine, "plate/progress", kOrderPlates);
    });
    r.registerTemplate("Prefabs/TextGain", [] {
        auto node = std::make_unique<Node>("TextGain");
        node->addRect();
        engine::Label& l = node->addLabel();
        l.fit = engine::TextFit::Both;
        l.alignment = engine::TextAlign::MiddleCenter;
        l.weight = engine::FontWeight::Bold;
        l.color = engine::Color{1, 1, 1, 1};
        l.setText("TextGain");
        return node;
    });
    // The glow flares up and dies away each time the plate changes.
    r.registerTemplate("Prefabs/light_07", [&engine] {
        // One order below the plate, 98 against 99, so the light shows from behind it.
        auto node = pictureNode(engine, "plate/glow", kOrderPlates - 1);
        // Starts transparent, so the glow stays unseen until its clip runs.
        node->sprite()->color = engine::Color{1, 1, 1, 0};
        engine::Animator& a = node->addAnimator(engine.tweens());
        a.addClip("flare", [](Node& self, Tweens& t) {
            // Resetting the alpha makes a flare that interrupts another start dark again.
            self.sprite()->color.a = 0;
            // Appended tweens run one after the other: 0.15 s up and 0.55 s down, 0.7 s in all.
            engine::Tween seq = t.sequence(&self);
            seq.append(t.fade(self, 1.0f, 0.15f));
            seq.append(t.fade(self, 0.0f, 0.55f));
        });
        a.addTrigger("isShow", "flare");
        return node;
    });
}

}  // namespace

void registerTablePrefabs(engine::Engine& engine) {
    registerAnnouncements(engine);
    registerPlates(engine);
}

}  // namespace koikoi::table
