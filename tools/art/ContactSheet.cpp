/*
 * Reads finished PNGs back from disk and composes them into two large sheets, one for cards and
 * one for other pictures. Both builders work out the sheet size first, fill an opaque background,
 * paste each picture with overScaled and save at the end. The pictures must therefore have been
 * written before writeContactSheets is called. An unreadable card face or catalogue picture stops
 * its builder before anything is saved.
 */
#include "ContactSheet.h"

#include "Image.h"
#include "art/Pictures.h"

#include <algorithm>
#include <cstdio>
#include <filesystem>

namespace koikoi::artgen {
namespace {

// On a 1242-pixel-wide screen the table shows about 15.4 world units across,
// so a table card (1.49 units) is about 120 pixels wide and a hand card
// (scale 2) about 240.
constexpr int kTableW = 120, kTableH = 187;
constexpr int kHandW = 240, kHandH = 373;

// Replaces pixels without blending, and clips to the image, so the rectangle may extend past any
// side.
void fillRect(Image& img, int x, int y, int w, int h, Rgba c) {
    for (int j = std::max(0, y); j < std::min(img.height(), y + h); ++j)
        for (int i = std::max(0, x); i < std::min(img.width(), x + w); ++i) img.at(i, j) = c;
}

// A grey and white checkerboard shows transparent parts of a picture.
void checker(Image& img, int x, int y, int w, int h) {
    // Only the right and bottom sides are clipped, so x and y must not be negative.
    for (int j = 0; j < h; ++j)
        for (int i = 0; i < w; ++i) {
            bool dark = ((i / 12) + (j / 12)) % 2 == 1;
            if (x + i < img.width() && y + j < img.height())
                img.at(x + i, y + j) = dark ? Rgba{96, 96, 104, 255} : Rgba{128, 128, 136, 255};
        }
}

bool cardsSheet(const std::string& assetDir, const std::string& file, Fonts& fonts) {
    const int pad = 16, label = 40;
    int rowH = kHandH + pad;
    // From left to right: four table-size columns, a gap, four hand-size columns and one column
    // for the back. With these constants the hand cards start at x 592, the back at 1632, and the
    // sheet is 1904 wide.
    int w = pad + 4 * (kTableW + pad) + 2 * pad + 4 * (kHandW + pad) + kHandW + 3 * pad;
    int h = label + 12 * rowH + pad;
    Image sheet(w, h);
    fillRect(sheet, 0, 0, w, h, {22, 58, 48, 255});
    TextStyle st;
    st.size = 24;
    st.serif = false;
    drawTextCentered(sheet, fonts.text("table size", st), pad + 2 * (kTableW + pad), label / 2);
    drawTextCentered(sheet, fonts.text("hand size", st),
                     pad + 4 * (kTableW + pad) + 2 * pad + 2 * (kHandW + pad), label / 2);
    for (int month = 1; month <= 12; ++month) {
        int y = label + (month - 1) * rowH;
        for (int i = 1; i <= 4; ++i) {
            // A face's number is its month times 16 plus its place from 1 to 4, so the last card
            // of month 12 is 196.
            Image face = loadPng(art::path(art::cardFaceName(month * 16 + i), assetDir));
            if (face.width() == 0) return false;
            // The smaller card is centred on the height of its hand-size twin, 93 pixels down.
            sheet.overScaled(face, pad + (i - 1) * (kTableW + pad), y + (kHandH - kTableH) / 2,
                             kTableW, kTableH);
            sheet.overScaled(face, pad + 4 * (kTableW + pad) + 2 * pad + (i - 1) * (kHandW + pad),
                             y, kHandW, kHandH);
        }
    }
    Image back = loadPng(art::path("card/back", assetDir));
    Image frame = loadPng(art::path("card/frame", assetDir));
    int bx = w - kHandW - 2 * pad;
    sheet.overScaled(back, bx, label, kHandW, kHandH);
    sheet.overScaled(back, bx, label + rowH, kHandW, kHandH);
    // The frame highlight over the second back, as it sits over a hand card.
    int margin = kHandW * 24 / art::kCardWidth;
    sheet.overScaled(frame, bx - margin, label + rowH - margin, kHandW + 2 * margin,
                     kHandH + 2 * margin);
    return savePng(sheet, file);
}

bool picturesSheet(const std::string& assetDir, const std::string& file, Fonts& fonts) {
    const int cell = 300, pad = 12, label = 30, cols = 8;
    std::vector<const art::Picture*> list;
    for (const auto& p : art::catalogue())
        if (!p.name.starts_with("card/") || p.name == "card/frame" || p.name == "card/circle")
            list.push_back(&p);
    // Rounds up, so a partly filled last row still gets its space: 17 pictures in 8 columns need 3
    // rows.
    int rows = int(list.size() + cols - 1) / cols;
    int w = pad + cols * (cell + pad), h = pad + rows * (cell + label + pad);
    Image sheet(w, h);
    fillRect(sheet, 0, 0, w, h, {36, 36, 40, 255});
    TextStyle st;
    st.size = 18;
    st.serif = false;
    for (std::size_t k = 0; k < list.size(); ++k) {
        const art::Picture& p = *list[k];
        int x = pad + int(k % cols) * (cell + pad), y = pad + int(k / cols) * (cell + label + pad);
        Image img = loadPng(art::path(p.name, assetDir));
        if (img.width() == 0) return false;
        // Shrinks to fit the cell but never enlarges. A 600x150 picture gets 0.5 and becomes
        // 300x75, placed 112 pixels down its cell.
        double s = std::min(1.0, std::min(double(cell) / p.width, double(cell) / p.height));
        // A very thin picture could round down to 0, which overScaled would skip, hence the
        // minimum of 1.
        int dw = std::max(1, int(p.width * s)), dh = std::max(1, int(p.height * s));
        checker(sheet, x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh);
        sheet.overScaled(img, x + (cell - dw) / 2, y + (cell - dh) / 2, dw, dh);
        std::string caption =
            std::string(p.name) + "  " + std::to_string(p.width) + "x" + std::to_string(p.height);
        drawTextCentered(sheet, fonts.text(caption, st), x + cell / 2, y + cell + label / 2);
    }
    return savePng(sheet, file);
}

}  // namespace

bool writeContactSheets(const std::string& assetDir, const std::string& sheetDir, Fonts& fonts) {
    // Existing directories are fine; a failure to create one throws instead of returning false.
    std::filesystem::create_directories(sheetDir);
    // The second sheet is attempted only if the first one was written.
    bool ok = cardsSheet(assetDir, sheetDir + "/cards.png", fonts) &&
              picturesSheet(assetDir, sheetDir + "/pictures.png", fonts);
    if (!ok) std::fprintf(stderr, "artgen: contact sheets not written\n");
    return ok;
}

}  // namespace koikoi::artgen
