#include "app/BuildInfo.h"

namespace koikoi::app {

// Reads the first character of both strings, so neither pointer may be null.
std::string versionLine(const BuildInfo& build) {
    const std::string version = *build.version ? build.version : "(version unknown)";
    const std::string commit = *build.commit ? build.commit : "unknown";
    return "koikoi " + version + " (commit " + commit + ")";
}

}  // namespace koikoi::app
