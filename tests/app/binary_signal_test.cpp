// SIGTERM and SIGINT end every kind of run cleanly: the run stops at the next
// frame (a simulation between two decisions, with its summary line for the
// whole matches played), the preference file is flushed and the status says
// how it ended.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <csignal>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "support/file_text.h"
#include "support/temp_dir.h"

extern char** environ;

namespace koikoi::app {
namespace {

using test::slurp;

// Starts the binary with its standard error in `log`, its output in `out`.
pid_t start(const std::vector<std::string>& args, const std::string& log, const std::string& out) {
    std::vector<char*> argv{const_cast<char*>(KOIKOI_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    posix_spawn_file_actions_addopen(&files, 2, log.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    posix_spawn_file_actions_addopen(&files, 1, out.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    pid_t pid = -1;
    if (posix_spawn(&pid, KOIKOI_BINARY, &files, nullptr, argv.data(), environ) != 0) pid = -1;
    posix_spawn_file_actions_destroy(&files);
    return pid;
}

// Waits up to `seconds` for the process to end; its exit status, or -1 when
// it is still running or was killed by a signal.
int waitFor(pid_t pid, double seconds) {
    const auto until = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < until) {
        int raw = 0;
        if (waitpid(pid, &raw, WNOHANG) == pid) return WIFEXITED(raw) ? WEXITSTATUS(raw) : -1;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    kill(pid, SIGKILL);
    waitpid(pid, nullptr, 0);
    return -1;
}

TEST(BinarySignals, EndEveryRunCleanlyWithItsPreferencesFlushed) {
    struct Case {
        const char* what;
        std::vector<std::string> args;
        int signal, status;
    };
    const Case cases[] = {
        {"headless in real time, SIGTERM", {"--headless"}, SIGTERM, 0},
        {"headless in real time, Ctrl-C", {"--headless"}, SIGINT, 130},
        {"headless on virtual time, SIGTERM",
         {"--headless", "--fast", "--screen", "table"},
         SIGTERM,
         0},
        // A million matches take minutes: the signal comes long before the end.
        {"a simulation, SIGTERM", {"--simulate", "1000000"}, SIGTERM, 0},
        {"a simulation, Ctrl-C", {"--simulate", "1000000"}, SIGINT, 130},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        test::TempDir dir;
        const std::string prefs = dir.file("prefs.txt"), log = dir.file("stderr.txt"),
                          out = dir.file("stdout.txt");
        const bool simulating = c.args.front() == "--simulate";
        std::vector<std::string> args = c.args;
        for (const char* a : {"--prefs", prefs.c_str(), "--set", "is_card_tip_on=False", "--size", "270x480"})
            args.push_back(a);
        setenv("SDL_AUDIODRIVER", "dummy", 1);
        setenv("KOIKOI_LOG", "info", 1);  // the --set line and the stop are said at info
        const pid_t game = start(args, log, out);
        ASSERT_GT(game, 0);
        // The --set line is logged after the handlers are in place.
        for (int i = 0; i < 500 && slurp(log).find("(from --set)") == std::string::npos; ++i)
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        std::this_thread::sleep_for(std::chrono::milliseconds(300));  // well into the frame loop
        kill(game, c.signal);
        EXPECT_EQ(c.status, waitFor(game, 10)) << slurp(log);
        EXPECT_NE(slurp(prefs).find("is_card_tip_on=False"), std::string::npos) << slurp(log);
        EXPECT_NE(slurp(log).find("stopped by signal"), std::string::npos) << slurp(log);
        if (!simulating) continue;
        // The summary's last line, and the booked rounds in the preferences.
        const std::string summary = slurp(out);
        EXPECT_EQ(0u, summary.rfind("{\"matches\":", 0)) << summary;
        EXPECT_EQ('\n', summary.back());
        EXPECT_EQ(summary.find("{\"matches\":1000000,"), std::string::npos) << summary;
        EXPECT_NE(slurp(prefs).find("game_count="), std::string::npos) << slurp(prefs);
    }
}

}  // namespace
}  // namespace koikoi::app
