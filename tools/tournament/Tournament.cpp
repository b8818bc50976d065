// koikoi_tournament: plays seeded matches between two computer players on the
// rules alone and prints how often the first wins, with a 95 % interval, and
// the points each side makes per round. Every seed is played twice, once
// with each side in each seat, so neither profits from the seat.
//
//   koikoi_tournament --a 3 --b 2 --matches 1000 [--rounds 12] [--seed 1]
//                     [--threads N] [--playouts P] [--playout-level L] [--confidence Z]
//                     [--limit-ms T] [--timing]
//
// --a and --b name the levels (0 Easy … 3 Master). The Master options apply
// to both sides, or to one with the prefix --a- or --b- (--a-playouts 4800
// --b-playouts 1200 plays two budgets against each other): --playouts sets
// Master's budget per decision, --limit-ms the search time after which it
// takes the move the playouts reached give (as the table does; 0 none),
// --playout-level the level both seats play in its playouts (2 Hard),
// --confidence how many standard errors a move must beat the Hard move by
// (0: the best mean). --timing adds the time of each Master decision by kind
// (median and worst), measured one decision at a time on the thread that
// plays it.
#include <algorithm>
#include <atomic>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <map>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "rules/Autoplay.h"
#include "rules/ComputerTurn.h"
#include "rules/MasterSearch.h"

namespace {

using namespace koikoi;

// One side of the tournament: a level and, for Master, its search.
struct Side {
    int level = rules::kMasterLevel;
    rules::MasterOptions master;
    double limitMs = 0;
};

struct Config {
    Side a{rules::kMasterLevel, {}, 0};
    Side b{rules::kHardLevel, {}, 0};
    int matches = 200;  // seeds; each is played in both seatings
    int rounds = 12;
    std::uint64_t seed = 1;
    int threads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency()));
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

bool decisionPhase(rules::Phase phase) {
    return phase == rules::Phase::play || phase == rules::Phase::choosePile ||
           phase == rules::Phase::koikoi;
}

// The decision of `side`'s seat, as the table makes it: the search runs to
// its playout budget or, with a limit, until it has searched that long.
bool decideFor(rules::Match& match, const Side& side) {
    rules::ComputerTurn turn(match, side.level, side.master);
    if (side.limitMs > 0) {
        const auto limit = std::chrono::microseconds(static_cast<long long>(side.limitMs * 1000));
        turn.setSearchLimit(limit);
        while (!turn.work(limit)) {
        }
    } else {
        turn.step(std::numeric_limits<int>::max());
    }
    return rules::applyChoice(match, turn.choice());
}

// One match; `aSeat` is the seat of side a.
void playMatch(const Config& cfg, std::uint64_t seed, int aSeat, Tally& tally) {
    rules::Match match(seed);
    rules::HouseRules rules;
    rules.rounds = cfg.rounds;
    rules::SeatLevels levels{};
    levels[static_cast<size_t>(aSeat)] = cfg.a.level;
    levels[static_cast<size_t>(1 - aSeat)] = cfg.b.level;
    match.newMatch(rules, levels[1]);
    for (;;) {
        const int seat = match.actor();
        const bool decision = seat >= 0 && decisionPhase(match.phase());
        const Side& side = seat == aSeat ? cfg.a : cfg.b;
        const bool timed = cfg.timing && decision && side.level == rules::kMasterLevel;
        const std::string kind = timed ? decisionKind(match) : std::string();
        const auto start = std::chrono::steady_clock::now();
        if (decision ? !decideFor(match, side) : !rules::decide(match, levels)) break;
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

// `text` as a number of no sign; false when it is none.
bool number(const char* text, double& v) {
    char* end = nullptr;
    v = std::strtod(text, &end);
    return end && end != text && *end == '\0' && v >= 0;
}

// A Master option for `side`; false when `name` is none.
bool setOption(Side& side, const std::string& name, const char* text) {
    double v = 0;
    if (!number(text, v)) return false;
    if (name == "playouts")
        side.master.playouts = static_cast<int>(v);
    else if (name == "playout-level")
        side.master.playoutLevel = static_cast<int>(v);
    else if (name == "confidence")
        side.master.confidence = v;
    else if (name == "limit-ms")
        side.limitMs = v;
    else
        return false;
    return true;
}

std::string describe(const Side& side) {
    std::string out = "level " + std::to_string(side.level);
    if (side.level != rules::kMasterLevel) return out;
    char text[160];
    std::snprintf(text, sizeof text, ", %d playouts, limit %.0f ms, confidence %.2f",
                  side.master.playouts, side.limitMs, side.master.confidence);
    return out + text;
}

bool parse(int argc, char** argv, Config& cfg) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        if (arg == "--timing") {
            cfg.timing = true;
            continue;
        }
        if (arg.rfind("--", 0) != 0 || i + 1 >= argc) return false;
        const char* text = argv[++i];
        const std::string name = arg.substr(2);
        Side* only = name.rfind("a-", 0) == 0 ? &cfg.a : name.rfind("b-", 0) == 0 ? &cfg.b : nullptr;
        if (only) {
            if (!setOption(*only, name.substr(2), text)) return false;
            continue;
        }
        Side probe;
        if (setOption(probe, name, text)) {
            setOption(cfg.a, name, text);
            setOption(cfg.b, name, text);
            continue;
        }
        double v = 0;
        if (!number(text, v) || v != std::floor(v)) return false;
        if (name == "a")
            cfg.a.level = static_cast<int>(v);
        else if (name == "b")
            cfg.b.level = static_cast<int>(v);
        else if (name == "matches")
            cfg.matches = static_cast<int>(v);
        else if (name == "rounds")
            cfg.rounds = static_cast<int>(v);
        else if (name == "seed")
            cfg.seed = static_cast<std::uint64_t>(v);
        else if (name == "threads")
            cfg.threads = std::max(1, static_cast<int>(v));
        else
            return false;
    }
    const auto side = [](const Side& s) {
        return s.level >= 0 && s.level <= rules::kMasterLevel && s.master.playoutLevel >= 0 &&
               s.master.playoutLevel < rules::kMasterLevel;
    };
    return side(cfg.a) && side(cfg.b) && cfg.matches > 0 && cfg.rounds >= 1 && cfg.rounds <= 12;
}

}  // namespace

int main(int argc, char** argv) {
    Config cfg;
    if (!parse(argc, argv, cfg)) {
        std::fprintf(
            stderr,
            "usage: koikoi_tournament --a L --b L [--matches N] [--rounds R] [--seed S]\n"
            "       [--threads T] [--timing] and Master's options, for both sides or with\n"
            "       --a- or --b- for one: [--playouts P] [--limit-ms T] [--playout-level L]\n"
            "       [--confidence Z]   (levels 0 Easy, 1 Normal, 2 Hard, 3 Master)\n");
        return 2;
    }
    const int games = cfg.matches * 2;
    std::atomic<int> next{0};
    Tally total;
    std::mutex merge;
    const auto started = std::chrono::steady_clock::now();
    const auto work = [&] {
        Tally mine;
        for (int g; (g = next.fetch_add(1)) < games;) {
            playMatch(cfg, cfg.seed + static_cast<std::uint64_t>(g / 2), g % 2, mine);
        }
        std::lock_guard<std::mutex> lock(merge);
        total.add(mine);
    };
    // One thread plays on the main one, so a build without threads (as the
    // page's) can time the search too.
    std::vector<std::thread> workers;
    for (int t = 1; t < cfg.threads; ++t) workers.emplace_back(work);
    work();
    for (std::thread& w : workers) w.join();
    const std::chrono::duration<double> seconds = std::chrono::steady_clock::now() - started;

    const double n = total.played, p = total.aWins / n, z = 1.96;
    // Wilson's interval: sound near 0 % and 100 % too.
    const double centre = (p + z * z / (2 * n)) / (1 + z * z / n);
    const double half = z * std::sqrt(p * (1 - p) / n + z * z / (4 * n * n)) / (1 + z * z / n);
    std::printf("a: %s\nb: %s\n%d matches of %d rounds (both seats), %.1f s\n",
                describe(cfg.a).c_str(), describe(cfg.b).c_str(), total.played, cfg.rounds,
                seconds.count());
    std::printf("  a wins %.1f %% (95 %% interval %.1f-%.1f %%)\n", 100 * p,
                100 * (centre - half), 100 * (centre + half));
    std::printf("  points per round: a %.3f, b %.3f\n", total.aPoints / total.rounds,
                total.bPoints / total.rounds);
    if (cfg.timing) {
        std::printf("  Master's decisions, ms: kind, count, median, worst\n");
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
