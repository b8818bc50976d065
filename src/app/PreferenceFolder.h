#pragma once
// The per-user folder was once "<data>/koikoi/koikoi/" (the maker's and the
// game's name both "koikoi"); it is "<data>/koikoi/" now. A player's store
// left in the old folder is moved across on the first start that finds it.
#include <string>

namespace koikoi::app {

// folder is the per-user folder, ending in '/'. Moves prefs.txt and
// prefs.txt.match from folder + "koikoi/" into folder, each only when the new
// folder has no file of that name (a file is never replaced), by a hard link
// and then removing the old name, so that a kill at any moment leaves the
// store under one name or both. Logs (info) what it moved, and (warning)
// what it could not move; the old folder is removed once empty.
void movePreferencesOfTheOldFolder(const std::string& folder);

}  // namespace koikoi::app
