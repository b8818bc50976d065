/*
 * Runs a yes/no dialog by switching its parts on and off around a 0.2 s fade and scale. init fits
 * the texts and ends in a close; after that Show and ClosePanel drive the same parts in opposite
 * directions. Each sets isShow at once and holds isAnimation until a delayed call, AnimationFinish
 * or EnableObject, clears it. Show cancels the pending EnableObject and ClosePanel the pending
 * AnimationFinish, so a call left from one motion doesn't cut into the other.
 */
#include "screens/ModalPanel.h"

#include <string>

#include "engine/Engine.h"
#include "engine/Node.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Label.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Toggle.h"
#include "engine/ui/UiSystem.h"

#include "screens/Motion.h"
#include "screens/ScreenHost.h"
#include "screens/ScreenPictures.h"
#include "screens/UiBuild.h"

namespace koikoi::screens {

namespace {
constexpr float kAnimSeconds = 0.2f;
constexpr float kClosedScale = 0.9f;
constexpr float kQuestionFontSize = 58;
constexpr float kQuestionMinFontSize = 40;  // the least a question is set at to fit its box
// The share of a button's width inside its rim that a caption may fill.
constexpr float kCaptionRoom = 0.82f;
}  // namespace

DialogParts buildDialog(engine::Node& parent, const char* name, const DialogTexts& texts) {
    DialogParts parts;
    parts.root = &addRectNode(parent, name, at({0.5f, 0.5f}, {0, 40}, {1000, 640}));
    // Show and ClosePanel switch touches on and off through this group, so the root needs it
    // before either runs.
    parts.root->addGroup();
    parts.backImage = &addPicture(*parts.root, "backImage", stretch(), looks::kDialog);
    parts.question =
        &addText(*parts.root, "question", at({0.5f, 1}, {0, -70}, {860, 300}, {0.5f, 1}),
                 texts.question, kQuestionFontSize, kWhite);
    parts.question->weight = engine::FontWeight::Bold;
    parts.yesButton = &addButton(*parts.root, "yesButton", at({0.5f, 0}, {-230, 120}, {380, 150}),
                                 looks::kButtonRed, texts.yes, 56);
    parts.noButton = &addButton(*parts.root, "noButton", at({0.5f, 0}, {230, 120}, {380, 150}),
                                looks::kButtonBlue, texts.no, 56);
    parts.root->setActive(false);
    return parts;
}

ModalPanel::ModalPanel(engine::Engine& engine, const DialogParts& parts)
    : engine_(engine), parts_(parts) {}

// Both delayed calls capture this and must not outlive the panel.
ModalPanel::~ModalPanel() {
    motion::cancel(engine_, this, "AnimationFinish");
    motion::cancel(engine_, this, "EnableObject");
}

// The question has no switch here: it is a child of the root and disappears with it.
void ModalPanel::setPartsActive(bool active) {
    parts_.root->setActive(active);
    parts_.backImage->node().setActive(active);
    parts_.yesButton->node().setActive(active);
    parts_.noButton->node().setActive(active);
}

void ModalPanel::setButtonsInteractive(bool interactive) {
    parts_.yesButton->interactable = interactive;
    parts_.noButton->interactable = interactive;
}

// Each button fades through its node's group rather than its picture's colour, so what the button
// holds fades along with it.
void ModalPanel::fadeAll(float alpha) {
    motion::fade(engine_, *parts_.backImage, alpha, kAnimSeconds);
    motion::fade(engine_, *parts_.yesButton->node().group(), alpha, kAnimSeconds);
    motion::fade(engine_, *parts_.noButton->node().group(), alpha, kAnimSeconds);
    motion::fade(engine_, *parts_.question, alpha, kAnimSeconds);
    if (extraGroup) motion::fade(engine_, *extraGroup, alpha, kAnimSeconds);
}

void ModalPanel::setQuestion(std::string text) {
    // A question of two sentences too long for one line breaks between them
    // rather than wherever the width runs out.
    engine::Label& question = *parts_.question;
    question.setText(text);
    const std::size_t sentence = text.find("? ");
    // The index is that of the question mark: in "Stop? Sure?" it is 4, and replacing two
    // characters there gives "Stop?" and "Sure?" on separate lines. A text that already has a line
    // break keeps its own layout.
    if (sentence != std::string::npos && text.find('\n') == std::string::npos) {
        const engine::TextFit fit = question.fit;
        // The changed fit serves the measurement only; the label's own setting is restored before
        // anything else uses it.
        question.fit = engine::TextFit::Both;
        const bool wraps = engine_.ui().preferredSize(question).x > question.node().rect()->sizeDelta.x;
        question.fit = fit;
        if (wraps) question.setText(text.replace(sentence, 2, "?\n"));
    }
    // A question longer than its box is set smaller until it fits.
    question.fontSize = kQuestionFontSize;
    // Goes 58, 56, 54 and so on, and stops at 40 even if the text is still too tall. Starting from
    // 58 on every call gives a short question its full size back after a long one.
    while (question.fontSize > kQuestionMinFontSize &&
           engine_.ui().preferredSize(question).y > question.node().rect()->sizeDelta.y)
        question.fontSize -= 2;
}

void ModalPanel::init() {
    engine::UiSystem& ui = engine_.ui();
    // The captions stay inside their buttons' rims.
    for (engine::Button* button : {parts_.yesButton, parts_.noButton})
        if (engine::Label* caption = buttonCaption(*button))
            shrinkToFit(ui, *caption, button->node().rect()->sizeDelta.x * kCaptionRoom);
    setQuestion(std::string(parts_.question->text()));
    setPartsActive(true);
    parts_.question->node().setActive(true);
    // Leaves isShow false and isAnimation true, so the parts just switched on go off again through
    // EnableObject 0.2 s later.
    ClosePanel();
    // The start step follows before the first frame: nothing flashes.
    start();
}

void ModalPanel::start() {
    // Transparent, keeping each part's own tint.
    parts_.backImage->color.a = 0;
    parts_.question->color.a = 0;
    parts_.yesButton->node().group()->alpha = 0;
    parts_.noButton->node().group()->alpha = 0;
    if (extraGroup) extraGroup->alpha = 0;
}

// The handler runs while the dialog still counts as visible, and the close comes after it; a
// handler that calls Show on this same panel is therefore closed again at once. Either handler may
// be empty, and the press then only closes and sounds.
void ModalPanel::SetEvent(std::function<void()> yesEvent, std::function<void()> noEvent) {
    parts_.yesButton->addListener([this, yesEvent = std::move(yesEvent)] {
        if (yesEvent) yesEvent();
        ClosePanel();
        soundBtn();
    });
    parts_.noButton->addListener([this, noEvent = std::move(noEvent)] {
        if (noEvent) noEvent();
        ClosePanel();
        soundBtn();
    });
}

void ModalPanel::Show() {
    // A close still finishing must not switch the reopened dialog off.
    motion::cancel(engine_, this, "EnableObject");
    setPartsActive(true);
    parts_.root->group()->blocksRaycasts = true;
    isShow = true;
    setButtonsInteractive(true);
    // Fades run from the current alpha, so the parts are cleared first; a reopening in the middle
    // of a close starts from transparent too.
    start();
    fadeAll(1);
    // With shownScale 0.8 the dialog grows from 0.72 to 0.8.
    const float closed = kClosedScale * shownScale;
    parts_.root->localScale = {closed, closed, 1};
    motion::scaleTo(engine_, *parts_.root, shownScale, kAnimSeconds);
    isAnimation = true;
    motion::after(engine_, this, "AnimationFinish", kAnimSeconds, [this] { AnimationFinish(); });
}

void ModalPanel::ClosePanel() {
    motion::cancel(engine_, this, "AnimationFinish");
    // A closing dialog no longer takes touches.
    parts_.root->group()->blocksRaycasts = false;
    fadeAll(0);
    motion::scaleTo(engine_, *parts_.root, kClosedScale * shownScale, kAnimSeconds);
    isShow = false;
    isAnimation = true;
    setButtonsInteractive(false);
    // A second close while one is running would otherwise leave two EnableObject calls waiting;
    // this way the 0.2 s simply start again.
    motion::cancel(engine_, this, "EnableObject");
    motion::after(engine_, this, "EnableObject", kAnimSeconds, [this] { EnableObject(); });
}

void ModalPanel::EnableObject() {
    setPartsActive(false);
    isAnimation = false;
}

void ModalPanel::soundBtn() {
    if (mainCamera) mainCamera->playSound("btn");
}

}  // namespace koikoi::screens
