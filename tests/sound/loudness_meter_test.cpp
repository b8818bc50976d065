// The loudness meter the sounds are levelled by reads the reference signals
// the way a calibrated meter does, and its phone model and true peak behave.
#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "sound/Loudness.h"

namespace koikoi::sound {
namespace {

Buffer sine(double frequency, double amplitude, double seconds, double phase = 0) {
    Buffer b(static_cast<std::size_t>(samplesFor(seconds)));
    for (std::size_t n = 0; n < b.size(); ++n)
        b[n] = static_cast<float>(amplitude *
                                  std::sin(2 * std::numbers::pi * frequency * n / kRate + phase));
    return b;
}

double db(double amplitude) {
    return 20 * std::log10(amplitude);
}

TEST(LoudnessMeter, ReadsReferenceSinesAsACalibratedMeter) {
    // A full-scale 997 Hz sine is -3.01 LUFS, and a level change moves
    // loudness by as many dB.
    for (double levelDb : {0.0, -20.0, -40.0}) {
        const Buffer b = sine(997, std::pow(10.0, levelDb / 20), 5.0);
        EXPECT_NEAR(integratedLoudness(b, false), levelDb - 3.01, 0.05) << levelDb;
        EXPECT_NEAR(loudestLoudness(b), levelDb - 3.01, 0.05) << levelDb;
    }
    // The K-weighting's shape: highs up to 4 dB over 1 kHz, the bass down.
    struct Case {
        double frequency, lowest, highest;  // LU against a 997 Hz sine of the same level
    };
    const double reference = integratedLoudness(sine(997, 0.1, 5.0), false);
    for (const Case& c : {Case{3000, 2.5, 3.6}, Case{8000, 3.0, 4.0}, Case{200, -1.0, -0.3},
                          Case{50, -5.5, -3.5}, Case{20, -16, -9}}) {
        const double relative = integratedLoudness(sine(c.frequency, 0.1, 5.0), false) - reference;
        EXPECT_GE(relative, c.lowest) << c.frequency;
        EXPECT_LE(relative, c.highest) << c.frequency;
    }
}

TEST(LoudnessMeter, GatesSilenceAndQuietTailsOut) {
    // One second of tone then nine of silence: the silent blocks fall under
    // the absolute gate, so it reads as the tone's ten 400 ms blocks, three
    // of them only partly filled (0.85 of the tone's energy: -0.7 LU).
    const double oneSecond = -23.01 + 10 * std::log10(0.85);
    Buffer b = sine(997, 0.1, 1.0);
    b.resize(static_cast<std::size_t>(samplesFor(10)), 0.0f);
    EXPECT_NEAR(integratedLoudness(b, false), oneSecond, 0.05);
    // A tone 30 dB softer after it is under the relative gate.
    Buffer soft = sine(997, 0.1 * std::pow(10.0, -30 / 20.0), 9.0);
    Buffer both = sine(997, 0.1, 1.0);
    both.insert(both.end(), soft.begin(), soft.end());
    EXPECT_NEAR(integratedLoudness(both, false), oneSecond, 0.05);
    EXPECT_EQ(integratedLoudness(Buffer(kRate, 0.0f), false), kSilentLufs);
}

TEST(LoudnessMeter, LoudnessRangeSpansTheLoudAndSoftPassages) {
    Buffer steady = sine(997, 0.1, 20);
    EXPECT_LT(loudnessRange(steady, true), 0.2);
    // Ten seconds at -23 and ten at -33 LUFS: a range of close to 10 LU.
    Buffer stepped = sine(997, 0.1, 10);
    const Buffer softer = sine(997, 0.1 * std::pow(10.0, -10 / 20.0), 10);
    stepped.insert(stepped.end(), softer.begin(), softer.end());
    EXPECT_NEAR(loudnessRange(stepped, false), 10, 0.5);
}

TEST(LoudnessMeter, PhoneModelLosesTheBassAndKeepsTheMiddle) {
    const Buffer low = sine(100, 0.5, 2), middle = sine(1500, 0.5, 2);
    EXPECT_LT(loudestLoudness(throughPhone(low, false)), loudestLoudness(low) - 35);
    EXPECT_NEAR(loudestLoudness(throughPhone(middle, false)), loudestLoudness(middle), 0.5);
}

TEST(LoudnessMeter, TruePeakFindsThePeakBetweenSamples) {
    // A sine at a quarter of the rate, sampled 45 degrees off its crests:
    // every sample is at 0.707 while the wave reaches 1.
    const Buffer b = sine(kRate / 4.0, 1.0, 1.0, std::numbers::pi / 4);
    EXPECT_NEAR(db(peak(b)), -3.01, 0.01);
    EXPECT_NEAR(truePeakDb(b, true), 0.0, 0.1);
    const Buffer low = sine(440, 0.5, 1.0);
    EXPECT_NEAR(truePeakDb(low, false), db(0.5), 0.05);
}

}  // namespace
}  // namespace koikoi::sound
