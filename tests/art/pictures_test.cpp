// The picture catalogue against what the art generator writes.
#include "art/Pictures.h"

#include <gtest/gtest.h>

#include <unistd.h>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

namespace fs = std::filesystem;
using namespace koikoi;

namespace {

// Width and height from a PNG's header chunk; (0, 0) when it is no PNG.
std::pair<int, int> pngSize(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    // A PNG opens with an 8-byte signature, then a 4-byte length and the 4-byte type of the header
    // chunk. Width therefore sits at byte 16 and height at byte 20, and 24 bytes are just enough.
    unsigned char h[24] = {};
    in.read(reinterpret_cast<char*>(h), sizeof h);
    // A missing file or one shorter than 24 bytes leaves the stream failed, so it also ends up as
    // (0, 0).
    if (!in || h[1] != 'P' || h[2] != 'N' || h[3] != 'G') return {0, 0};
    // PNG numbers are big-endian: the bytes 00 00 02 1C give 512 + 28 = 540. The buffer is
    // unsigned so that bytes from 0x80 up are not sign-extended.
    auto be = [&](int o) { return (h[o] << 24) | (h[o + 1] << 16) | (h[o + 2] << 8) | h[o + 3]; };
    return {be(16), be(20)};
}

std::string bytes(const fs::path& p) {
    std::ifstream in(p, std::ios::binary);
    std::string s;
    // The last read usually comes up short and fails, but gcount still reports its bytes. A file
    // of 70000 bytes arrives as 65536 and then 4464; the next read yields 0 and ends the loop.
    char buf[65536];
    while (in.read(buf, sizeof buf) || in.gcount() > 0) s.append(buf, std::size_t(in.gcount()));
    return s;
}

}  // namespace

// A code holds the month, 1 to 12, in its high four bits and the card, 1 to 4, in the low four. So
// 0xA3 is month 10, card 3, while 0x10, 0x15, 0x01 and 0xD1 each break one of the two ranges and
// get an empty name.
TEST(Pictures, CardFaceNamesFollowCodesAndRejectNonCards) {
    struct Case {
        int code;
        const char* name;
    } cases[] = {{0x11, "card/11"}, {0x24, "card/24"}, {0xA3, "card/A3"}, {0xC4, "card/C4"},
                 {0x10, ""},        {0x15, ""},        {0x01, ""},        {0xD1, ""},
                 {0, ""},           {-17, ""}};
    for (const auto& c : cases) EXPECT_EQ(art::cardFaceName(c.code), c.name) << std::hex << c.code;
    // The faces open the catalogue in code order, as the card-picture table expects.
    auto list = art::catalogue();
    // The first 48 entries must stay in this order. Month 3, card 2 is entry 2 * 4 + 2 - 1 = 9 and
    // has the code 3 * 16 + 2 = 0x32.
    for (int m = 1; m <= 12; ++m)
        for (int i = 1; i <= 4; ++i)
            EXPECT_EQ(list[(m - 1) * 4 + i - 1].name, art::cardFaceName(m * 16 + i));
    EXPECT_EQ(art::cardFace(0x11), art::path("card/11"));
    EXPECT_EQ(art::cardFaceResource(0xB3), "pictures/card/B3");
    // Card 5 does not exist, so the result is empty, not a bare folder or a name that leads
    // nowhere.
    EXPECT_EQ(art::cardFaceResource(0x55), "");
    EXPECT_EQ(art::path("card/back", "/x/"), "/x/pictures/card/back.png");
    EXPECT_EQ(art::find("nothing/here"), nullptr);
}

TEST(Pictures, EveryAnnouncementTemplateNameHasItsPicture) {
    // The template names the table loads its announcements and banners by.
    const char* prefabs[] = {"Prefabs/Anim/animChiDuan",
                             "Prefabs/Anim/chiDuan1",
                             "Prefabs/Anim/chiDuan2",
                             "Prefabs/Anim/qinDuan1",
                             "Prefabs/Anim/qinDuan2",
                             "Prefabs/Anim/animLight",
                             "Prefabs/Anim/threeLight1",
                             "Prefabs/Anim/threeLight2",
                             "Prefabs/Anim/fourLight1",
                             "Prefabs/Anim/fourLight2",
                             "Prefabs/Anim/fiveLight1",
                             "Prefabs/Anim/fiveLight2",
                             "Prefabs/Anim/animRainLight",
                             "Prefabs/Anim/rainFourLight1",
                             "Prefabs/Anim/rainFourLight2",
                             "Prefabs/Anim/rainFourLight3",
                             "Prefabs/Anim/animZhuLuDie",
                             "Prefabs/Anim/zhuLuDie1",
                             "Prefabs/Anim/zhuLuDie2",
                             "Prefabs/Anim/zhuLuDie3",
                             "Prefabs/Anim/animJianJiu",
                             "Prefabs/Anim/huaJianJiu1",
                             "Prefabs/Anim/huaJianJiu2",
                             "Prefabs/Anim/huaJianJiu3",
                             "Prefabs/Anim/yueJianJiu1",
                             "Prefabs/Anim/yueJianJiu2",
                             "Prefabs/Anim/yueJianJiu3",
                             "Prefabs/Anim/pointGet",
                             "Prefabs/Anim/stripGet",
                             "Prefabs/Anim/skinGet",
                             "Prefabs/Anim/win1",
                             "Prefabs/Anim/win2",
                             "Prefabs/Anim/lose1",
                             "Prefabs/Anim/lose2",
                             "Prefabs/Anim/handFour",
                             "Prefabs/Anim/bang",
                             "Prefabs/koikoi",
                             "Prefabs/light_07",
                             "Prefabs/gainBack",
                             "Prefabs/ImageSplit",
                             "Prefabs/ImageRule",
                             "Prefabs/ImageArrow"};
    for (const char* prefab : prefabs) {
        // Two lookups are chained: template to picture name, then name to catalogue entry. The
        // quoted name in the message shows which of them failed.
        std::string_view name = art::prefabPicture(prefab);
        EXPECT_NE(art::find(name), nullptr) << prefab << " -> '" << name << "'";
    }
    EXPECT_EQ(art::prefabPicture("Prefabs/Anim/nothing"), "");
    // The full template name has to match; a familiar ending without the Prefabs folder is not
    // enough.
    EXPECT_EQ(art::prefabPicture("Anim/win1"), "");
}

TEST(Pictures, EveryNameIsUniqueAndItsFileHasItsSize) {
    std::set<std::string_view> seen;
    for (const auto& p : art::catalogue()) {
        EXPECT_TRUE(seen.insert(p.name).second) << "twice: " << p.name;
        // A picture whose file is missing comes back as 0 by 0 and so fails the size checks.
        auto [w, h] = pngSize(art::path(p.name));
        EXPECT_EQ(w, p.width) << p.name;
        EXPECT_EQ(h, p.height) << p.name;
        // Compares addresses, so find must return the very entry the catalogue hands out, not an
        // equal copy.
        EXPECT_EQ(art::find(p.name), &p);
    }
}

TEST(Pictures, GeneratorWritesTheSameBytesOnEveryRun) {
    // The generator is expected in the same folder as the game binary.
    fs::path gen = fs::path(KOIKOI_BINARY).parent_path() / "koikoi_artgen";
    // The process id keeps test runs going on at the same time out of each other's folder.
    fs::path out = fs::temp_directory_path() / ("koikoi_art_" + std::to_string(::getpid()));
    // Files left by an earlier process with the same id could otherwise pass for fresh output.
    fs::remove_all(out);
    std::string cmd = "\"" + gen.string() + "\" \"" + out.string() + "\" > /dev/null";
    ASSERT_EQ(std::system(cmd.c_str()), 0);
    for (const auto& p : art::catalogue()) {
        std::string again = bytes(out / art::file(p.name));
        // Two unreadable files would both read as empty and compare equal, so this has to come
        // before the comparison.
        ASSERT_FALSE(again.empty()) << p.name;
        // The other side is the built asset, so this also fails when the assets were made by a
        // generator that drew differently.
        EXPECT_EQ(again, bytes(art::path(p.name))) << p.name << " differs between runs";
    }
    fs::remove_all(out);
}
