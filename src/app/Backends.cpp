#include "app/Backends.h"

#include "art/Pictures.h"
#include "base/Log.h"

namespace koikoi::app {

Backends makeBackends(const AppOptions& options, const std::string& assetFolder) {
    Backends b;
    engine::RendererOptions render;
    render.headless = options.offscreen();
    render.width = options.width > 0 ? options.width : (render.headless ? kOffscreenWidth : 0);
    render.height = options.height > 0 ? options.height : (render.headless ? kOffscreenHeight : 0);
    render.vsync = !options.fast;
    render.pixelsPerPoint = options.pixelRatio;
    render.iconFile = art::path("ui/appIcon", assetFolder);
    // Font subsets shipped with the assets (the browser's only fonts); the
    // desktop build ships none and finds the system's Noto CJK.
    render.fonts.bundled = assetFolder + "/fonts";
    b.renderer = engine::SdlRenderer::create(render);
    // Without a window the run ends here: its error stays the last line, and
    // no sound device is opened for nothing.
    if (!b.renderer) return b;

    // Runs on virtual time are tests and screenshots: no sound device for them.
    b.audio = std::make_unique<engine::SdlAudio>(!options.virtualTime());

    engine::PlatformOptions platform;
    platform.windowed = !render.headless;
    platform.language = options.language;
    platform.virtualClock = options.virtualTime();
    b.platform = std::make_unique<engine::SdlPlatform>(platform);
    return b;
}

std::string preferenceFile(const AppOptions& options, const engine::Platform& platform) {
    if (!options.prefsFile.empty()) return options.prefsFile;
    return platform.preferencePath() + "prefs.txt";
}

void applySets(const AppOptions& options, storage::Prefs& prefs) {
    for (const auto& [key, value] : options.sets) {
        prefs.setText(key, value);
        base::logInfo("preference ", key, " = ", value, " (from --set)");
    }
}

}  // namespace koikoi::app
