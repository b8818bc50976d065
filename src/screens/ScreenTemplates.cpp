/*
 * Fills the engine's resources with named factories, each building a detached node when its
 * template is asked for. Two helper chains do the building: texts go through pageItem and
 * pageText, pictures through pagePicture, and both come out hung from the top centre of the page
 * that will hold them. A screen then only sets a position and a content, as the settings list does
 * with "Prefabs/TextSetting". Registration must come before the first instantiate of one of these
 * names.
 */
#include "screens/ScreenTemplates.h"

#include <string>

#include "art/Pictures.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "screens/RecordScene.h"
#include "screens/RuleScene.h"
#include "screens/SettingScene.h"
#include "screens/TogglePanel.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
using engine::TextAlign;
using engine::Vec2;

// A page item anchored at the top centre of its page.
std::unique_ptr<engine::Node> pageItem(const char* name, Vec2 pivot, Vec2 size) {
    // Both anchors sit on one point, so sizeDelta is the item's full size rather than a margin,
    // and positions count from the page's top centre: x is negative to the left, y negative
    // further down.
    auto node = std::make_unique<engine::Node>(name);
    engine::RectTransform& rect = node->addRect();
    rect.setAnchors({0.5f, 1}, {0.5f, 1});
    rect.pivot = pivot;
    rect.sizeDelta = size;
    return node;
}

// A label that grows downwards to fit its text; x is its left edge (or its
// anchor point for other pivots).
std::unique_ptr<engine::Node> pageText(const char* name, Vec2 pivot, float x, float width,
                                       float fontSize, engine::Color color, TextAlign align) {
    // The height is a one-line start value, e.g. 54 * 1.4 = 75.6; measuring the text later
    // replaces it. The y stays 0 until the page builder places the label.
    auto node = pageItem(name, pivot, {width, fontSize * 1.4f});
    node->rect()->setAnchoredPosition({x, 0});
    engine::Label& label = node->addLabel();
    label.fontSize = fontSize;
    label.color = color;
    label.alignment = align;
    label.fit = engine::TextFit::Height;
    return node;
}

std::unique_ptr<engine::Node> pagePicture(const char* name, Vec2 pivot, Vec2 size,
                                          const Look& look) {
    // addPicture only builds under a parent, so a throwaway holder serves as one. removeChild
    // hands the finished node's ownership to the caller before the holder is destroyed.
    auto holder = std::make_unique<engine::Node>("holder");
    engine::Image& image = addPicture(*holder, name, at({0.5f, 1}, {}, size, pivot), look);
    image.raycastTarget = false;
    return holder->removeChild(image.node());
}
}  // namespace

void registerScreenTemplates(engine::Engine& engine, LocalizationManager& text) {
    engine::Resources& r = engine.resources();
    // The canvas factories keep a reference to the localization manager, so it must outlive their
    // registration. It is consulted when a canvas is built, not here.
    r.registerTemplate("Prefabs/RecordCanvas", [&text] { return RecordScene::buildCanvas(text); });
    r.registerTemplate("Prefabs/RuleCanvas", [&text] { return RuleScene::buildCanvas(text); });
    r.registerTemplate("Prefabs/SettingCanvas",
                       [&text] { return SettingScene::buildCanvas(text); });
    r.registerTemplate("Prefabs/TogglePanel", [] { return TogglePanel::build(); });
    // The argument is the number of choices: the match length takes three, the strength four.
    r.registerTemplate("Prefabs/CheckBox", [] { return CheckBox::build(3); });
    r.registerTemplate("Prefabs/CheckBox4", [] { return CheckBox::build(4); });

    // Statistics rows.
    r.registerTemplate("Prefabs/TextType2", [] {
        return pageText("TextType2", {0, 0.5f}, 0, 700, 54, kWhite, TextAlign::MiddleLeft);
    });
    r.registerTemplate("Prefabs/TextScore2", [] {
        // The right pivot makes x the label's right edge, so scores of different lengths end in
        // one column.
        return pageText("TextScore2", {1, 0.5f}, 0, 420, 54, kWhite, TextAlign::MiddleRight);
    });
    r.registerTemplate("Prefabs/ImageSplit", [] {
        return pagePicture("ImageSplit", {0.5f, 0.5f}, {1100, 8}, looks::kSeparator);
    });

    // Settings rows.
    r.registerTemplate("Prefabs/TextSetting", [] {
        // Spans -541 to 219, leaving the right side to a toggle; the settings list changes the
        // width where a row needs another.
        return pageText("TextSetting", {0, 1}, kSettingLabelLeft, kSettingLabelBesideToggle, 54,
                        kWhite, TextAlign::MiddleLeft);
    });

    // The rules page.
    r.registerTemplate("Prefabs/ImageRule", [] {
        auto bar = pagePicture("ImageRule", {0.5f, 1}, {1160, 150}, looks::kSectionBar);
        // The bar is set taller than its picture: only its ends keep their width.
        bar->image()->border.top = bar->image()->border.bottom = 0;
        return bar;
    });
    r.registerTemplate("Prefabs/TextRule", [] {
        auto node = pageText("TextRule", {0.5f, 1}, 0, 1100, 70, kGold, TextAlign::MiddleCenter);
        // Undoes the height fitting set by pageText: the title keeps its 1100 by 98 box (70 * 1.4)
        // and is centred in it.
        node->label()->fit = engine::TextFit::None;
        node->label()->weight = engine::FontWeight::Bold;
        node->label()->family = engine::FontFamily::Serif;
        return node;
    });
    r.registerTemplate("Prefabs/ImageArrow", [] {
        return pagePicture("ImageArrow", {0.5f, 0.5f}, {1100, 8}, looks::kSeparator);
    });
    r.registerTemplate("Prefabs/ImageCard", [] {
        return pagePicture("ImageCard", {0.5f, 0.5f}, {126, 196}, {"card/back"});
    });
    r.registerTemplate("Prefabs/TextCard", [] {
        return pageText("TextCard", {0.5f, 1}, 0, 192, 30, kWhite, TextAlign::UpperCenter);
    });
    r.registerTemplate("Prefabs/TextRuleDetail", [] {
        return pageText("TextRuleDetail", {0, 1}, -541, 1082, 50, kWhite, TextAlign::UpperLeft);
    });
    r.registerTemplate("Prefabs/TextPreMark", [] {
        // Mark and text form two columns: the mark fills -541 to -481, where TextDetailMark
        // starts, and that ends at -481 + 1022 = 541, level with the unmarked paragraphs.
        return pageText("TextPreMark", {0, 1}, -541, 60, 50, kGold, TextAlign::UpperLeft);
    });
    r.registerTemplate("Prefabs/TextDetailMark", [] {
        return pageText("TextDetailMark", {0, 1}, -481, 1022, 50, kWhite, TextAlign::UpperLeft);
    });
    r.registerTemplate("Prefabs/TextPreMark2", [] {
        // The same pair indented by 70: the mark runs from -471 to -421 and its text from there to
        // 541, so the right edge is unchanged.
        return pageText("TextPreMark2", {0, 1}, -471, 50, 50, kGold, TextAlign::UpperLeft);
    });
    r.registerTemplate("Prefabs/TextDetailMark2", [] {
        return pageText("TextDetailMark2", {0, 1}, -421, 962, 50, kWhite, TextAlign::UpperLeft);
    });
}

}  // namespace koikoi::screens
