#include "app/App.h"

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <optional>
#include <random>
#include <string>
#include <vector>

#include "app/AssetFolder.h"
#include "app/Backends.h"
#include "app/FrameLoop.h"
#include "app/FrameTimes.h"
#include "app/PreferenceFolder.h"
#include "app/RootScreen.h"
#include "app/Simulate.h"
#include "app/StopSignals.h"
#include "base/Log.h"
#include "base/Random.h"
#include "engine/Engine.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/HeapReturn.h"
#include "screens/LocalizationManager.h"
#include "storage/MatchKeeper.h"
#include "storage/MemoryPrefs.h"
#include "storage/PrefsFile.h"
#include "storage/StoreLock.h"

namespace koikoi::app {
namespace {

using SteadyClock = std::chrono::steady_clock;

double millisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// The engine as the frame loop sees it; logs (debug) when the first frame is
// drawn and, at the end, what a frame cost on average and, after the first
// second, the dearest frame and the longest wait between the starts of two
// frames (what a player sees as a stall); records each frame's cost when
// asked to (FrameTimes.h).
class EngineHost : public FrameHost {
public:
    EngineHost(engine::Engine& engine, SteadyClock::time_point launched) : engine_(engine), launched_(launched) {}
    ~EngineHost() override {
        const long long frames = engine_.framesDrawn() + engine_.framesSkipped();
        if (frames > 0)
            base::logDebug(engine_.framesDrawn(), " frames drawn, ", engine_.framesSkipped(),
                     " unchanged ones skipped, ", workMs_ / static_cast<double>(frames),
                     " ms of update and drawing a frame on average");
        if (framesBegun_ > kStartFrames + 1)
            base::logDebug("the dearest frame took ", std::max(dearestMs_, frameMs_),
                     " ms of update and drawing; the longest gap between the starts of two frames was ",
                     longestGapMs_, " ms");
    }
    void update(double dt) override {
        const auto start = SteadyClock::now();
        // The first second builds and loads the screen; the launch time covers it.
        if (framesBegun_++ > kStartFrames) {
            longestGapMs_ = std::max(longestGapMs_, std::chrono::duration<double, std::milli>(start - frameStart_).count());
            dearestMs_ = std::max(dearestMs_, frameMs_);
        }
        frameStart_ = start;
        engine_.update(dt);
        frameMs_ = millisecondsSince(start);
        workMs_ += frameMs_;
    }
    double quietFor() const override { return engine_.quietFor(); }
    void render() override {
        const auto start = SteadyClock::now();
        const bool drawn = engine_.render();
        const double ms = millisecondsSince(start);
        frameMs_ += ms;
        workMs_ += ms;
        times_.record(engine_.clock().time(), frameMs_, drawn);
        if (drawn && !firstDrawn_) {
            firstDrawn_ = true;
            base::logDebug("first frame drawn ", millisecondsSince(launched_), " ms after launch");
        }
    }
    void redrawNext() override { engine_.redrawNextFrame(); }
    bool quitRequested() const override { return engine_.quitRequested(); }
    int targetFrameRate() const override { return engine_.clock().targetFrameRate(); }

private:
    engine::Engine& engine_;
    SteadyClock::time_point launched_;
    bool firstDrawn_ = false;
    double workMs_ = 0;
    static constexpr long long kStartFrames = 60;
    long long framesBegun_ = 0;
    SteadyClock::time_point frameStart_{};
    double frameMs_ = 0;       // update and drawing of the frame under way
    double dearestMs_ = 0;     // of the frames before it
    double longestGapMs_ = 0;  // between the starts of two frames
    FrameTimes times_;
};

std::uint64_t chooseSeed(const AppOptions& options) {
    if (options.seed) return *options.seed;
    std::random_device device;
    const std::uint64_t seed = (static_cast<std::uint64_t>(device()) << 32) ^ device();
    base::logDebug("random seed ", seed, " (repeat this run with --seed ", seed, ")");
    return seed;
}

}  // namespace

int runApp(int argc, char** argv, const BuildInfo& build) {
    const auto launched = SteadyClock::now();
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
    if (options.version) {
        std::printf("%s\n", versionLine(build).c_str());
        return 0;
    }
    // A folder named on the command line is a mistake in the command, not a
    // damaged preference file: it is refused and left where it is.
    if (std::error_code ec;
        !options.prefsFile.empty() && std::filesystem::is_directory(options.prefsFile, ec)) {
        std::fprintf(stderr, "koikoi: --prefs needs a file name, and %s is a folder\n",
                     options.prefsFile.c_str());
        return 2;
    }
    // Nor is a file that holds no preference line at all (notes, a
    // document): it is not the game's to move aside or write over.
    if (!options.prefsFile.empty() && storage::PrefsFile::isForeignFile(options.prefsFile)) {
        std::fprintf(stderr,
                     "koikoi: --prefs names %s, which is not a preference file; it is left as it is\n",
                     options.prefsFile.c_str());
        return 2;
    }

    if (options.simulate > 0) return runSimulation(options, chooseSeed(options));

    const AssetFolderSearch assets = findGameAssets(argv[0]);
    if (!assets.found()) {
        std::fprintf(stderr, "koikoi: %s\n", assetsNotFoundMessage(assets).c_str());
        return 1;
    }
    base::logDebug("assets from ", assets.folder.string());

    installStopSignals();  // before SDL starts, so that SDL leaves them to us
    engine::setUpHeap();  // before SDL starts a thread
    Backends backends = makeBackends(options, assets.folder.string());
    if (!backends.renderer) return 1;  // the renderer said why

    // A player's store, or one in memory for a run that is not a player
    // playing (Options.h): that one holds no saved match and writes no file.
    // One game at a time writes a player's store; a second copy only reads it.
    std::unique_ptr<storage::Prefs> store;
    std::optional<storage::StoreLock> lock;
    std::string savePath;
    bool readOnly = false;
    if (options.memoryStore()) {
        store = std::make_unique<storage::MemoryPrefs>();
    } else {
        const std::string prefsPath = preferenceFile(options, *backends.platform);
        lock.emplace(prefsPath, engine::browser::storeHeldByAnotherTab());
        readOnly = !lock->owned();
        if (options.prefsFile.empty() && !readOnly)
            movePreferencesOfTheOldFolder(backends.platform->preferencePath());
        auto file = std::make_unique<storage::PrefsFile>(
            prefsPath, readOnly ? storage::PrefsFile::Access::readOnly : storage::PrefsFile::Access::owner);
        file->setOnSaved(engine::browser::persistStorage);
        savePath = storage::matchSavePath(file->path());
        store = std::move(file);
    }
    storage::Prefs& prefs = *store;
    applySets(options, prefs);
    // The match left unfinished last time (a damaged save is set aside here,
    // and rounds it kept unbooked are booked).
    storage::MatchKeeper keeper(prefs, savePath, readOnly);
    keeper.setOnSaved(engine::browser::persistStorage);
    if (options.resume && !keeper.saved()) {
        std::fputs(options.memoryStore() ? "no saved match (this run keeps its preferences in memory: "
                                           "name the file with --prefs)\n"
                                         : "no saved match\n",
                   stderr);
        return 2;
    }
    base::Random random(chooseSeed(options));

    int status = 0;
    {
        engine::EngineConfig config;
        config.assetRoot = assets.folder.string();
        engine::Engine engine(*backends.renderer, *backends.audio, *backends.platform, config);
        std::string error;
        std::unique_ptr<RootScreen> screen = makeRootScreen(engine, prefs, keeper, random, options, error);
        if (!screen) {
            std::fprintf(stderr, "koikoi: %s\n", error.c_str());
            return 2;
        }
        // The page speaks the game's language in what it draws itself.
        auto& text = engine.service<screens::LocalizationManager>();
        engine::browser::setPageLanguage(text.language());
        const screens::LanguageSubscription pageLanguage =
            text.onLanguageChanged([&text] { engine::browser::setPageLanguage(text.language()); });
        EngineHost host(engine, launched);
        status = runFrameLoop(host, *backends.renderer, *backends.platform, options);
        screen.reset();  // screens go before the engine they use
    }
    if (!prefs.flush() && !readOnly) status = status ? status : 1;
    return status;
}

}  // namespace koikoi::app
