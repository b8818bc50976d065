#include "app/App.h"

#include <cstdio>
#include <random>
#include <string>
#include <vector>

#include "app/Backends.h"
#include "app/FrameLoop.h"
#include "app/RootScreen.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "storage/PrefsFile.h"

namespace koikoi::app {
namespace {

// The engine as the frame loop sees it.
class EngineHost : public FrameHost {
public:
    explicit EngineHost(engine::Engine& engine) : engine_(engine) {}
    void update(double dt) override { engine_.update(dt); }
    void render() override { engine_.render(); }
    bool quitRequested() const override { return engine_.quitRequested(); }
    int targetFrameRate() const override { return engine_.clock().targetFrameRate(); }

private:
    engine::Engine& engine_;
};

std::uint64_t chooseSeed(const AppOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    return (static_cast<std::uint64_t>(device()) << 32) ^ device();
}

}  // namespace

int runApp(int argc, char** argv) {
    const ParsedOptions parsed = parseOptions(std::vector<std::string>(argv + 1, argv + argc));
    if (!parsed.ok()) {
        std::fprintf(stderr, "koikoi: %s\n%s", parsed.error.c_str(), usage().c_str());
        return 2;
    }
    const AppOptions& options = parsed.options;
    if (options.help) {
        std::fputs(usage().c_str(), stdout);
        return 0;
    }

    Backends backends = makeBackends(options);
    if (!backends.renderer) return 1;  // the renderer said why

    PrefsFile prefs(preferenceFile(options, *backends.platform));
    applySets(options, prefs);
    Random random(chooseSeed(options));

    int status = 0;
    {
        engine::Engine engine(*backends.renderer, *backends.audio, *backends.platform);
        std::string error;
        std::unique_ptr<RootScreen> screen = makeRootScreen(engine, prefs, random, options, error);
        if (!screen) {
            std::fprintf(stderr, "koikoi: %s\n", error.c_str());
            return 2;
        }
        EngineHost host(engine);
        status = runFrameLoop(host, *backends.renderer, *backends.platform, options);
        screen.reset();  // screens go before the engine they use
    }
    if (!prefs.flush()) status = status ? status : 1;
    return status;
}

}  // namespace koikoi::app
