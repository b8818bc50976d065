#pragma once
// Turns the command line into the SDL backends and the preference file the
// engine runs on.
#include <memory>
#include <string>

#include "app/Options.h"
#include "engine/sdl/SdlAudio.h"
#include "engine/sdl/SdlPlatform.h"
#include "engine/sdl/SdlRenderer.h"
#include "storage/Prefs.h"

namespace koikoi::app {

// Off-screen runs render at the reference layout size unless told otherwise.
constexpr int kOffscreenWidth = 1242;
constexpr int kOffscreenHeight = 2208;

struct Backends {
    std::unique_ptr<engine::SdlRenderer> renderer;
    std::unique_ptr<engine::SdlAudio> audio;
    std::unique_ptr<engine::SdlPlatform> platform;
};

// Nothing at all (logged) when no window or surface could be made.
// The window's icon comes from assetFolder.
Backends makeBackends(const AppOptions& options, const std::string& assetFolder);

// --prefs FILE, or "prefs.txt" in the platform's per-user folder.
std::string preferenceFile(const AppOptions& options, const engine::Platform& platform);

// Writes every --set KEY=VALUE into the store, in order, and logs each.
void applySets(const AppOptions& options, storage::Prefs& prefs);

}  // namespace koikoi::app
