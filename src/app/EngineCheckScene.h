#pragma once
// A screen that exercises the engine end to end, for the golden screenshot
// and the window check (`koikoi --screen engine`): card sprites turned about
// z and tinted, cards turned about y and x under the perspective camera (the
// back shown until a quarter turn, the face past it), text in Japanese,
// Simplified and Traditional Chinese and English, a label in the current
// language, a scroll view with a scroll bar and a button that counts taps.
// Every touch is logged ("touch Began at (x, y)") and marked on the table;
// the back key quits.
#include <string>
#include <vector>

#include "app/RootScreen.h"
#include "engine/Backend.h"
#include "engine/FrameHandlers.h"
#include "engine/Math.h"

namespace koikoi::engine {
class Engine;
class Node;
}  // namespace koikoi::engine

namespace koikoi::app {

struct EngineCheckPictures {
    std::string face = "pictures/card/11";  // resource paths, or picture files
    std::string back = "pictures/card/back";
};

class EngineCheckScene : public RootScreen {
public:
    explicit EngineCheckScene(engine::Engine& engine, EngineCheckPictures pictures = {});
    ~EngineCheckScene() override;

    int taps() const { return taps_; }

private:
    void buildWorld();
    void buildUi();
    engine::Node& card(engine::Node& parent, const std::string& name, engine::Vec3 at);
    engine::TextureInfo picture(const std::string& pathOrFile);
    void onFrame();

    engine::Engine& engine_;
    EngineCheckPictures pictures_;
    engine::TextureInfo face_, back_;
    std::vector<engine::TextureId> texts_;  // rendered text we hold
    engine::Node* marker_ = nullptr;
    engine::Node* counter_ = nullptr;
    int taps_ = 0;
    engine::FrameHandlerId handler_{};
};

}  // namespace koikoi::app
