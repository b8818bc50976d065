#pragma once
// Contact sheets: every picture the generator drew, composed onto a few large
// PNGs so a person can review the whole set at a glance.
#include "Text.h"

#include <string>

namespace koikoi::artgen {

// Reads the pictures back from assetDir and writes cards.png (the 48 faces
// and the back at table and at hand size) and pictures.png (every other
// picture, scaled into labelled cells) into sheetDir.
bool writeContactSheets(const std::string& assetDir, const std::string& sheetDir, Fonts& fonts);

}  // namespace koikoi::artgen
