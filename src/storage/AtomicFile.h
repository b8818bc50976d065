#pragma once
// Small files the game keeps (the preference file, the match in progress)
// written so that a crash at any moment leaves the old file or the new one,
// never a mix: the data goes to a new temporary file beside the target
// ("<path>.tmp-<pid>-XXXXXX", made with mkstemp, so nothing planted there
// is written through, and named by the process that made it), is synced,
// renamed over the target, and the folder is synced. A name that would not
// fit the folder's 255-byte limit with a suffix is shortened, with a hash of
// the whole name, so every file kept beside the target can still be made. Reading refuses what is not a plain file or is too large; a file
// found damaged is renamed aside as "<path>.damaged" (".damaged.2", …).
#include <cstddef>
#include <optional>
#include <string>

namespace koikoi::storage {

enum class ReadResult { Ok, Missing, Failed, NotAFile, TooLarge };

// Reads a regular file whole (never through a link, never blocking on a
// pipe); `error` says why it failed.
ReadResult readWholeFile(const std::string& path, std::size_t maxBytes, std::string& out,
                         std::string& error);

// Writes `data` to `path` by the temporary-file discipline above. The error
// text when it fails; the old file is then unchanged.
std::optional<std::string> writeFileAtomically(const std::string& path, const std::string& data);

// Writes data to a file that must not exist yet (never through a link); a
// file left half-written is removed. The error text when it fails.
std::optional<std::string> writeNewFile(const std::string& path, const std::string& data);

// Temporaries a crash left between writing and renaming: plain files of
// this user named "<file>.tmp", "<file>.tmp-XXXXXX" or
// "<file>.tmp-<pid>-XXXXXX" whose process is gone. Call it only while holding
// the store's lock: a live process's temporary is never touched.
void removeStaleTemporaries(const std::string& path);

// `path` with `suffix` added to its last part, the name shortened (its
// start kept, a hash of the whole name added) when the two would not fit
// in one file name.
std::string besideName(const std::string& path, const std::string& suffix);

// The free name "<path>.damaged", or ".damaged.2", ".damaged.3", …
std::string asideName(const std::string& path);

// The file a chain of links ends at (a path that is no link as it is).
std::string followLinks(const std::string& path);

// The steps of an atomic write, for tests that stop the process at each.
enum class WriteStep { temporaryCreated, halfWritten, written, synced, renamed, folderSynced };
// Called at every step of every atomic write when set (tests only).
using WriteStepProbe = void (*)(WriteStep step, const std::string& path);
void setWriteStepProbe(WriteStepProbe probe);

}  // namespace koikoi::storage
