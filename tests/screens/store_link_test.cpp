// The rating dialog's five-star answer opens the stored store address only
// when it is a web address; anything else a hand-edited file names (a local
// file, another program's scheme) is refused with a log line.
#include "screens/StoreLink.h"

#include <gtest/gtest.h>

#include "base/Log.h"
#include "storage/MemoryPrefs.h"
#include "support/fake_backend.h"

namespace koikoi::screens {
namespace {

TEST(StoreLink, OnlyHttpsAddressesAreOpened) {
    struct Case {
        const char* stored;  // nullptr: never written
        bool opened;
    } cases[] = {
        {nullptr, isWebAddress(builtInStoreUrl())},
        {"https://store.example.org/app?id=7", true},
        {"HTTPS://Store.Example.org/", true},
        {"file:///etc/passwd", false},
        {"http://store.example.org/", false},
        {"javascript:alert(1)", false},
        {"https://", false},
        {"https:///etc/passwd", false},
        {"https://store.example.org/a b", false},
        {"https://store.example.org/\n--flag", false},
        {" https://store.example.org/", false},
        {"", false},
    };
    for (const Case& c : cases) {
        base::LogCapture log;
        storage::MemoryPrefs prefs;
        if (c.stored) prefs.setText(kStoreUrlKey, c.stored);
        test::FakePlatform platform;
        EXPECT_EQ(openStorePage(platform, prefs), c.opened) << (c.stored ? c.stored : "default");
        EXPECT_EQ(platform.opened.size(), c.opened ? 1u : 0u) << (c.stored ? c.stored : "default");
        EXPECT_EQ(log.contains("not opening it"), !c.opened) << log.text();
        EXPECT_EQ(hasStorePage(prefs), c.opened) << (c.stored ? c.stored : "default");
    }
}

// A build names no store unless it is configured to (KOIKOI_STORE_URL): the
// game ships no placeholder address to send a player to.
TEST(StoreLink, TheDefaultBuildHasNoStoreAndSoNoRatingDialog) {
    if (!builtInStoreUrl().empty()) GTEST_SKIP() << "built with the store " << builtInStoreUrl();
    storage::MemoryPrefs prefs;
    EXPECT_FALSE(hasStorePage(prefs));
    EXPECT_EQ(storeAddress(prefs), "");
}

}  // namespace
}  // namespace koikoi::screens
