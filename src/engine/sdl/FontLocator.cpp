/*
 * Turns a family, weight and script into a font file plus a face index by trying sources in turn
 * and returning the first that fits. The same three values yield both the file names probed on
 * disk and the family name sent to fontconfig, so the naming helpers must agree with each other. A
 * fontconfig answer with another family name is held back as a fallback while the folders are
 * searched, and is used only when they hold nothing. No state is kept between calls, so every
 * request repeats the search.
 */
#include "engine/sdl/FontLocator.h"

#ifndef KOIKOI_NO_FONTCONFIG
#include <fontconfig/fontconfig.h>
#endif

#include <filesystem>

#include "base/Log.h"

namespace koikoi::engine {
namespace {

const char* scriptSuffix(Script script) {
    switch (script) {
        case Script::SimplifiedChinese: return "SC";
        case Script::TraditionalChinese: return "TC";
        case Script::Japanese:
        case Script::Latin: return "JP";  // the JP face carries the Latin glyphs too
    }
    // Reached only for a value outside the enumerators. Without a default case, compilers can warn
    // when a new script is added but not handled here.
    return "JP";
}

const char* weightName(FontWeight weight) { return weight == FontWeight::Bold ? "Bold" : "Regular"; }

// "NotoSansCJK-Bold", "NotoSerifCJK-Regular", ...: the collection's file name stem.
std::string collectionStem(FontFamily family, FontWeight weight) {
    return std::string(family == FontFamily::Serif ? "NotoSerifCJK-" : "NotoSansCJK-") +
           weightName(weight);
}

#ifdef KOIKOI_NO_FONTCONFIG
// Built without fontconfig (the browser): only the folders are searched.
std::optional<FontFace> fontconfigMatch(const std::string&, FontWeight) {
    return std::nullopt;
}
#else
// Asks fontconfig for the best match of a family and weight.
std::optional<FontFace> fontconfigMatch(const std::string& family, FontWeight weight) {
    // FcInit loads the default configuration once per process; later calls are cheap.
    if (!FcInit()) return std::nullopt;
    FcConfig* config = nullptr;  // the current (default) configuration
    std::optional<FontFace> result;
    FcPattern* pattern = FcPatternCreate();
    FcPatternAddString(pattern, FC_FAMILY, reinterpret_cast<const FcChar8*>(family.c_str()));
    FcPatternAddInteger(pattern, FC_WEIGHT,
                        weight == FontWeight::Bold ? FC_WEIGHT_BOLD : FC_WEIGHT_REGULAR);
    // Both substitutions must run before FcFontMatch: the first applies the configuration's rules,
    // the second fills in properties still unset.
    FcConfigSubstitute(config, pattern, FcMatchPattern);
    FcDefaultSubstitute(pattern);
    FcResult status = FcResultNoMatch;
    if (FcPattern* match = FcFontMatch(config, pattern, &status)) {
        FcChar8* file = nullptr;
        FcChar8* found = nullptr;
        int index = 0;
        // The returned strings belong to the match pattern, so they are copied into the face
        // before that pattern is destroyed. A match without a file name yields no result.
        if (FcPatternGetString(match, FC_FILE, 0, &file) == FcResultMatch) {
            FcPatternGetInteger(match, FC_INDEX, 0, &index);
            FontFace face;
            face.file = reinterpret_cast<const char*>(file);
            face.index = index;
            if (FcPatternGetString(match, FC_FAMILY, 0, &found) == FcResultMatch)
                face.family = reinterpret_cast<const char*>(found);
            // Only the first family name listed is compared. Asking for "Noto Sans CJK JP" and
            // getting "DejaVu Sans" gives false, which sends locateFont on to the folders.
            face.exact = face.family == family;
            result = face;
        }
        FcPatternDestroy(match);
    }
    FcPatternDestroy(pattern);
    return result;
}
#endif

std::optional<FontFace> bundledSubset(FontFamily family, FontWeight weight, Script script,
                                      const FontSources& sources) {
    if (sources.bundled.empty()) return std::nullopt;
    // For example, serif, bold and Traditional Chinese in "assets/fonts" give
    // "assets/fonts/NotoSerifCJK-Bold-TC.otf".
    const std::string file = sources.bundled + "/" + collectionStem(family, weight) + "-" +
                             scriptSuffix(script) + ".otf";
    // With an error code the check returns false for a missing or unreadable path instead of
    // throwing.
    std::error_code error;
    if (!std::filesystem::is_regular_file(file, error)) return std::nullopt;
    // The index is 0 whatever the script, since each subset file holds a single face.
    return FontFace{file, 0, notoFamily(family, script), true};
}

std::optional<FontFace> knownPath(FontFamily family, FontWeight weight, Script script,
                                  const FontSources& sources) {
    // One collection serves all scripts, so the script affects only the face index: Simplified
    // Chinese opens the same file as Japanese, at index 2 instead of 0.
    const std::string name = collectionStem(family, weight) + ".ttc";
    for (const auto& folder : sources.folders) {
        const std::string file = folder + "/" + name;
        std::error_code error;
        if (std::filesystem::is_regular_file(file, error))
            return FontFace{file, notoFaceIndex(script), notoFamily(family, script), true};
    }
    return std::nullopt;
}

}  // namespace

std::string notoFamily(FontFamily family, Script script) {
    return std::string(family == FontFamily::Serif ? "Noto Serif CJK " : "Noto Sans CJK ") +
           scriptSuffix(script);
}

int notoFaceIndex(Script script) {
    switch (script) {
        case Script::SimplifiedChinese: return 2;
        case Script::TraditionalChinese: return 3;
        case Script::Japanese:
        case Script::Latin: return 0;
    }
    return 0;
}

std::optional<FontFace> locateFont(FontFamily family, FontWeight weight, Script script,
                                   const FontSources& sources) {
    if (auto subset = bundledSubset(family, weight, script, sources)) return subset;
    const std::string wanted = notoFamily(family, script);
    std::optional<FontFace> generic;
    if (sources.useFontconfig) {
        auto match = fontconfigMatch(wanted, weight);
        if (match && match->exact) return match;
        generic = std::move(match);
    }
    if (auto known = knownPath(family, weight, script, sources)) return known;
    // A substitute from the first query is kept, so the plain serif or sans-serif query runs only
    // when that query gave no file.
    if (sources.useFontconfig && (!generic || generic->file.empty()))
        generic = fontconfigMatch(family == FontFamily::Serif ? "serif" : "sans-serif", weight);
    if (generic && !generic->file.empty()) {
        base::logWarning("font ", wanted, " ", weightName(weight), " not found (install fonts-noto-cjk); using ",
                   generic->family, " from ", generic->file, ", some glyphs may be missing");
        generic->exact = false;
        return generic;
    }
    base::logError("font ", wanted, " ", weightName(weight),
             " not found and no other font is installed (install fonts-noto-cjk); text is not drawn");
    return std::nullopt;
}

}  // namespace koikoi::engine
