// Every sound the game asks for by name resolves through the engine's
// resources and plays on the SDL mixer (dummy driver under ctest), at the
// game's volumes.
#include <SDL_mixer.h>
#include <gtest/gtest.h>

#include "../support/fake_backend.h"
#include "engine/Resources.h"
#include "engine/sdl/MixerVolumes.h"
#include "engine/sdl/SdlAudio.h"

namespace koikoi::engine {
namespace {

TEST(SoundPlayback, EveryNamedSoundLoadsAndPlaysOnTheMixer) {
    SdlAudio audio(true);
    if (!audio.available()) GTEST_SKIP() << "no audio device, not even the dummy driver";
    // The mixer runs at the game's volumes, which leave effects over music
    // headroom: every channel is an effect's, the music is streamed.
    EXPECT_EQ(Mix_Volume(0, -1), kEffectVolume);
    EXPECT_EQ(Mix_Volume(15, -1), kEffectVolume);
    EXPECT_EQ(Mix_VolumeMusic(-1), kMusicVolume);
    test::FakeRenderer renderer;
    Resources resources(renderer, audio, KOIKOI_ASSET_DIR);
    for (const char* name :
         {"btn", "send", "match", "mismatch", "score", "koikoi", "win", "lose"}) {
        const AudioClip& clip = resources.audioClip(std::string("sound/") + name);
        ASSERT_NE(clip.id, 0u) << name;
        audio.playEffect(clip.id);
        EXPECT_GE(audio.channelsSounding(), 1) << name;
    }
    for (const char* name : {"sound/bgm_first", "sound/bgm_game"}) {
        const AudioClip& clip = resources.audioClip(name);
        ASSERT_NE(clip.id, 0u) << name;
        audio.playMusic(clip.id);
        EXPECT_TRUE(audio.musicPlaying()) << name;
        EXPECT_EQ(audio.currentMusic(), clip.id) << name;
    }
}

}  // namespace
}  // namespace koikoi::engine
