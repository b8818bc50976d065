// Every resource the game asks for is among the built assets: the pictures of
// the catalogue and of the one-picture templates, the sounds, the four text
// files, looked up the way the engine looks them up; and a run of the binary
// over every screen and one whole match never logs a missing resource.
#include <gtest/gtest.h>

#include <sys/wait.h>

#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>

#include "art/Pictures.h"
#include "engine/Resources.h"
#include "support/fake_backend.h"
#include "support/file_text.h"
#include "support/temp_dir.h"

namespace koikoi {
namespace {

TEST(ResourcesFound, EveryPictureSoundAndTextResolvesUnderTheAssetFolder) {
    test::FakeBackend backend;
    engine::Resources resources(backend.renderer, backend.audio, KOIKOI_ASSET_DIR);

    for (const art::Picture& p : art::catalogue())
        EXPECT_TRUE(resources.resolve(art::resource(p.name), {".png"})) << p.name;
    for (int code = 0x11; code <= 0xC4; ++code) {
        if (art::cardFaceName(code).empty()) continue;
        EXPECT_TRUE(resources.resolve(art::cardFaceResource(code), {".png"})) << std::hex << code;
    }
    // Every one-picture template names a picture that the generator draws.
    for (const char* prefab : {"Prefabs/Anim/win1", "Prefabs/koikoi", "Prefabs/light_07", "Prefabs/gainBack",
                               "Prefabs/ImageSplit", "Prefabs/ImageRule", "Prefabs/ImageArrow"}) {
        const std::string_view name = art::prefabPicture(prefab);
        ASSERT_FALSE(name.empty()) << prefab;
        EXPECT_TRUE(resources.resolve(art::resource(name), {".png"})) << prefab << " -> " << name;
    }

    for (const char* sound : {"bgm_first", "bgm_game", "btn", "send", "match", "mismatch", "score", "koikoi",
                              "win", "lose"})
        EXPECT_TRUE(resources.resolve(std::string("sound/") + sound, {".wav", ".ogg", ""})) << sound;

    for (const char* text : {"Japanese", "English", "ChineseSimplified", "ChineseTraditional"}) {
        const auto loaded = resources.text(text);
        ASSERT_TRUE(loaded) << text;
        EXPECT_GT(loaded->size(), 100u) << text;
    }
}

using test::slurp;

// The lines of a log that report a missing resource.
std::string missingLines(const std::string& log) {
    std::istringstream in(log);
    std::string line, found;
    while (std::getline(in, line))
        if (line.find("missing") != std::string::npos) found += line + "\n";
    return found;
}

TEST(ResourcesFound, NoScreenNorAWholeMatchLogsAMissingResource) {
    test::TempDir dir;
    struct Run {
        const char* args;
    } runs[] = {
        {"--screen title --language ja --screenshot SHOT --at 3"},
        {"--screen title --language en --screenshot SHOT --at 3"},
        {"--screen title --language zh-CN --screenshot SHOT --at 3"},
        {"--screen title --language zh-TW --screenshot SHOT --at 3"},
        {"--screen rules --screenshot SHOT --at 2"},
        {"--screen records --screenshot SHOT --at 2"},
        {"--screen settings --screenshot SHOT --at 2"},
        // One whole match played by the autoplayer, round ends and result included.
        {"--screen table --autoplay --fast --log EVENTS"},
    };
    for (const Run& r : runs) {
        std::string args = r.args;
        if (auto at = args.find("SHOT"); at != std::string::npos) args.replace(at, 4, dir.file("shot.png"));
        if (auto at = args.find("EVENTS"); at != std::string::npos) args.replace(at, 6, dir.file("events.txt"));
        const std::string err = dir.file("stderr.txt");
        const std::string command = std::string("SDL_AUDIODRIVER=dummy ") + KOIKOI_BINARY +
                                    " --headless --seed 7 --prefs " + dir.file("prefs.txt") + " " + args + " 2>" +
                                    err + " >/dev/null </dev/null";
        const int raw = std::system(command.c_str());
        const std::string log = slurp(err);
        EXPECT_TRUE(WIFEXITED(raw) && WEXITSTATUS(raw) == 0) << r.args << "\n" << log;
        EXPECT_EQ(missingLines(log), "") << r.args;
    }
    // The match really ran to its end, so its every picture and sound was asked for.
    EXPECT_NE(slurp(dir.file("events.txt")).find("\"match_end\""), std::string::npos);
}

}  // namespace
}  // namespace koikoi
