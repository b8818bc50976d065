#pragma once
// The yes/no dialog of the whole app: the koi-koi question of the table, the
// quit dialog of the title menu and the reset dialog of the statistics. Its
// question and captions are part of its layout. It opens with a 0.2 s fade
// and a scale from 0.9 to 1 and closes the same way backwards; the owner
// fades its own dimming picture behind it.
//
// hidden → showing (0.2 s, IsAnimation) → shown → closing (0.2 s,
// IsAnimation, IsVisible already false) → hidden.
#include <functional>
#include <string_view>

#include "engine/NodeFwd.h"

namespace koikoi::engine {
class Engine;
}

namespace koikoi::screens {

class ScreenHost;

// The parts of a dialog's layout.
struct DialogParts {
    engine::Node* root = nullptr;
    engine::Image* backImage = nullptr;
    engine::Label* question = nullptr;
    engine::Button* yesButton = nullptr;
    engine::Button* noButton = nullptr;
};

struct DialogTexts {
    std::string_view question, yes, no;
};

// Builds a dialog under parent (centred, 1000 wide), hidden.
DialogParts buildDialog(engine::Node& parent, const char* name, const DialogTexts& texts);

class ModalPanel {
  public:
    ModalPanel(engine::Engine& engine, const DialogParts& parts);
    virtual ~ModalPanel();
    ModalPanel(const ModalPanel&) = delete;
    ModalPanel& operator=(const ModalPanel&) = delete;

    // Set by the owner before init(); plays the dialog's "btn" effect.
    ScreenHost* mainCamera = nullptr;
    // The root's scale while shown; a dialog too tall for its place shrinks.
    float shownScale = 1;

    // Switches the parts on and closes at once: hidden after 0.2 s, and
    // IsAnimation() true until then. Ends with the start step.
    void init();
    // Sets the question, broken between its two sentences where it is too long for one line.
    void setQuestion(std::string text);
    // The start step: everything transparent so the dialog never flashes.
    void start();
    // A press runs: the handler, ClosePanel(), soundBtn().
    void SetEvent(std::function<void()> yesEvent, std::function<void()> noEvent);
    void Show();
    void ClosePanel();
    void EnableObject();
    void AnimationFinish() { isAnimation = false; }
    bool IsVisible() const { return isShow; }
    bool IsAnimation() const { return isAnimation; }
    void soundBtn();

    const DialogParts& parts() const { return parts_; }

  protected:
    // RatePanel fades one more group with the dialog.
    engine::CanvasGroup* extraGroup = nullptr;

  private:
    void setPartsActive(bool active);
    void setButtonsInteractive(bool interactive);
    void fadeAll(float alpha);

    engine::Engine& engine_;
    DialogParts parts_;
    bool isShow = false;
    bool isAnimation = false;
};

// The rating prompt: a ModalPanel that also fades its art group.
class RatePanel : public ModalPanel {
  public:
    RatePanel(engine::Engine& engine, const DialogParts& parts, engine::CanvasGroup& group)
        : ModalPanel(engine, parts) {
        extraGroup = &group;
    }
};

}  // namespace koikoi::screens
