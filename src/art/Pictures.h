#pragma once
// The names of the game's pictures and where their files live. The art
// generator draws exactly the pictures listed here, and the game loads them by
// these names, so no other code spells a picture's file name.
#include <span>
#include <string>
#include <string_view>

namespace koikoi::art {

// One picture the generator draws: its name (as "card/11" or "Anim/win1"),
// its size in pixels and, for pictures shown as sprites on the table, its
// width in world units at scale 1 (the height follows from the aspect).
// Canvas pictures have worldWidth 0: they are drawn at one picture pixel per
// pixel of the 1242 × 2208 reference layout.
// slice, when above 0, is the width in pixels of the border that keeps its
// size when the picture is stretched (nine-slice frames, panels, buttons).
struct Picture {
    std::string_view name;
    int width = 0;
    int height = 0;
    float worldWidth = 0;
    int slice = 0;
};

// Table sprites other than the cards (announcements, banners, plates) are
// drawn at this many pixels per world unit.
inline constexpr float kSpritePixelsPerUnit = 200;

// Card faces are drawn at this size; every card picture (faces, back,
// highlights) shares it, so a face and its back swap without a jump.
inline constexpr int kCardWidth = 256;
inline constexpr int kCardHeight = 398;

// Every picture the game uses, in a fixed order.
std::span<const Picture> catalogue();

// The entry of a name, or nullptr when no picture has that name.
const Picture* find(std::string_view name);

// The picture name of a card face, card code month * 16 + index
// (0x11 … 0xC4); an empty name for a code that is no card.
std::string cardFaceName(int code);

// The file of a picture relative to the asset directory: "pictures/" + name + ".png".
std::string file(std::string_view name);

// The resource path that engine::Resources::texture loads a picture by:
// "pictures/" + name (the resources add ".png"). cardFaceResource(code) is
// the same for a card face.
std::string resource(std::string_view name);
std::string cardFaceResource(int code);

// The file of a picture with the asset directory in front. The directory is
// the build's asset folder unless the caller passes another one.
std::string path(std::string_view name);
std::string path(std::string_view name, std::string_view assetDir);

// The picture a one-picture template shows, by the template's resource
// name: "Prefabs/Anim/win1" → "Anim/win1", "Prefabs/light_07" →
// "plate/glow", "Prefabs/ImageSplit" → "ui/split", …; empty for a name that
// is no such template. Templates of several pictures (the plate with its
// three states, the number display, toggles, check boxes) name theirs in code.
std::string_view prefabPicture(std::string_view prefab);

// The art letters Japanese words; some pictures have a variant in another
// language's words, named "<name>.<tag>" ("Anim/win1.zhs"). localized gives
// that variant for a language ("English", "ChineseSimplified",
// "ChineseTraditional", as the text files name them) where the catalogue has
// one, and the name itself otherwise (Japanese, or art the language reads as
// it is). languageTag is the tag of a language, empty for Japanese or unknown.
std::string_view languageTag(std::string_view language);
std::string localized(std::string_view name, std::string_view language);

// Shorthands for the pictures asked for most: the full paths (build asset
// directory) of a card face and of any named picture.
std::string cardFace(int code);
std::string picture(std::string_view name);

}  // namespace koikoi::art
