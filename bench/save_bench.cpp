// What a decision point costs the table: the match written to its save file
// (text, temporary file, sync, rename, folder sync) in the system's
// temporary folder, and the text alone.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>

#include "rules/Autoplay.h"
#include "storage/MatchSave.h"

namespace {

using namespace koikoi;

// Two moments of one match, so that every write has something new to say.
std::array<rules::Match, 2> twoMoments() {
    rules::Match m(7);
    m.newMatch({}, 1);
    for (int i = 0; i < 12; ++i) rules::decide(m, {1, 1});
    rules::Match later = m;
    rules::decide(later, {1, 1});
    return {m, later};
}

void BM_SaveTextOfAMatch(benchmark::State& state) {
    const auto moments = twoMoments();
    for (auto _ : state) benchmark::DoNotOptimize(storage::writeSaveText({1, moments[0]}));
}
BENCHMARK(BM_SaveTextOfAMatch);

void BM_SaveAtADecisionPoint(benchmark::State& state) {
    const auto moments = twoMoments();
    const std::filesystem::path dir =
        std::filesystem::temp_directory_path() / ("koikoi-save-bench-" + std::to_string(::getpid()));
    std::filesystem::create_directories(dir);
    storage::MatchSave save((dir / "prefs.txt.match").string());
    std::size_t n = 0;
    for (auto _ : state) benchmark::DoNotOptimize(save.write({1, moments[n++ % 2]}));
    save.remove();
    std::filesystem::remove_all(dir);
}
BENCHMARK(BM_SaveAtADecisionPoint)->Unit(benchmark::kMillisecond);

}  // namespace
