#pragma once
// Three small components of the table: the battery symbol, a renderer that
// receives shadows, and a node that draws above its siblings.
#include <array>
#include <string>

#include "engine/Node.h"

namespace koikoi::engine {
class Engine;
class Image;
}  // namespace koikoi::engine

namespace koikoi::screens {

class Battery {
  public:
    // Pictures from nearly empty (0) to full (4).
    std::array<std::string, 5> spriteLevel;

    // Finds the picture it sets on its own node.
    explicit Battery(engine::Node& node);
    // Shows spriteLevel[level]; a level outside 0 … 4 is clamped.
    void setLevel(int level);
    int level() const { return level_; }

    // The symbol's level for a charge in percent: 4 above 79, 3 above 59, 2
    // above 39, 1 above 19, else 0.
    static int levelFor(int percent);
    // The charge in percent the table shows: the platform's level (0 … 1)
    // times 100, truncated; 50 when the platform cannot tell (−1).
    static int percentFor(float platformLevel);

  private:
    engine::Image* image_ = nullptr;
    int level_ = -1;
};

// Our 2D renderer draws no shadows; the component keeps its place in the
// layouts so a receiving surface is marked, and records the request.
class ShadowPanel {
  public:
    explicit ShadowPanel(engine::Node& node) : node_(node) {}
    void start() { receiveShadows_ = true; }
    bool receivesShadows() const { return receiveShadows_; }

  private:
    engine::Node& node_;
    bool receiveShadows_ = false;
};

// Every time its node becomes enabled, moves it to the last place among its
// parent's children, so it draws above its siblings.
class BringToFront {
  public:
    BringToFront(engine::Engine& engine, engine::Node& node);
    // The enable step, also called by the frame handler when the node turns on.
    void onEnable();

  private:
    engine::Engine& engine_;
    engine::Node& node_;
    long long lastFrame_ = -2;
};

}  // namespace koikoi::screens
