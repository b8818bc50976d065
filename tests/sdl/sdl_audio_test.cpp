// Music and effects over SDL_mixer, with the dummy driver and with no device.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <fstream>

#include "base/Log.h"
#include "engine/sdl/SdlAudio.h"
#include "support/temp_dir.h"

namespace koikoi::engine {
namespace {

// A mono 16-bit WAV of a quiet square wave, `seconds` long.
void writeWav(const std::string& file, double seconds) {
    // A length of 2 s gives 44100 samples, hence 88200 bytes of sound data and a RIFF size of
    // 88236.
    const std::uint32_t rate = 22050;
    const auto samples = static_cast<std::uint32_t>(seconds * rate);
    std::ofstream out(file, std::ios::binary);
    // Writes the bytes as they lie in memory. WAV fields are little-endian, so this relies on a
    // little-endian host.
    const auto u32 = [&out](std::uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
    const auto u16 = [&out](std::uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
    out.write("RIFF", 4);
    // The size leaves out the first 8 bytes of the file. The 36 are "WAVE" (4), the format chunk
    // with its header (24) and the data chunk's header (8).
    u32(36 + samples * 2);
    out.write("WAVEfmt ", 8);
    u32(16);
    // Format 1 is uncompressed PCM; the next field is the channel count.
    u16(1);
    u16(1);
    u32(rate);
    // Bytes per second: one channel of two bytes per sample. The block size of 2 below follows
    // from the same product.
    u32(rate * 2);
    u16(2);
    u16(16);
    out.write("data", 4);
    u32(samples * 2);
    // The sign flips every 50 samples, so a full wave takes 100 samples, about 220 Hz. The cast
    // turns -2000 into 63536, which has the same 16 bits as the signed sample.
    for (std::uint32_t i = 0; i < samples; ++i) u16(static_cast<std::uint16_t>((i / 50) % 2 ? 2000 : -2000));
}

// Every case runs both with the dummy device and with none: the game's view
// of the music (current clip, playing or not) is the same either way.
class SdlAudioTest : public ::testing::TestWithParam<bool> {};

TEST_P(SdlAudioTest, MusicStatePlayPauseResume) {
    test::TempDir dir;
    writeWav(dir.file("title.wav"), 2.0);
    writeWav(dir.file("game.wav"), 2.0);
    SdlAudio audio(GetParam());
    const ClipId title = audio.loadClip(dir.file("title.wav"));
    const ClipId game = audio.loadClip(dir.file("game.wav"));
    EXPECT_NE(title, 0u);
    EXPECT_NE(game, 0u);
    EXPECT_NE(title, game);
    EXPECT_EQ(audio.loadClip(dir.file("title.wav")), title) << "a path loads once";

    EXPECT_FALSE(audio.musicPlaying());
    // Resuming before anything was played must not make the music count as playing.
    audio.resumeMusic();  // nothing to resume yet
    EXPECT_FALSE(audio.musicPlaying());
    audio.playMusic(title);
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.currentMusic(), title);
    // The streamed music really sounds on the device, and stops while paused.
    EXPECT_EQ(audio.channelsSounding(), GetParam() ? 1 : 0);
    audio.pauseMusic();
    EXPECT_FALSE(audio.musicPlaying());
    // A pause keeps the current clip, so resumeMusic() needs no id.
    EXPECT_EQ(audio.currentMusic(), title);
    EXPECT_EQ(audio.channelsSounding(), 0);
    audio.resumeMusic();
    EXPECT_TRUE(audio.musicPlaying());
    EXPECT_EQ(audio.channelsSounding(), GetParam() ? 1 : 0);
    // Starting another clip while one is playing replaces it; no pause is needed first.
    audio.playMusic(game);
    EXPECT_EQ(audio.currentMusic(), game);
    EXPECT_TRUE(audio.musicPlaying());
}

TEST_P(SdlAudioTest, HeldSoundStopsWhereItIsAndGoesOnWhenLetGo) {
    test::TempDir dir;
    writeWav(dir.file("music.wav"), 3.0);
    writeWav(dir.file("btn.wav"), 3.0);
    SdlAudio audio(GetParam());
    const int sounding = GetParam() ? 1 : 0;
    const ClipId music = audio.loadClip(dir.file("music.wav"));
    const ClipId btn = audio.loadClip(dir.file("btn.wav"));
    audio.playMusic(music);
    audio.playEffect(btn);
    EXPECT_EQ(audio.channelsSounding(), 2 * sounding);

    audio.hold(true);
    EXPECT_EQ(audio.channelsSounding(), 0);
    EXPECT_TRUE(audio.musicPlaying()) << "the game's view of the music does not change";
    audio.playEffect(btn);  // asked for while minimised: skipped, not played late
    audio.resumeMusic();    // the game's own resume does not override the hold
    EXPECT_EQ(audio.channelsSounding(), 0);
    audio.hold(false);
    EXPECT_EQ(audio.channelsSounding(), 2 * sounding) << "the music and the first effect go on";

    // Music the game paused stays paused when the hold ends; music started
    // while held waits for the end of the hold.
    audio.pauseMusic();
    audio.hold(true);
    audio.hold(false);
    EXPECT_EQ(audio.channelsSounding(), sounding);
    audio.hold(true);
    audio.playMusic(music);
    EXPECT_EQ(audio.channelsSounding(), 0);
    audio.hold(false);
    EXPECT_EQ(audio.channelsSounding(), 2 * sounding);
}

TEST_P(SdlAudioTest, EffectsOverlapAndMissingClipsAreSilent) {
    test::TempDir dir;
    writeWav(dir.file("btn.wav"), 1.5);
    base::LogCapture log;
    SdlAudio audio(GetParam());
    EXPECT_EQ(audio.available(), GetParam()) << log.text();
    const ClipId btn = audio.loadClip(dir.file("btn.wav"));
    audio.playEffect(btn);
    audio.playEffect(btn);
    EXPECT_EQ(audio.channelsSounding(), GetParam() ? 2 : 0);

    const std::string missing = dir.file("nothing.wav");
    EXPECT_EQ(audio.loadClip(missing), 0u);
    EXPECT_EQ(audio.loadClip(missing), 0u);
    audio.playEffect(0);
    audio.playMusic(0);
    EXPECT_FALSE(audio.musicPlaying());
    EXPECT_TRUE(log.contains(missing));
}

TEST(SdlAudio, ADamagedClipIsLoggedOnceAtItsFirstPlayAndStaysSilent) {
    test::TempDir dir;
    const std::string damaged = dir.file("damaged.wav");
    std::ofstream(damaged) << "RIFF this is no sound";
    base::LogCapture log;
    SdlAudio audio(true);
    if (!audio.available()) GTEST_SKIP() << "no audio device, not even the dummy driver";
    const ClipId effect = audio.loadClip(damaged);
    ASSERT_NE(effect, 0u) << "the file exists; it is only opened when played";
    for (int i = 0; i < 3; ++i) audio.playEffect(effect);
    audio.playMusic(effect);
    EXPECT_EQ(audio.channelsSounding(), 0);
    EXPECT_TRUE(audio.musicPlaying()) << "the game's view of the music does not depend on the file";
    EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1) << log.text();
    EXPECT_TRUE(log.contains(damaged)) << log.text();
}

INSTANTIATE_TEST_SUITE_P(DeviceOrNone, SdlAudioTest, ::testing::Values(true, false),
                         [](const ::testing::TestParamInfo<bool>& p) { return p.param ? "DummyDevice" : "NoDevice"; });

TEST(SdlAudio, ANoDeviceFailureIsOneLogLine) {
    // An audio driver that does not exist stands for a machine without sound.
    const char* previous = std::getenv("SDL_AUDIODRIVER");
    const std::string keep = previous ? previous : "";
    setenv("SDL_AUDIODRIVER", "no-such-driver", 1);
    {
        base::LogCapture log;
        SdlAudio audio(true);
        EXPECT_FALSE(audio.available());
        EXPECT_TRUE(log.contains("plays silent")) << log.text();
        EXPECT_EQ(std::count(log.text().begin(), log.text().end(), '\n'), 1);
    }
    if (previous) setenv("SDL_AUDIODRIVER", keep.c_str(), 1); else unsetenv("SDL_AUDIODRIVER");
}

}  // namespace
}  // namespace koikoi::engine
