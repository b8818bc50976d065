// The sounds as heard together in the game: each effect at its loudness
// through a phone's speaker, the music loops even and at their level, true
// peaks with headroom, and no effect over either loop clipping the mixer at
// the game's volumes.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

#include "engine/sdl/MixerVolumes.h"
#include "sound/Levelling.h"
#include "sound/Loudness.h"
#include "sound/Sounds.h"
#include "support/sound_file.h"

namespace koikoi::sound {
namespace {

struct Effect {
    const char* name;
    double targetLufs;
};
const Effect kEffects[] = {{"btn", kCueLufs},      {"send", kCueLufs},    {"match", kCueLufs},
                           {"mismatch", kCueLufs}, {"score", kEventLufs}, {"koikoi", kEventLufs},
                           {"win", kEventLufs},    {"lose", kEventLufs}};
const char* const kLoops[] = {"bgm_first", "bgm_game"};

Buffer load(const std::string& name) {
    const test::Sound wav = test::readSound(test::soundFile(KOIKOI_ASSET_DIR, name));
    EXPECT_EQ(wav.error, "") << name;
    EXPECT_EQ(wav.rate, kRate) << name;
    return Buffer(wav.samples.begin(), wav.samples.end());
}

TEST(SoundLevels, EveryEffectIsAtItsLoudnessAlsoThroughAPhoneSpeaker) {
    for (const Effect& e : kEffects) {
        const Buffer s = load(e.name);
        const double plain = loudestLoudness(s);
        const double phone = loudestLoudness(throughPhone(s, false));
        std::printf("%-9s loudest 100 ms %6.1f LUFS, through the phone model %6.1f\n", e.name,
                    plain, phone);
        EXPECT_NEAR(plain, e.targetLufs, 3.0) << e.name;
        EXPECT_NEAR(phone, e.targetLufs, 6.0) << e.name << ": does not carry on a phone";
    }
}

TEST(SoundLevels, MusicLoopsAreEvenAndAtTheirLoudness) {
    for (const char* name : kLoops) {
        const Buffer s = load(name);
        const double integrated = integratedLoudness(s, true);
        EXPECT_NEAR(integrated, kMusicLufs, 1.0) << name;
        EXPECT_LT(loudnessRange(s, true), 5.0) << name;
        // No passage falls far under the rest (as a bar without its melody
        // would at the restart): the quietest 3 s, round the loop, included.
        double quietest = 0;
        const auto window = static_cast<std::size_t>(3 * kRate);
        for (std::size_t at = 0; at < s.size(); at += kRate / 2) {
            Buffer part(window);
            for (std::size_t i = 0; i < window; ++i) part[i] = s[(at + i) % s.size()];
            quietest = std::min(quietest, integratedLoudness(part, false) - integrated);
        }
        EXPECT_GT(quietest, -6.0) << name << ": a passage " << -quietest << " LU under the loop";
    }
}

TEST(SoundLevels, TruePeaksLeaveHeadroom) {
    // A sixteen-bit sample rounds by far less than the 0.05 dB allowed.
    for (const Effect& e : kEffects)
        EXPECT_LE(truePeakDb(load(e.name), false), kTruePeakCeiling + 0.05) << e.name;
    for (const char* name : kLoops)
        EXPECT_LE(truePeakDb(load(name), true), kMusicPeakCeiling + 0.05) << name;
}

// The mixer as the game runs it: the music channel first, then the effect,
// each scaled by its volume and added into sixteen bits.
struct Mix {
    const std::vector<int>& music;
    int musicVolume, effectVolume;
    int loudest = 0;
    long clipped = 0;

    void effectAt(std::size_t offset, const std::vector<int>& effect) {
        for (std::size_t i = 0; i < effect.size(); ++i) {
            const int m =
                music[(offset + i) % music.size()] * musicVolume / engine::kMixerFullVolume;
            const int sum = m + effect[i] * effectVolume / engine::kMixerFullVolume;
            loudest = std::max(loudest, std::abs(sum));
            if (sum > 32767 || sum < -32768) ++clipped;
        }
    }
};

std::vector<int> sixteenBit(const Buffer& s) {
    std::vector<int> out(s.size());
    for (std::size_t i = 0; i < s.size(); ++i)
        out[i] = static_cast<int>(std::lround(s[i] * 32768.0));
    return out;
}

std::size_t largestAt(const std::vector<int>& s) {
    std::size_t at = 0;
    for (std::size_t i = 0; i < s.size(); ++i)
        if (std::abs(s[i]) > std::abs(s[at])) at = i;
    return at;
}

TEST(SoundLevels, NoEffectOverEitherLoopClipsAtTheGamesVolumes) {
    for (const char* loop : kLoops) {
        const std::vector<int> music = sixteenBit(load(loop));
        // The loop's largest peaks, at least 10 ms apart.
        std::vector<std::size_t> order(music.size());
        for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
        std::partial_sort(order.begin(), order.begin() + 2000, order.end(),
                          [&](auto a, auto b) { return std::abs(music[a]) > std::abs(music[b]); });
        std::vector<std::size_t> peaks;
        for (std::size_t k = 0; k < 2000 && peaks.size() < 40; ++k)
            if (std::none_of(peaks.begin(), peaks.end(), [&](std::size_t p) {
                    return std::max(p, order[k]) - std::min(p, order[k]) < kRate / 100;
                }))
                peaks.push_back(order[k]);
        for (const Effect& e : kEffects) {
            const std::vector<int> effect = sixteenBit(load(e.name));
            // Largest sample on largest sample, either way round, is the worst
            // any offset can do; it must stay under full scale.
            const int worst =
                std::abs(music[peaks[0]]) * engine::kMusicVolume / engine::kMixerFullVolume +
                std::abs(effect[largestAt(effect)]) * engine::kEffectVolume /
                    engine::kMixerFullVolume;
            EXPECT_LE(worst, 32767) << e.name << " over " << loop;
            // And mixed: on every quarter second of the loop, and with the
            // effect's peak on each of the loop's largest peaks.
            Mix mix{music, engine::kMusicVolume, engine::kEffectVolume};
            for (std::size_t at = 0; at < music.size(); at += kRate / 4) mix.effectAt(at, effect);
            const std::size_t own = largestAt(effect);
            for (std::size_t p : peaks)
                mix.effectAt((p + music.size() - own) % music.size(), effect);
            EXPECT_EQ(mix.clipped, 0) << e.name << " over " << loop;
            EXPECT_LT(mix.loudest, 32767) << e.name << " over " << loop;
            std::printf("%-9s over %-9s: loudest %6.2f dBFS\n", e.name, loop,
                        20 * std::log10(mix.loudest / 32768.0));
        }
    }
}

}  // namespace
}  // namespace koikoi::sound
