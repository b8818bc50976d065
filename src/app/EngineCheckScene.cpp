/*
 * Builds a fixed test picture on the engine's world and UI trees, then reacts to input once a
 * frame. The constructor picks the script, loads both card pictures, builds the world and the UI,
 * and only then registers onFrame(), which uses the marker node made on the way. The cards copy
 * face_ and back_, so those must be loaded before buildWorld() runs. Positions in the world are in
 * world units with the camera at z = -10, while the UI is laid out in canvas units.
 */
#include "app/EngineCheckScene.h"

#include <cmath>
#include <filesystem>

#include "base/Log.h"
#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/UiSystem.h"
#include "screens/LocalizationManager.h"

namespace koikoi::app {
namespace {

using engine::Color;
using engine::Node;
using engine::Vec2;
using engine::Vec3;

// Card size in world units. Both sides of a card use it, so the face and the back cover each other
// exactly.
constexpr float kCardWidth = 2.2f;
constexpr float kCardHeight = 3.4f;

// The table's field of view rule: keep the visible width on narrow screens.
float fieldOfView(float aspect, float distance) {
    // h / 100 is the height in world units visible at the given distance, so on narrow screens
    // width = h * aspect / 100 stays 15.41. The two branches meet at 0.66, since 1541 / 0.66 =
    // 2334.8484; changing one number alone makes the view jump there.
    const float h = aspect <= 0.66f ? 1541.0f / aspect : 2334.8484f;
    // The result is in degrees. For a 1242x2208 screen the aspect is 0.5625 and h is about 2739.6,
    // so at distance 10 the angle is 2 * atan(1.37), about 107.7 degrees.
    return 2.0f * std::atan(h / (200.0f * distance)) * 180.0f / 3.14159265f;
}

Node& box(Node& parent, const std::string& name, Vec2 at, Vec2 size, Color color) {
    Node& node = parent.createChild(name);
    auto& rect = node.addRect();
    rect.sizeDelta = size;
    rect.setAnchoredPosition(at);
    node.addImage().color = color;
    return node;
}

Node& label(Node& parent, const std::string& name, const std::string& text, float size, Color color) {
    Node& node = parent.createChild(name);
    auto& rect = node.addRect();
    // Anchored to all four corners of the parent with no extra size, the text area follows the
    // parent's size and the centred text stays in its middle.
    rect.setAnchors({0, 0}, {1, 1});
    rect.sizeDelta = {0, 0};
    auto& l = node.addLabel();
    l.setText(text);
    l.fontSize = size;
    l.color = color;
    l.alignment = engine::TextAlign::MiddleCenter;
    return node;
}

}  // namespace

EngineCheckScene::EngineCheckScene(engine::Engine& engine, EngineCheckPictures pictures)
    : engine_(engine), pictures_(std::move(pictures)) {
    // The scene takes the language from the platform alone and sets the script before any label is
    // made.
    const std::string language = screens::chooseLanguage(
        screens::systemLanguageName(engine_.platform().systemLanguage()));
    engine_.ui().setScript(screens::scriptFor(language));
    face_ = picture(pictures_.face);
    back_ = picture(pictures_.back);
    buildWorld();
    buildUi();
    // Registered last, because onFrame() uses marker_ without a null check.
    handler_ = engine_.addFrameHandler(engine_.world(), [this] { onFrame(); });
}

EngineCheckScene::~EngineCheckScene() {
    // The handler's lambda holds this, so it must be gone before the members are. After it, the
    // textures that renderText() made for this scene are given back.
    engine_.removeFrameHandler(handler_);
    for (engine::TextureId id : texts_) engine_.renderer().releaseTexture(id);
}

engine::TextureInfo EngineCheckScene::picture(const std::string& pathOrFile) {
    std::error_code error;
    // An existing file wins over a resource path of the same spelling. The error_code form does
    // not throw: a path that cannot be examined counts as no file and falls through to the
    // resources.
    if (std::filesystem::is_regular_file(pathOrFile, error)) return engine_.renderer().loadTexture(pathOrFile);
    return engine_.resources().texture(pathOrFile);
}

// Makes one node with the back picture and a child, turned half round, with the face. Turning the
// parent by 180 about y brings the child's total to 360, which points the face at the camera.
// buildWorld() finds the child by the "-face" suffix, so the two must agree on it.
Node& EngineCheckScene::card(Node& parent, const std::string& name, Vec3 at) {
    Node& node = parent.createChild(name);
    node.localPosition = at;
    auto& back = node.addSprite();
    back.setTexture(back_);
    back.size = {kCardWidth, kCardHeight};
    Node& face = node.createChild(name + "-face");
    face.localEuler.y = 180;  // back to back with the back picture
    auto& front = face.addSprite();
    front.setTexture(face_);
    front.size = {kCardWidth, kCardHeight};
    return node;
}

void EngineCheckScene::buildWorld() {
    auto& camera = engine_.camera();
    camera.position = {0, 0, -10};
    // The 10 is the distance from the camera to the cards' plane at z = 0; it must change together
    // with the camera's z above.
    camera.fieldOfView = fieldOfView(camera.aspect(), 10);

    // The table cloth, behind everything.
    Node& cloth = engine_.world().createChild("cloth");
    // Larger z is farther from this camera, so the cloth lies half a unit behind the cards.
    cloth.localPosition = {0, 0, 0.5f};
    auto& clothSprite = cloth.addSprite();
    clothSprite.size = {40, 60};
    clothSprite.color = {0.13f, 0.33f, 0.22f, 1};
    clothSprite.sortingOrder = -100;

    // Face-up cards fanned about z, with tints and one half transparent.
    const float fan[] = {-30, -12, 0, 12, 30};
    const Color tints[] = {{1, 1, 1, 1}, {1, 0.55f, 0.55f, 1}, {0.6f, 1, 0.6f, 0.55f}, {1, 1, 1, 1}, {0.6f, 0.7f, 1, 1}};
    for (int i = 0; i < 5; ++i) {
        // Centres run from -5.6 to 5.6 in steps of 2.8. The outer cards, tilted by 30 degrees,
        // reach about 1.8 further, to 7.4, which still fits the 7.7 units visible on each side of
        // a narrow screen.
        Node& c = card(engine_.world(), "fan" + std::to_string(i), {-5.6f + 2.8f * i, 2.4f, 0});
        c.localEuler = {0, 180, fan[i]};  // face up: turned half a turn about y
        c.find(c.name() + "-face")->sprite()->color = tints[i];
        c.find(c.name() + "-face")->sprite()->sortingOrder = i;
    }
    // A card turning over about y: the back narrows, then the face widens.
    const float turn[] = {0, 50, 85, 120, 180};
    for (int i = 0; i < 5; ++i) {
        Node& c = card(engine_.world(), "turn" + std::to_string(i), {-5.6f + 2.8f * i, -2.2f, 0});
        // At 0, 50 and 85 degrees the back is still towards the camera; at 85 it is a sliver of
        // about 2.2 * cos(85) = 0.19 units, perspective aside. 120 and 180 are past the quarter
        // turn and show the face.
        c.localEuler.y = turn[i];
    }
    // Tipped about x, and a card lying behind another (drawn by sorting order).
    card(engine_.world(), "tipped", {-3.0f, -5.7f, 0}).localEuler = {55, 0, 0};
    Node& under = card(engine_.world(), "under", {1.6f, -5.7f, 0});
    under.localEuler = {0, 180, -8};
    Node& over = card(engine_.world(), "over", {2.8f, -6.1f, 0});
    over.localEuler = {0, 180, 8};
    // Both cards lie at z = 0 and their centres are only 1.2 apart, so depth cannot decide which
    // is on top; the orders 6 and 3 do.
    over.find("over-face")->sprite()->sortingOrder = 6;
    under.find("under-face")->sprite()->sortingOrder = 3;

    // Hidden until the first touch. Order 100 is above every card's, so the dot is not lost under
    // one.
    marker_ = &engine_.world().createChild("touch-marker");
    auto& dot = marker_->addSprite();
    dot.size = {0.5f, 0.5f};
    dot.color = {1, 0.1f, 0.1f, 1};
    dot.sortingOrder = 100;
    marker_->setActive(false);
}

void EngineCheckScene::buildUi() {
    Node& root = engine_.uiRoot().createChild("engine-check");
    root.addCanvas().sortingOrder = 10;
    root.addRect();
    // Screen pixels per canvas unit. Text is rendered in pixels but laid out in canvas units, so
    // the size is multiplied by this before rendering and the result divided by it after: at scale
    // 2, a size of 60 is rendered at 120 pixels.
    const float scale = static_cast<float>(engine_.screenWidth()) / engine::Canvas::kReferenceWidth;

    // One line in each script, rendered straight through the renderer so that
    // all four faces appear on one screen (labels follow the current language).
    struct Line {
        engine::Script script;
        const char* text;
    } lines[] = {
        {engine::Script::Japanese, "こいこい 花札 三光 猪鹿蝶"},
        {engine::Script::SimplifiedChinese, "花见酒 月见酒 赤短 青短"},
        {engine::Script::TraditionalChinese, "花見酒 月見酒 赤短 青短"},
        {engine::Script::Latin, "Koi-Koi: Flower viewing, Moon viewing"},
    };
    float y = 1000;
    for (const Line& line : lines) {
        engine::FontRequest font;
        font.script = line.script;
        font.pixelSize = static_cast<int>(std::lround(60 * scale));
        const engine::TextureInfo text = engine_.renderer().renderText(line.text, font);
        // An id of 0 means there is no texture to release; the line's node is still made.
        if (text.id) texts_.push_back(text.id);
        Node& node = root.createChild("text-" + std::to_string(static_cast<int>(line.script)));
        auto& rect = node.addRect();
        // Anchor and pivot both sit at the left edge, so every line starts 60 units in, however
        // wide its text turns out.
        rect.setAnchors({0, 0.5f}, {0, 0.5f});
        rect.pivot = {0, 0.5f};
        rect.sizeDelta = {text.width / scale, text.height / scale};
        rect.setAnchoredPosition({60, y});
        auto& image = node.addImage();
        image.setTexture(text);
        image.color = {1, 0.93f, 0.7f, 1};
        image.raycastTarget = false;
        y -= 100;
    }

    // A label in the current language, sized to its text, on a plate.
    Node& plate = box(root, "label-plate", {0, 560}, {1100, 120}, {0, 0, 0, 0.45f});
    Node& current = label(plate, "current-label", "ラベル Label 花見酒", 56, {1, 1, 1, 1});
    current.label()->outline = 3;

    // A scroll view of ten rows with a scroll bar.
    Node& view = box(root, "scroll", {-40, -700}, {1000, 330}, {0.1f, 0.1f, 0.1f, 0.7f});
    Node& content = view.createChild("scroll-content");
    auto& contentRect = content.addRect();
    // The content hangs from the view's top edge and is as wide as the view. Its ten rows of 80
    // make 800 units against 330 visible, which leaves 470 to scroll.
    contentRect.setAnchors({0, 1}, {1, 1});
    contentRect.pivot = {0.5f, 1};
    contentRect.sizeDelta = {0, 10 * 80};
    contentRect.setAnchoredPosition({0, 0});
    for (int i = 0; i < 10; ++i) {
        // y is the row's centre below the content's top: -40 for the first, -760 for the last. A
        // height of 72 in a pitch of 80 leaves gaps of 8.
        Node& row = box(content, "row" + std::to_string(i), {0, -40.0f - 80.0f * i}, {960, 72},
                        i % 2 ? Color{0.25f, 0.3f, 0.45f, 1} : Color{0.3f, 0.45f, 0.3f, 1});
        row.rect()->setAnchors({0.5f, 1}, {0.5f, 1});
        label(row, "row-label" + std::to_string(i), "Row " + std::to_string(i + 1), 40, {1, 1, 1, 1});
    }
    auto& scroll = view.addScroll();
    scroll.content = &content;
    Node& track = box(root, "scroll-track", {490, -700}, {24, 330}, {0.2f, 0.2f, 0.2f, 1});
    Node& handle = box(track, "scroll-handle", {0, 0}, {0, 0}, {0.85f, 0.85f, 0.85f, 1});
    scroll.scrollBarHandle = &handle;

    // A button that counts taps.
    Node& button = box(root, "tap-button", {-200, -985}, {460, 150}, {0.75f, 0.2f, 0.15f, 1});
    label(button, "tap-button-label", "Tap", 64, {1, 1, 1, 1});
    // The listener uses counter_, which is assigned only further down; that works because it is
    // read when a tap arrives, not here.
    button.addButton().addListener([this] {
        ++taps_;
        counter_->label()->setText("Taps: " + std::to_string(taps_));
        base::logInfo("button tapped (", taps_, ")");
    });
    Node& counterBox = box(root, "counter", {300, -985}, {420, 150}, {0, 0, 0, 0.4f});
    counter_ = &label(counterBox, "counter-label", "Taps: 0", 56, {1, 1, 1, 1});
}

void EngineCheckScene::onFrame() {
    const auto& input = engine_.input();
    // Asking to quit does not end the function, so a touch in the same frame is still logged and
    // marked.
    if (input.backPressed()) {
        base::logInfo("back key: quitting");
        engine_.requestQuit();
    }
    const auto& touch = input.touch();
    if (!touch) return;
    const char* phase = nullptr;
    switch (touch->phase) {
        case engine::TouchPhase::Began: phase = "Began"; break;
        case engine::TouchPhase::Moved: phase = "Moved"; break;
        case engine::TouchPhase::Ended: phase = "Ended"; break;
        case engine::TouchPhase::Cancelled: phase = "Cancelled"; break;
        // A finger held still is neither logged nor marked again, which keeps the log to actual
        // changes.
        case engine::TouchPhase::Stationary: return;
    }
    base::logDebug("touch ", phase, " at (", std::lround(touch->position.x), ", ", std::lround(touch->position.y), ")");
    marker_->setActive(true);
    marker_->localPosition = engine_.camera().screenToWorld(touch->position);
    // The converted point's z is replaced by one just in front of the cards' plane, on the
    // camera's side.
    marker_->localPosition.z = -0.01f;
}

}  // namespace koikoi::app
