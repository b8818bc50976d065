#pragma once
// Finds the font file and face for a typeface request. The CJK glyph shapes
// differ between Japanese, Simplified and Traditional Chinese, so the face is
// chosen by script. Subsets shipped with the game's assets come first (the
// browser build has no other fonts): one file a face, named after the
// collection and the script, as "NotoSansCJK-Regular-JP.otf". Then
// fontconfig is asked for the exact Noto CJK family, and the
// family it returns is checked (fontconfig never fails; it substitutes). When
// fontconfig has no such family the known Debian paths are tried, then any
// sans or serif face fontconfig offers, with a warning that glyphs may be missing.
#include <optional>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace koikoi::engine {

struct FontFace {
    std::string file;
    int index = 0;           // face index inside a .ttc collection
    std::string family;      // what was found, for the log
    bool exact = false;      // the requested Noto CJK family itself
};

struct FontSources {
    std::string bundled;  // folder of the subsets shipped with the assets; empty: none
    bool useFontconfig = true;
    // Folders holding NotoSansCJK-Regular.ttc and its siblings.
    std::vector<std::string> folders{"/usr/share/fonts/opentype/noto",
                                     "/usr/share/fonts/opentype/noto-cjk",
                                     "/usr/share/fonts/noto-cjk"};
};

// "Noto Sans CJK JP", "Noto Serif CJK TC", ...
std::string notoFamily(FontFamily family, Script script);
// Face index of a script inside the Noto CJK collections (JP 0, SC 2, TC 3).
int notoFaceIndex(Script script);

// The face to open for a request, or nothing (logged) when no font is there.
std::optional<FontFace> locateFont(FontFamily family, FontWeight weight, Script script,
                                   const FontSources& sources);

}  // namespace koikoi::engine
