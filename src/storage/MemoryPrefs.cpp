/*
 * Keeps every value as text in one map that derived stores share, with setInt and getInt
 * converting at the edge. Reads look keys up without operator[], so asking for an absent key never
 * creates an entry, while the setters create or overwrite one.
 */
#include "storage/MemoryPrefs.h"

#include "storage/DecimalText.h"

namespace koikoi::storage {

int MapPrefs::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    return parseIntText(it->second).value_or(defaultValue);
}

void MapPrefs::setInt(const std::string& key, int value) {
    values_[key] = std::to_string(value);
}

std::string MapPrefs::getText(const std::string& key, const std::string& defaultValue) const {
    auto it = values_.find(key);
    return it == values_.end() ? defaultValue : it->second;
}

std::optional<std::string> MapPrefs::getText(const std::string& key) const {
    auto it = values_.find(key);
    if (it == values_.end()) return std::nullopt;
    return it->second;
}

void MapPrefs::setText(const std::string& key, const std::string& value) {
    values_[key] = value;
}

bool MapPrefs::has(const std::string& key) const {
    return values_.count(key) != 0;
}

void MapPrefs::remove(const std::string& key) {
    // Erasing an absent key removes nothing, so callers need not ask has() first.
    values_.erase(key);
}

}  // namespace koikoi::storage
