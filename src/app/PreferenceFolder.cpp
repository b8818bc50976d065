#include "app/PreferenceFolder.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "base/Log.h"

namespace koikoi::app {

void movePreferencesOfTheOldFolder(const std::string& folder) {
    const std::string old = folder + "koikoi/";
    for (const char* name : {"prefs.txt", "prefs.txt.match"}) {
        const std::string from = old + name, to = folder + name;
        if (::access(from.c_str(), F_OK) != 0) continue;
        // link() never replaces what is there: a store already in the new
        // folder is the one in use, and the old one stays where it is.
        if (::link(from.c_str(), to.c_str()) != 0) {
            if (errno == EEXIST) continue;
            // A file system without hard links (the browser's): a rename,
            // once nothing is found under the new name.
            if (::access(to.c_str(), F_OK) != 0 && errno == ENOENT && ::rename(from.c_str(), to.c_str()) == 0) {
                base::logInfo("moved ", from, " to ", to);
                continue;
            }
            base::logWarning("could not move ", from, " to ", to, " (", std::strerror(errno), "); it stays there");
            continue;
        }
        if (::unlink(from.c_str()) != 0)
            base::logWarning("moved ", from, " to ", to, " but could not remove the old name (", std::strerror(errno), ")");
        else
            base::logInfo("moved ", from, " to ", to);
    }
    ::rmdir(old.c_str());  // only when empty; otherwise it stays
}

}  // namespace koikoi::app
