// koikoi_tournament: plays seeded matches between two computer levels on the
// rules alone and prints how often the first wins, with a 95 % interval, and
// the points each side makes per round. Every seed is played twice, once
// with each level in each seat, so neither profits from the seat.
//
//   koikoi_tournament --a 3 --b 2 --matches 1000 [--rounds 12] [--seed 1]
//                     [--threads N] [--playouts P] [--playout-level L] [--confidence Z]
//                     [--timing]
//
// --playouts sets Master's budget per decision and --playout-level the level
// both seats play in its playouts (2 Hard), --confidence how many standard
// errors a move must beat the Hard move by (0: the best mean); --timing adds the time of
// each Master decision by kind (median and worst), measured one decision at
// a time on the thread that plays it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rules/Autoplay.h"
#include "rules/MasterSearch.h"

namespace {

using namespace koikoi;

struct Config {
    int a = ai::kMasterLevel;
    int b = ai::kHardLevel;
    int matches = 200;  // seeds; each is played in both seatings
    int rounds = 12;
    std::uint64_t seed = 1;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
    ai::MasterOptions master;
    bool timing = false;
};

struct Tally {
    int played = 0;
    int aWins = 0;
    int rounds = 0;
    double aPoints = 0, bPoints = 0;
    std::map<std::string, std::vector<double>> decisionMs;

    void add(const Tally& o) {
        played += o.played;
        aWins += o.aWins;
        rounds += o.rounds;
        aPoints += o.aPoints;
        bPoints += o.bPoints;
        for (const auto& [kind, list] : o.decisionMs) {
            auto& to = decisionMs[kind];
            to.insert(to.end(), list.begin(), list.end());
        }
    }
};

std::string decisionKind(const rules::Match& match) {
    switch (match.phase()) {
        case rules::Phase::play: {
            const size_t hand = match.player(match.actor()).hand.size();
            if (hand >= 6) return "play, 8-6 in hand";
            if (hand >= 3) return "play, 5-3 in hand";
            return "play, 2-1 in hand";
        }
        case rules::Phase::choosePile:
            return "choose a pile";
        case rules::Phase::koikoi:
            return "koi-koi or stop";
        default:
            return "other";
    }
}

// One match; `aSeat` is the seat of level a.
void playMatch(const Config& cfg, std::uint64_t seed, int aSeat, Tally& tally) {
    rules::Match match(seed);
    cards::HouseRules rules;
    rules.rounds = cfg.rounds;
    rules::SeatLevels levels{};
    levels[static_cast<size_t>(aSeat)] = cfg.a;
    levels[static_cast<size_t>(1 - aSeat)] = cfg.b;
    match.newMatch(rules, levels[1]);
    for (;;) {
        const int seat = match.actor();
        const bool timed =
            cfg.timing && seat >= 0 && levels[static_cast<size_t>(seat)] == ai::kMasterLevel &&
            (match.phase() == rules::Phase::play || match.phase() == rules::Phase::choosePile ||
             match.phase() == rules::Phase::koikoi);
        const std::string kind = timed ? decisionKind(match) : std::string();
        const auto start = std::chrono::steady_clock::now();
        if (!rules::decide(match, levels, cfg.master)) break;
        if (timed) {
            const std::chrono::duration<double, std::milli> ms =
                std::chrono::steady_clock::now() - start;
            tally.decisionMs[kind].push_back(ms.count());
        }
    }
    const float aEarn = match.player(aSeat).earn, bEarn = match.player(1 - aSeat).earn;
    // A tied match goes to seat 1, as the result table counts it.
    const bool aWon = aEarn > bEarn || (aEarn == bEarn && aSeat == 1);
    tally.played += 1;
    tally.aWins += aWon ? 1 : 0;
    tally.rounds += match.round();
    tally.aPoints += aEarn;
    tally.bPoints += bEarn;
}

bool parse(int argc, char** argv, Config& cfg) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&]() -> long long {
            if (i + 1 >= argc) return -1;
            char* end = nullptr;
            const long long v = std::strtoll(argv[++i], &end, 10);
            return end && *end == '\0' ? v : -1;
        };
        long long v = 0;
        if (arg == "--timing") {
            cfg.timing = true;
            continue;
        }
        if (arg == "--confidence" && i + 1 < argc) {
            cfg.master.confidence = std::strtod(argv[++i], nullptr);
            continue;
        }
        if ((v = value()) < 0) return false;
        if (arg == "--a")
            cfg.a = static_cast<int>(v);
        else if (arg == "--b")
            cfg.b = static_cast<int>(v);
        else if (arg == "--matches")
            cfg.matches = static_cast<int>(v);
        else if (arg == "--rounds")
            cfg.rounds = static_cast<int>(v);
        else if (arg == "--seed")
            cfg.seed = static_cast<std::uint64_t>(v);
        else if (arg == "--threads")
            cfg.threads = std::max(1, static_cast<int>(v));
        else if (arg == "--playouts")
            cfg.master.playouts = static_cast<int>(v);
        else if (arg == "--playout-level")
            cfg.master.playoutLevel = static_cast<int>(v);
        else
            return false;
    }
    const auto level = [](int l) { return l >= 0 && l <= ai::kMasterLevel; };
    return level(cfg.a) && level(cfg.b) && cfg.master.playoutLevel >= 0 &&
           cfg.master.playoutLevel < ai::kMasterLevel && cfg.matches > 0 && cfg.rounds >= 1 &&
           cfg.rounds <= 12;
}

}  // namespace

int main(int argc, char** argv) {
    Config cfg;
    if (!parse(argc, argv, cfg)) {
        std::fprintf(
            stderr,
            "usage: koikoi_tournament --a L --b L [--matches N] [--rounds R] [--seed S]\n"
            "       [--threads T] [--playouts P] [--playout-level L] [--confidence Z] [--timing]\n"
            "       (levels 0 Easy, 1 Normal, 2 Hard, 3 Master)\n");
        return 2;
    }
    const int games = cfg.matches * 2;
    std::atomic<int> next{0};
    Tally total;
    std::mutex merge;
    const auto started = std::chrono::steady_clock::now();
    std::vector<std::thread> workers;
    for (int t = 0; t < cfg.threads; ++t) {
        workers.emplace_back([&] {
            Tally mine;
            for (int g; (g = next.fetch_add(1)) < games;) {
                playMatch(cfg, cfg.seed + static_cast<std::uint64_t>(g / 2), g % 2, mine);
            }
            std::lock_guard<std::mutex> lock(merge);
            total.add(mine);
        });
    }
    for (std::thread& w : workers) w.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

    const double n = total.played, p = total.aWins / n, z = 1.96;
    // Wilson's interval: sound near 0 % and 100 % too.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("level %d against level %d: %d matches of %d rounds (both seats), %.1f s\n", cfg.a,
                cfg.b, total.played, cfg.rounds, seconds.count());
    std::printf("  level %d wins %.1f %% (95 %% interval %.1f-%.1f %%)\n", cfg.a, 100 * p,
                100 * (centre - half), 100 * (centre + half));
    std::printf("  points per round: level %d %.3f, level %d %.3f\n", cfg.a,
                total.aPoints / total.rounds, cfg.b, total.bPoints / total.rounds);
    if (cfg.timing) {
        std::printf("  Master's decisions (%d playouts), ms: kind, count, median, worst\n",
                    cfg.master.playouts);
        std::vector<double> all;
        for (auto& [kind, list] : total.decisionMs) {
            std::sort(list.begin(), list.end());
            all.insert(all.end(), list.begin(), list.end());
            std::printf("    %-20s %7zu %8.2f %8.2f\n", kind.c_str(), list.size(),
                        list[list.size() / 2], list.back());
        }
        if (!all.empty()) {
            std::sort(all.begin(), all.end());
            std::printf("    %-20s %7zu %8.2f %8.2f\n", "all", all.size(), all[all.size() / 2],
                        all.back());
        }
    }
    return 0;
}
