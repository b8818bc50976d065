#pragma once
// Preferences kept in memory: the common map of every store, and the store
// tests use. Integers are kept as their decimal text, so an integer read of
// a text value gives the default unless the text is a decimal integer.
#include <map>
#include <string>

#include "storage/Prefs.h"

namespace koikoi::storage {

class MapPrefs : public Prefs {
  public:
    int getInt(const std::string& key, int defaultValue) const override;
    void setInt(const std::string& key, int value) override;
    std::string getText(const std::string& key, const std::string& defaultValue) const override;
    std::optional<std::string> getText(const std::string& key) const override;
    void setText(const std::string& key, const std::string& value) override;
    bool has(const std::string& key) const override;
    void remove(const std::string& key) override;

    const std::map<std::string, std::string>& entries() const { return values_; }

  protected:
    std::map<std::string, std::string> values_;
};

class MemoryPrefs : public MapPrefs {
  public:
    bool flush() override {
        ++flushCount_;
        return true;
    }
    // How many flushes were asked for (tests check that settings are flushed).
    int flushCount() const { return flushCount_; }

  private:
    int flushCount_ = 0;
};

}  // namespace koikoi::storage
