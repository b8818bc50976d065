#pragma once
// What the statistics, rules and settings screens share: a canvas with a
// title bar and a back button, a scrolling page on a dark plate, and the
// way back to the title menu. Each of them is built from a template
// ("Prefabs/RecordCanvas", …) whose nodes the controller finds by name.
#include <memory>
#include <string_view>

#include "engine/NodeFwd.h"
#include "screens/ScreenHost.h"

namespace koikoi::engine {
class ScrollView;
}

namespace koikoi::screens {

class MainCamera;
class LocalizationManager;

// Builds the shared part of a list screen's canvas: "imageOtherFrame" (the
// cloth behind everything), "imageTitle" with "textTitle" and "btnBack",
// "imageTableContent", "imageTableBottom", "imageSafeTop", and the scroll
// view "scrollView" with its page "scrollContent" and bar "rectScrollBar".
std::unique_ptr<engine::Node> buildListCanvas(std::string_view name, std::string_view title);

class ListScreen : public Screen {
  public:
    ListScreen(MainCamera& mainCamera, engine::Node& canvasNode);
    ~ListScreen() override;

    // The start step: builds the page (once per run).
    virtual void start() = 0;

    engine::Node& canvasNode() override { return *canvas; }
    void onBackKey() override { Back(); }

    void FadeScene();
    void changeScene();
    void Back() { FadeScene(); }
    // The back button: the effect, the button off until shown again, the fade.
    void onBack();

    engine::Node* canvas = nullptr;
    engine::Button* btnBack = nullptr;
    engine::Image* imageTitle = nullptr;
    engine::Image* imageTableContent = nullptr;
    engine::Image* imageTableBottom = nullptr;
    engine::Image* imageSafeTop = nullptr;
    engine::Image* imageOtherFrame = nullptr;
    engine::Label* textTitle = nullptr;
    engine::Node* scrollView = nullptr;
    engine::Node* scrollContent = nullptr;
    engine::Node* rectScrollBar = nullptr;
    engine::ScrollView* scrollRect = nullptr;

  protected:
    // The start-step layout: the plate from 91 above the bottom to 340 below
    // the top, the scroll view inset from it (its top edge `scrollTop` below
    // the screen's top), the safe-area strip.
    void layoutPage(float scrollTop);
    // Sets the page height in reference units.
    void setPageHeight(float height);
    // The page's width in reference units.
    float pageWidth() const;
    // Scrolls to the top and lets the back button work again.
    void showFromTop();

    MainCamera& mainCamera_;
};

}  // namespace koikoi::screens
