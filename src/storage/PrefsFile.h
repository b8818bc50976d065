#pragma once
// The preference store kept in one text file.
//
// Format (UTF-8 text, one entry a line):
//     koikoi-prefs 1
//     key=value
// Keys and values are escaped so that any text round-trips: a backslash is
// written "\\", an equals sign "\=", and every control byte (newline, CR,
// tab, ...) as "\xHH". Blank lines are ignored.
//
// Safety: flush() writes the whole store to a new temporary file beside it
// ("<path>.tmp-XXXXXX", created exclusively, so nothing planted there is
// written through), syncs it, renames it over the file and syncs the folder,
// so a crash leaves the old or the new file, never a mix. A path that is a
// link is followed once at the start: saves go to the link's target.
//
// A file that cannot be read, lacks the header line or is larger than 1 MB is
// renamed aside to "<path>.damaged" (or ".damaged.2", ".damaged.3", ... if
// taken), logged, and the store starts empty, that is, on every default. A
// malformed line (a counter that is not a whole number from 0 up, or a
// booking marker that is not "<match> <round>", among them) is logged and
// skipped while the others are kept, a copy of the file as it was is kept
// aside the same way, and the cleaned store is written back at the next
// flush. A file that could not be kept aside, and anything at the path
// that is not a regular file (a folder, a device), is never written over:
// flush() then fails with a log line. A failing save is logged once until
// its reason changes.
//
// Every limit the reader keeps is kept by the writer too, at one place
// (refusal()): a value the reader would skip (an empty key, a counter that is
// not a whole number from 0 up, a malformed marker) or one that would take
// the file past the size it is read up to is refused with a log line, and
// the key keeps its old value. A store opened read-only (another copy of
// the game holds it, see storage/StoreLock.h) reads the file and never
// writes, moves or removes anything.
#include <cstddef>
#include <functional>
#include <optional>
#include <string>

#include "storage/MemoryPrefs.h"

namespace koikoi::storage {

class PrefsFile : public MapPrefs {
  public:
    enum class Access { owner, readOnly };
    explicit PrefsFile(std::string path, Access access = Access::owner);
    ~PrefsFile() override;  // flushes unsaved changes
    PrefsFile(const PrefsFile&) = delete;
    PrefsFile& operator=(const PrefsFile&) = delete;

    void setInt(const std::string& key, int value) override;
    void setText(const std::string& key, const std::string& value) override;
    void remove(const std::string& key) override;
    bool flush() override;

    // Called after every flush that wrote the file: a browser copies the
    // folder to its lasting storage then.
    void setOnSaved(std::function<void()> onSaved) { onSaved_ = std::move(onSaved); }

    const std::string& path() const { return path_; }
    // Where a damaged file was put, or empty.
    const std::string& asidePath() const { return asidePath_; }

    bool readOnly() const { return readOnly_; }

    // Why `key` = `value` cannot be written so that it reads back, or nothing.
    std::optional<std::string> refusal(const std::string& key, const std::string& value) const;

    // True for a file that is not empty and holds neither the header nor any
    // line of a key the game stores: not a preference file at all.
    static bool holdsNoPreferenceLines(const std::string& content);
    // The same for the file at `path` (false when it cannot be read).
    static bool isForeignFile(const std::string& path);

    static std::string escape(const std::string& text);
    // False on a malformed escape.
    static bool unescape(const std::string& text, std::string& out);

  private:
    void load();
    void parse(const std::string& content);
    // Renames the file aside, or with `copy` writes those bytes beside it;
    // false when it could not.
    bool keepAside(const std::string* copy);
    // What `key` holds, said for a log line, when `value` is not that (a
    // counter that is not a whole number from 0 up, a malformed booking
    // marker); null for a value the key can hold.
    static const char* valueRule(const std::string& key, const std::string& value);
    void reportFailure(const std::string& message);
    // Keeps the byte count when `value` may be stored; logs and false otherwise.
    bool store(const std::string& key, const std::string& value);
    static std::size_t lineBytes(const std::string& key, const std::string& value);

    std::string path_;
    std::string asidePath_;
    bool readOnly_ = false;
    std::size_t bytes_ = 0;    // of the lines the file holds (the header aside)
    bool dirty_ = false;
    bool blocked_ = false;     // the file on disk must not be replaced
    std::string lastFailure_;  // the save failure last logged
    std::function<void()> onSaved_;
};

}  // namespace koikoi::storage
