#pragma once
// What a binary was built from, for --version: the project's version and the
// commit of its source tree. The build writes both into the game binary alone
// (so a new commit relinks only the game); a tree built outside git reports
// the commit "unknown".
#include <string>

namespace koikoi::app {

struct BuildInfo {
    const char* version = "";
    const char* commit = "";
};

// The build of the running game; defined by the source the build writes,
// which only the game binary links.
BuildInfo thisBuild();

// "koikoi 1.0.0 (commit 0123456789ab)"
std::string versionLine(const BuildInfo& build);

}  // namespace koikoi::app
