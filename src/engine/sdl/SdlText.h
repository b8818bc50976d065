#pragma once
// Text for the SDL renderer: opens the Noto CJK face a request names (one
// TTF_Font per face, set to each request's size and outline as it is used:
// a font of the 20 MB CJK files costs megabytes), renders UTF-8 text white on
// transparent, and keeps the results as textures in a cache keyed by
// (text, font, wrap width).
//
// The cache is bounded by texture bytes and entry count, least recently used
// first, but never drops a texture drawn in the current frame. A texture a
// caller still holds (rendered and not released) may lose its pixels to the
// bound; drawing it re-renders it from its key, so ids stay valid until released.
// The texture of a text nobody holds any more (a clock's last minute, a
// round's label) is let go once unused for a while; its entry stays, so it
// is still measured without rendering.
#include <cstddef>
#include <cstdint>
#include <list>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <utility>

#include "engine/Backend.h"
#include "engine/sdl/FontLocator.h"

struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
typedef struct _TTF_Font TTF_Font;

namespace koikoi::engine {

struct TextCacheLimits {
    std::size_t bytes = 48u << 20;  // texture pixels kept, 4 bytes each
    std::size_t entries = 4096;
};

class SdlText {
public:
    SdlText(SDL_Renderer* renderer, FontSources sources, TextCacheLimits limits);
    ~SdlText();
    SdlText(const SdlText&) = delete;
    SdlText& operator=(const SdlText&) = delete;

    TextMetrics measure(std::string_view text, const FontRequest& font, int wrapWidth);
    // Adds a holder to the text's texture (id 0 for empty text or no font).
    TextureInfo render(std::string_view text, const FontRequest& font, int wrapWidth);
    // Drops one holder; false when the id is not a text texture.
    bool release(TextureId id);
    // The texture to draw for an id (re-rendered when the bound dropped it),
    // marked as used this frame; nullptr for ids that are not text textures.
    SDL_Texture* texture(TextureId id);
    // Uses from now on are stamped with `ms` (the renderer's clock).
    void setClock(std::uint64_t ms) { nowMs_ = ms; }
    // Ends a frame: applies the bound, keeping what the frame used.
    void endFrame();
    // Lets go of the textures of texts nobody holds that were last used
    // before `ms`, and applies the bound to what was used before then (so a
    // run that draws no frames stays bounded too); returns how many textures
    // were let go.
    std::size_t letGoOfUnheldUsedBefore(std::uint64_t ms);

    static bool isTextId(TextureId id) { return (id & kTextIdBit) != 0; }
    std::size_t cachedBytes() const { return bytes_; }
    std::size_t cachedEntries() const { return entries_.size(); }
    std::size_t openedFonts() const { return opened_.size(); }

private:
    static constexpr TextureId kTextIdBit = 0x80000000u;

    struct Key {
        std::string text;
        FontRequest font;
        int wrap = 0;
    };
    struct KeyView {
        std::string_view text;
        FontRequest font;
        int wrap = 0;
    };
    struct KeyHash {
        using is_transparent = void;
        std::size_t operator()(const KeyView& k) const;
        std::size_t operator()(const Key& k) const { return (*this)(KeyView{k.text, k.font, k.wrap}); }
    };
    struct KeyEqual {
        using is_transparent = void;
        static KeyView view(const Key& k) { return {k.text, k.font, k.wrap}; }
        static KeyView view(const KeyView& k) { return k; }
        template <typename A, typename B>
        bool operator()(const A& a, const B& b) const {
            const KeyView x = view(a), y = view(b);
            return x.text == y.text && x.font == y.font && x.wrap == y.wrap;
        }
    };
    struct Entry {
        Key key;
        TextureId id = 0;
        TextMetrics metrics;
        SDL_Texture* texture = nullptr;
        int holders = 0;
        std::uint64_t lastUse = 0;    // frame
        std::uint64_t lastUseMs = 0;  // the clock
    };
    using Lru = std::list<Entry>;  // most recently used first

    Lru::iterator lookup(std::string_view text, const FontRequest& font, int wrapWidth);
    void touch(Lru::iterator it);
    bool makeTexture(Entry& entry);
    bool textureFrom(Entry& entry, SDL_Surface* surface);  // frees the surface
    void dropTexture(Entry& entry);
    void erase(Lru::iterator it);
    // Drops the least recently used entries until the cache is within its
    // bound, up to the first one `keep` says to keep (the list is in order of
    // use, so everything after that one is kept as well).
    template <typename Keep>
    void applyBound(Keep keep);
    TTF_Font* openFont(const FontRequest& font);
    // White text (with a black stroke when the request has an outline).
    SDL_Surface* renderSurface(const Key& key);

    SDL_Renderer* renderer_;
    FontSources sources_;
    TextCacheLimits limits_;
    Lru entries_;
    std::unordered_map<Key, Lru::iterator, KeyHash, KeyEqual> byKey_;
    std::unordered_map<TextureId, Lru::iterator> byId_;
    struct FaceSlot {
        TTF_Font* font = nullptr;  // none when the file would not open (logged once)
        int size = 0, outline = 0;  // what the font is set to now
    };
    FaceSlot* faceFor(const FontRequest& request);
    // One font per face of a file: several scripts and families can name the
    // same face (Latin text is set in the Japanese face).
    std::map<std::pair<std::string, int>, FaceSlot> opened_;
    std::unordered_map<int, FaceSlot*> faces_;  // by family/weight/script; nullptr when none is found
    TextureId nextId_ = 1;
    int smallestDrawn_ = 1 << 30;  // the font size of the smallest text rendered, in pixels
    // Characters a face has no glyph for (drawn as boxes), each logged once.
    void reportMissingGlyphs(std::string_view text, const FontRequest& font);
    std::set<std::pair<int, char32_t>> missingReported_;
    std::uint64_t frame_ = 1;
    std::uint64_t nowMs_ = 0;
    std::size_t bytes_ = 0;
};

}  // namespace koikoi::engine
