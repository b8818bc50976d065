#pragma once
// The store page the rating dialog's five-star answer opens. The address is a
// setting (another store can be named without a new build), so it is read
// from a file anyone could edit and is handed to the desktop's opener only
// when it is an https: web address.
#include <string_view>

#include "engine/Backend.h"
#include "storage/Prefs.h"

namespace koikoi::screens {

inline constexpr const char* kStoreUrlKey = "store_url";
inline constexpr const char* kDefaultStoreUrl = "https://apps.example.com/koikoi";

// "https://" (any letter case), a host, and no spaces or control bytes.
bool isWebAddress(std::string_view url);

// Opens the stored store page; false (with a log line) when the address was
// refused or the platform could not open it.
bool openStorePage(engine::Platform& platform, const Prefs& prefs);

}  // namespace koikoi::screens
