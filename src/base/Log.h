#pragma once
// The game's debug log. Lines go to stderr by default; tests and the app can
// install a sink to capture them. One thread only, like the rest of the game.
#include <functional>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>

namespace koikoi::base {

enum class LogLevel { Debug, Info, Warning, Error };

using LogSink = std::function<void(LogLevel, std::string_view)>;

// Replaces the sink; returns the previous one so a test can restore it.
LogSink setLogSink(LogSink sink);
// The stderr sink drops lines below the level KOIKOI_LOG names: quiet
// (errors only), warn (the default), info or debug. A captured or installed
// sink sees every line.
void logLine(LogLevel level, std::string_view text);
// The level of a KOIKOI_LOG value; nothing for a name it does not take.
std::optional<LogLevel> logLevelNamed(std::string_view name);
// False when a line of this level would be dropped: the debug lines of a hot
// loop then cost no formatting.
bool logWanted(LogLevel level);

namespace detail {
template <typename... Args>
std::string concat(Args&&... args) {
    std::ostringstream out;
    (out << ... << args);
    return out.str();
}
}  // namespace detail

template <typename... Args>
void logDebug(Args&&... args) {
    if (logWanted(LogLevel::Debug)) logLine(LogLevel::Debug, detail::concat(args...));
}
template <typename... Args>
void logInfo(Args&&... args) { logLine(LogLevel::Info, detail::concat(args...)); }
template <typename... Args>
void logWarning(Args&&... args) { logLine(LogLevel::Warning, detail::concat(args...)); }
template <typename... Args>
void logError(Args&&... args) { logLine(LogLevel::Error, detail::concat(args...)); }

// Captures log lines for the lifetime of the object (tests).
class LogCapture {
public:
    LogCapture();
    ~LogCapture();
    LogCapture(const LogCapture&) = delete;
    LogCapture& operator=(const LogCapture&) = delete;
    const std::string& text() const { return text_; }
    bool contains(std::string_view needle) const { return text_.find(needle) != std::string::npos; }

private:
    std::string text_;
    LogSink previous_;
};

}  // namespace koikoi::base
