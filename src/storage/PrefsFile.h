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
// Safety: flush() writes the whole store to "<path>.tmp", syncs it, renames it
// over the file and syncs the folder, so a crash leaves the old or the new file,
// never a mix. A file that cannot be read or lacks the header line is renamed
// aside to "<path>.damaged" (or ".damaged.2", ".damaged.3", ... if taken), logged,
// and the store starts empty, that is, on every default. A malformed line is
// logged and skipped while the others are kept, a copy of the file as it
// was is kept aside the same way, and the cleaned store is written back at the
// next flush. A file that could not be kept aside is never
// written over: flush() then fails with a log line.
#include <functional>
#include <string>

#include "storage/MemoryPrefs.h"

namespace koikoi {

class PrefsFile : public MapPrefs {
  public:
    explicit PrefsFile(std::string path);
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

    static std::string escape(const std::string& text);
    // False on a malformed escape.
    static bool unescape(const std::string& text, std::string& out);

  private:
    void load();
    void parse(const std::string& content);
    // Renames (or copies) the file aside; false when it could not.
    bool keepAside(bool copy);

    std::string path_;
    std::string asidePath_;
    bool dirty_ = false;
    bool blocked_ = false;  // the file on disk must not be replaced
    std::function<void()> onSaved_;
};

}  // namespace koikoi
