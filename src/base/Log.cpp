/*
 * Routes log lines through one replaceable sink. The sink, the stderr threshold and a flag telling
 * whether the stderr sink is installed live in function-local statics, built on first use. Level
 * filtering happens inside the stderr sink; logWanted consults the flag so callers can skip
 * formatting a line that filter would drop.
 */
#include "base/Log.h"

#include <cstdio>
#include <cstdlib>
#include <optional>

namespace koikoi::base {
namespace {

const char* levelName(LogLevel level) {
    switch (level) {
        case LogLevel::Debug: return "debug";
        case LogLevel::Info: return "info";
        case LogLevel::Warning: return "warning";
        case LogLevel::Error: return "error";
    }
    return "?";
}

LogLevel& threshold();

void stderrSink(LogLevel level, std::string_view text) {
    if (level < threshold()) return;
    std::fprintf(stderr, "koikoi %s: %.*s\n", levelName(level), static_cast<int>(text.size()),
                 text.data());
}

// Runs once, when threshold() is first called, so later changes to KOIKOI_LOG have no effect. An
// unset variable gives Warning silently.
LogLevel initialLevel() {
    const char* env = std::getenv("KOIKOI_LOG");
    const std::optional<LogLevel> level = env ? logLevelNamed(env) : std::nullopt;
    if (env && !level)
        std::fprintf(stderr, "koikoi warning: KOIKOI_LOG=%s is not quiet, warn, info or debug; using warn\n",
                     env);
    return level.value_or(LogLevel::Warning);
}

LogSink& sink() {
    static LogSink current = stderrSink;
    return current;
}

LogLevel& threshold() {
    static LogLevel level = initialLevel();
    return level;
}

bool& stderrOnly() {
    static bool only = true;
    return only;
}

}  // namespace

std::optional<LogLevel> logLevelNamed(std::string_view name) {
    if (name == "quiet") return LogLevel::Error;
    if (name == "warn" || name == "warning") return LogLevel::Warning;
    if (name == "info") return LogLevel::Info;
    if (name == "debug") return LogLevel::Debug;
    return std::nullopt;
}

LogSink setLogSink(LogSink newSink) {
    LogSink old = std::move(sink());
    sink() = newSink ? std::move(newSink) : LogSink(stderrSink);
    // target() yields null unless the sink holds a plain function of this type, so a lambda clears
    // the flag, and putting the stderr sink back sets it again.
    const auto* installed = sink().target<void (*)(LogLevel, std::string_view)>();
    stderrOnly() = installed && *installed == stderrSink;
    return old;
}

void logLine(LogLevel level, std::string_view text) { sink()(level, text);
}

bool logWanted(LogLevel level) { return !stderrOnly() || level >= threshold(); }

LogCapture::LogCapture() {
    // The sink keeps a pointer to this object. Nested captures must end in reverse order, since
    // each puts back the sink it found.
    previous_ = setLogSink([this](LogLevel, std::string_view line) {
        text_.append(line);
        text_.push_back('\n');
    });
}

LogCapture::~LogCapture() { setLogSink(std::move(previous_)); }

}  // namespace koikoi::base
