#pragma once
// The persistent key-value store that every setting and statistic lives in.
// Readers read at the moment of use, so a changed value takes effect at its
// next read. The file-backed implementation is PrefsFile; tests may use MemoryPrefs.
#include <optional>
#include <string>

namespace koikoi::storage {

class Prefs {
public:
    virtual ~Prefs() = default;
    // An integer value; the default when the key is absent or not a decimal integer.
    virtual int getInt(const std::string& key, int defaultValue) const = 0;
    virtual void setInt(const std::string& key, int value) = 0;
    // A text value; the default when the key is absent.
    virtual std::string getText(const std::string& key, const std::string& defaultValue) const = 0;
    // A text value without a default: nothing when the key is absent.
    virtual std::optional<std::string> getText(const std::string& key) const = 0;
    virtual void setText(const std::string& key, const std::string& value) = 0;
    virtual bool has(const std::string& key) const = 0;
    virtual void remove(const std::string& key) = 0;
    // Makes every change so far durable. False (with a log line) when it could not.
    virtual bool flush() = 0;
};

}  // namespace koikoi::storage
