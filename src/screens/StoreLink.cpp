/*
 * Decides which store address applies and hands it to the platform only after isWebAddress accepts
 * it, the same test hasStorePage uses to say whether a page can be offered.
 */
#include "screens/StoreLink.h"

#include <cctype>

#include "base/Log.h"

#ifndef KOIKOI_STORE_URL
#define KOIKOI_STORE_URL ""
#endif

namespace koikoi::screens {

bool isWebAddress(std::string_view url) {
    constexpr std::string_view kScheme = "https://";
    // The scheme has 8 characters, so at least 9 are required; this also keeps the later read of
    // the first host character in range.
    if (url.size() <= kScheme.size()) return false;
    for (std::size_t i = 0; i < kScheme.size(); ++i)
        if (std::tolower(static_cast<unsigned char>(url[i])) != kScheme[i]) return false;
    // Compared as unsigned, since bytes above 0x7F could otherwise be negative and be refused as
    // control characters.
    for (char c : url)
        if (static_cast<unsigned char>(c) <= ' ' || c == 0x7F) return false;
    const char host = url[kScheme.size()];
    return host != '/' && host != '?' && host != '#' && host != '@';
}

std::string_view builtInStoreUrl() {
    return KOIKOI_STORE_URL;
}

std::string storeAddress(const storage::Prefs& prefs) {
    return prefs.getText(kStoreUrlKey, std::string(builtInStoreUrl()));
}

bool hasStorePage(const storage::Prefs& prefs) {
    return isWebAddress(storeAddress(prefs));
}

bool openStorePage(engine::Platform& platform, const storage::Prefs& prefs) {
    const std::string url = storeAddress(prefs);
    if (!isWebAddress(url)) {
        base::logWarning("the store address '", url, "' (", kStoreUrlKey,
                   ") is not an https: web address; not opening it");
        return false;
    }
    return platform.openUrl(url);
}

}  // namespace koikoi::screens
