#pragma once
// The store page the rating dialog's five-star answer opens. A build names it
// (the CMake cache variable KOIKOI_STORE_URL, empty by default) and the
// setting store_url can name another without a new build; as that is read
// from a file anyone could edit, it is handed to the desktop's opener only
// when it is an https: web address. With no address there is nothing to rate
// at, and the rating dialog is never shown.
#include <string>
#include <string_view>

#include "engine/Backend.h"
#include "storage/Prefs.h"

namespace koikoi::screens {

inline constexpr const char* kStoreUrlKey = "store_url";

// The address this build was configured with; empty when none.
std::string_view builtInStoreUrl();
// store_url when set, else the build's address.
std::string storeAddress(const storage::Prefs& prefs);
// Whether the rating dialog may be shown: there is an https: address to open.
bool hasStorePage(const storage::Prefs& prefs);

// "https://" (any letter case), a host, and no spaces or control bytes.
bool isWebAddress(std::string_view url);

// Opens the stored store page; false (with a log line) when the address was
// refused or the platform could not open it.
bool openStorePage(engine::Platform& platform, const storage::Prefs& prefs);

}  // namespace koikoi::screens
