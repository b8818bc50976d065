// The synthesised sounds as the game loads them: valid Ogg Vorbis files of sane
// length and level, effects free of clicks, music loops that join seamlessly,
// and the generator giving the same bytes on every run.
#include <gtest/gtest.h>

#include <unistd.h>
#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

#include "support/sound_file.h"

namespace {

namespace fs = std::filesystem;
using koikoi::test::readBytes;
using koikoi::test::readSound;
using koikoi::test::soundFile;
using koikoi::test::Sound;

// The range is half-open and must lie within s. An empty one gives 0, which db() turns into -180.
double peakOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double p = 0;
    for (std::size_t i = from; i < to; ++i) p = std::max(p, std::abs(s[i]));
    return p;
}

// Dividing by at least 1 makes an empty range give 0 instead of NaN. `to` must not be below
// `from`, since the unsigned difference would wrap.
double rmsOf(const std::vector<double>& s, std::size_t from, std::size_t to) {
    double sum = 0;
    for (std::size_t i = from; i < to; ++i) sum += s[i] * s[i];
    return std::sqrt(sum / static_cast<double>(std::max<std::size_t>(1, to - from)));
}

// The floor of 1e-9 keeps silence at a finite -180 dB, so level differences stay ordinary numbers
// and the lower bounds fail cleanly.
double db(double v) {
    return 20 * std::log10(std::max(v, 1e-9));
}

struct Expected {
    const char* name;
    double minSeconds, maxSeconds;
    // Chooses the edge test: false is checked for clicks at both ends, true for the join from the
    // last sample to the first.
    bool loop;
};

// Each test walks this table, so a sound without a row here goes unchecked.
const Expected kSounds[] = {
    {"btn", 0.03, 0.3, false},      {"send", 0.1, 0.6, false},  {"match", 0.08, 0.6, false},
    {"mismatch", 0.08, 0.6, false}, {"score", 0.4, 2.0, false}, {"koikoi", 0.5, 2.0, false},
    {"win", 1.0, 3.0, false},       {"lose", 1.0, 3.0, false},  {"bgm_first", 40, 90, true},
    {"bgm_game", 120, 240, true},
};

TEST(SoundAssets, EveryFileIsAValidOggOfSaneLengthAndLevel) {
    for (const Expected& e : kSounds) {
        const Sound wav = readSound(soundFile(KOIKOI_ASSET_DIR, e.name));
        ASSERT_EQ(wav.error, "") << e.name;
        ASSERT_GT(wav.rate, 8000) << e.name;
        const std::vector<double>& s = wav.samples;
        const double seconds = static_cast<double>(s.size()) / wav.rate;
        EXPECT_GE(seconds, e.minSeconds) << e.name;
        EXPECT_LE(seconds, e.maxSeconds) << e.name;

        const double peak = db(peakOf(s, 0, s.size()));
        const double rms = db(rmsOf(s, 0, s.size()));
        EXPECT_LE(peak, -1.0) << e.name << ": too hot, would clip when effects overlap";
        EXPECT_GE(peak, -20.0) << e.name << ": hardly audible";
        EXPECT_GE(rms, -45.0) << e.name;
        // The peak must be about twice the rms: a peak of 0.5 allows an rms of up to 0.25. A
        // square wave has 0 dB between them and a sine only 3.
        EXPECT_LE(rms, peak - 6.0) << e.name << ": a square-like signal, not a musical sound";
        double mean = 0;
        for (double v : s) mean += v / static_cast<double>(s.size());
        EXPECT_LT(std::abs(mean), 0.005) << e.name << ": DC offset";
        std::printf("%-10s %7.3f s  peak %6.2f dBFS  rms %6.2f dBFS\n", e.name, seconds, peak, rms);
    }
}

TEST(SoundAssets, EffectsStartAndEndWithoutAClick) {
    for (const Expected& e : kSounds) {
        if (e.loop) continue;
        const Sound wav = readSound(soundFile(KOIKOI_ASSET_DIR, e.name));
        ASSERT_EQ(wav.error, "") << e.name;
        const auto& s = wav.samples;
        EXPECT_LT(std::abs(s.front()), 0.01) << e.name;
        // At 44100 Hz this is 44 samples. A whole millisecond is tested because a single last
        // sample could sit on a zero crossing while the sound is still loud.
        const std::size_t lastMs = static_cast<std::size_t>(wav.rate / 1000);
        EXPECT_LT(peakOf(s, s.size() - lastMs, s.size()), 0.01)
            << e.name << ": cut off while sounding";
    }
}

TEST(SoundAssets, MusicLoopsJoinSeamlesslyAndNeverFallSilent) {
    for (const Expected& e : kSounds) {
        if (!e.loop) continue;
        const Sound wav = readSound(soundFile(KOIKOI_ASSET_DIR, e.name));
        ASSERT_EQ(wav.error, "") << e.name;
        const auto& s = wav.samples;
        const auto window = static_cast<std::size_t>(wav.rate);  // one second
        // The step across the loop point is no larger than the steps around it.
        double largestStep = 0;
        // Covers the first and last twentieth of a second, 2205 samples each at 44100 Hz, so the
        // limit for the join follows the music's own movement there.
        for (std::size_t i = 1; i < window / 20; ++i) {
            largestStep = std::max(largestStep, std::abs(s[i] - s[i - 1]));
            largestStep = std::max(largestStep, std::abs(s[s.size() - i] - s[s.size() - i - 1]));
        }
        EXPECT_LE(std::abs(s.front() - s.back()), largestStep * 1.5) << e.name;
        // The sound carries on across the join: the last and first seconds are alike in level.
        const double head = db(rmsOf(s, 0, window));
        const double tail = db(rmsOf(s, s.size() - window, s.size()));
        EXPECT_LT(std::abs(head - tail), 9.0) << e.name << ": head " << head << " tail " << tail;
        // Windows of one second start every half second, so a silence of 1.5 seconds or more fills
        // at least one of them wherever it begins.
        for (std::size_t at = 0; at + window <= s.size(); at += window / 2)
            EXPECT_GT(db(rmsOf(s, at, at + window)), -50.0) << e.name << " silent at " << at;
    }
}

TEST(SoundAssets, GeneratorGivesTheSameBytesEveryRun) {
    // The generator is looked for beside the asset directory. The path must not end in a slash, or
    // parent_path() would only strip that.
    const fs::path generator = fs::path(KOIKOI_ASSET_DIR).parent_path() / "koikoi_soundgen";
    ASSERT_TRUE(fs::exists(generator)) << generator;
    // The process id keeps test processes running at the same time out of each other's output.
    const fs::path out = fs::temp_directory_path() / ("koikoi_sound_" + std::to_string(::getpid()));
    fs::remove_all(out);
    const std::string command = "'" + generator.string() + "' '" + out.string() + "'";
    ASSERT_EQ(std::system(command.c_str()), 0) << command;
    for (const Expected& e : kSounds) {
        const std::string fresh = readBytes(soundFile(out, e.name));
        // Checked first because two empty reads would compare as equal below.
        EXPECT_FALSE(fresh.empty()) << e.name;
        // Comparing inside EXPECT_TRUE keeps the binary contents out of the failure message.
        EXPECT_TRUE(fresh == readBytes(soundFile(KOIKOI_ASSET_DIR, e.name))) << e.name;
    }
    fs::remove_all(out);
}

}  // namespace
