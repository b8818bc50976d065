#include "storage/MemoryPrefs.h"

#include <charconv>

namespace koikoi {

int MapPrefs::getInt(const std::string& key, int defaultValue) const {
    auto it = values_.find(key);
    if (it == values_.end()) return defaultValue;
    const std::string& text = it->second;
    int value = 0;
    auto [ptr, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || ec != std::errc() || ptr != text.data() + text.size()) return defaultValue;
    return value;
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
    values_.erase(key);
}

}  // namespace koikoi
