#pragma once
// A headless SDL renderer whose only use in a test is to measure texts with
// the real fonts (hand it to a fake backend as its text measure).
#include <memory>

#include "engine/sdl/SdlRenderer.h"

namespace koikoi::test {

inline std::unique_ptr<engine::SdlRenderer> realFonts() {
    engine::RendererOptions options;
    options.headless = true;
    options.width = 540;
    options.height = 960;
    return engine::SdlRenderer::create(options);
}

}  // namespace koikoi::test
