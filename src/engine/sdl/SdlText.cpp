/*
 * Text requests become cached textures: measure() and render() go through lookup(), which finds
 * the entry for a text, font and wrap width or renders a new one. Entries live in one list ordered
 * by last use, and two maps, by key and by id, point into it. render() adds a holder and release()
 * takes one away, but neither frees pixels; that happens in endFrame(), which applies the bound,
 * and in letGoOfUnheldUsedBefore(). Font handles are shared and change settings with each request,
 * so openFont() has to come right before a font is used.
 */
#include "engine/sdl/SdlText.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <functional>

#include "base/Log.h"
#include "engine/TextBounds.h"

namespace koikoi::engine {
namespace {

// Decimal digits keep the parts apart as long as weight and script stay below 10: family 1, weight
// 0, script 2 gives 102. Size and outline are left out, since one font serves them all.
int faceKey(const FontRequest& f) {
    return static_cast<int>(f.family) * 100 + static_cast<int>(f.weight) * 10 + static_cast<int>(f.script);
}

// Feeds the hash only. KeyEqual compares the whole request, so two requests that share this value
// cost an extra comparison, never a wrong match.
std::uint64_t fontKey(const FontRequest& f) {
    return (static_cast<std::uint64_t>(faceKey(f)) << 40) |
           (static_cast<std::uint64_t>(static_cast<std::uint32_t>(f.pixelSize)) << 16) |
           static_cast<std::uint64_t>(static_cast<std::uint16_t>(f.outline));
}

// The code points of UTF-8 text; a malformed byte is skipped.
template <typename Each>
void forEachCodePoint(std::string_view text, Each each) {
    for (std::size_t i = 0; i < text.size();) {
        const auto lead = static_cast<unsigned char>(text[i]);
        // The lead byte's high bits give the length: 0xE6 >> 4 is 14, so three bytes. A stray
        // continuation byte gives 0 and, like a sequence cut off by the end of the text, moves on
        // by one byte.
        const std::size_t length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
        if (length == 0 || i + length > text.size()) {
            ++i;
            continue;
        }
        // The mask strips the length bits from the lead byte, then each further byte adds six
        // bits: E6 9C 88 gives 6, then 0x19C, then 0x6708.
        char32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (std::size_t k = 1; k < length; ++k) cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        each(cp, text.substr(i, length));
        i += length;
    }
}

std::size_t textureBytes(const TextMetrics& m) {
    // Widened before multiplying, so the product is not computed in int; a 200 × 50 text counts as
    // 40000 bytes.
    return static_cast<std::size_t>(m.width) * static_cast<std::size_t>(m.height) * 4;
}

}  // namespace

std::size_t SdlText::KeyHash::operator()(const KeyView& k) const {
    std::size_t h = std::hash<std::string_view>{}(k.text);
    const auto mix = [&h](std::uint64_t v) { h ^= std::hash<std::uint64_t>{}(v) + 0x9e3779b97f4a7c15ull + (h << 6) + (h >> 2); };
    mix(fontKey(k.font));
    mix(static_cast<std::uint64_t>(static_cast<std::uint32_t>(k.wrap)));
    return h;
}

SdlText::SdlText(SDL_Renderer* renderer, FontSources sources, TextCacheLimits limits)
    : renderer_(renderer), sources_(std::move(sources)), limits_(limits) {}

// The renderer and SDL_ttf must still be running here. Fonts are closed through opened_, which has
// one slot per face, and not through faces_, where several keys can point to the same slot.
SdlText::~SdlText() {
    for (auto& entry : entries_) dropTexture(entry);
    for (auto& [face, slot] : opened_)
        if (slot.font) TTF_CloseFont(slot.font);
}

SdlText::FaceSlot* SdlText::faceFor(const FontRequest& request) {
    const std::optional<FontFace> face = locateFont(request.family, request.weight, request.script, sources_);
    if (!face) return nullptr;
    // The slot goes in before the font is opened, so a file that fails to open leaves a slot
    // without a font and is not tried again. Map nodes do not move, which lets faces_ keep
    // pointers to the slots.
    auto [found, fresh] = opened_.try_emplace(std::pair{face->file, face->index});
    FaceSlot& slot = found->second;
    if (fresh) {
        base::logDebug("font ", face->family, " from ", face->file, " face ", face->index);
        slot.font = TTF_OpenFontIndex(face->file.c_str(), request.pixelSize, face->index);
        slot.size = request.pixelSize;
        if (!slot.font) base::logError("cannot open font ", face->file, " face ", face->index, ": ", TTF_GetError());
    }
    return &slot;
}

// The font returned is set to this request only until the next call for the same face, whatever
// its size or outline.
TTF_Font* SdlText::openFont(const FontRequest& request) {
    if (request.pixelSize <= 0) return nullptr;
    // A face that was not found is remembered as nullptr, so the search runs once per key.
    auto [found, fresh] = faces_.try_emplace(faceKey(request), nullptr);
    if (fresh) found->second = faceFor(request);
    if (!found->second || !found->second->font) return nullptr;
    FaceSlot& slot = *found->second;
    // Each change empties the face's glyph cache, so only real changes are made.
    if (slot.size != request.pixelSize) {
        // On failure slot.size keeps its old value, so the next request for this size tries again.
        if (TTF_SetFontSize(slot.font, request.pixelSize) != 0) {
            base::logError("cannot set the font size ", request.pixelSize, ": ", TTF_GetError());
            return nullptr;
        }
        slot.size = request.pixelSize;
    }
    const int outline = request.outline > 0 ? request.outline : 0;
    if (slot.outline != outline) {
        TTF_SetFontOutline(slot.font, outline);
        slot.outline = outline;
    }
    return slot.font;
}

// One font serves every size, outline and justification of its face, so
// they are set on it right before each use. A
// single line is always rendered left-justified: SDL_ttf's centring of a
// lone line can move it by a pixel, and there is nothing to line up.
static void justify(TTF_Font* font, TextJustify how, const std::string& text, Uint32 wrap) {
    if (!font) return;
    int lineWidth = 0;
    // The width is measured with the font's present size and outline, so openFont() must have run
    // for this request. With wrap 300, a line of 300 pixels counts as single and one of 301 as
    // several; with wrap 0 only a newline makes lines.
    const bool lines = text.find('\n') != std::string::npos ||
                       (wrap > 0 && TTF_SizeUTF8(font, text.c_str(), &lineWidth, nullptr) == 0 &&
                        static_cast<Uint32>(lineWidth) > wrap);
    if (!lines) how = TextJustify::Left;
    TTF_SetFontWrappedAlign(font, how == TextJustify::Center  ? TTF_WRAPPED_ALIGN_CENTER
                                  : how == TextJustify::Right ? TTF_WRAPPED_ALIGN_RIGHT
                                                              : TTF_WRAPPED_ALIGN_LEFT);
}

// The caller owns the surface. Empty text gives nullptr, as does a font that cannot be opened.
SDL_Surface* SdlText::renderSurface(const Key& key) {
    TTF_Font* font = openFont(key.font);
    if (!font || key.text.empty()) return nullptr;
    const auto wrap = static_cast<Uint32>(key.wrap > 0 ? key.wrap : 0);
    justify(font, key.font.justify, key.text, wrap);
    const SDL_Color white{255, 255, 255, 255};
    if (key.font.outline <= 0) return TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), white, wrap);

    // A black stroke under white glyphs: tinting the texture colours the fill
    // while the outline stays dark, and alpha fades both together. The stroke
    // is rendered first: the fill sets the same font to no outline.
    SDL_Surface* stroke =
        TTF_RenderUTF8_Blended_Wrapped(font, key.text.c_str(), SDL_Color{0, 0, 0, 255}, wrap);
    FontRequest plainRequest = key.font;
    plainRequest.outline = 0;
    TTF_Font* plain = openFont(plainRequest);
    justify(plain, key.font.justify, key.text, wrap);
    // Without the plain font the stroke alone is returned; without a stroke this returns nullptr.
    if (!stroke || !plain) return stroke;
    if (SDL_Surface* fill = TTF_RenderUTF8_Blended_Wrapped(plain, key.text.c_str(), white, wrap)) {
        SDL_SetSurfaceBlendMode(fill, SDL_BLENDMODE_BLEND);
        // The fill moves right and down by the outline to sit inside the stroke: an outline of 2
        // puts it at (2, 2).
        SDL_Rect at{key.font.outline, key.font.outline, fill->w, fill->h};
        SDL_BlitSurface(fill, nullptr, stroke, &at);
        SDL_FreeSurface(fill);
    }
    return stroke;
}

SdlText::Lru::iterator SdlText::lookup(std::string_view fullText, const FontRequest& font,
                                       int wrapWidth) {
    const std::string_view text = renderableText(fullText);
    // Zero and negative widths all mean no wrapping and share one entry.
    const int wrap = wrapWidth > 0 ? wrapWidth : 0;
    // Searching by view avoids copying the text on a hit. A hit does not bring back a dropped
    // texture, so measuring stays cheap; makeTexture() does that when it is needed.
    if (auto it = byKey_.find(KeyView{text, font, wrap}); it != byKey_.end()) {
        touch(it->second);
        return it->second;
    }
    if (text.size() < fullText.size())
        base::logWarning("a text of ", fullText.size(), " bytes is cut to ", text.size(),
                   " for rendering");
    reportMissingGlyphs(text, font);
    Entry entry;
    entry.key = Key{std::string(text), font, wrap};
    entry.id = kTextIdBit | nextId_++;
    if (nextId_ >= kTextIdBit) nextId_ = 1;  // ids wrap only after two billion texts
    // Labels measure and then render the same text, so the texture is made at once.
    if (SDL_Surface* surface = renderSurface(entry.key)) {
        // Set before textureFrom(), which adds the size computed from these metrics to bytes_.
        entry.metrics = TextMetrics{surface->w, surface->h};
        textureFrom(entry, surface);
    } else if (TTF_Font* f = openFont(font)) {
        entry.metrics = TextMetrics{0, TTF_FontHeight(f)};  // empty text is one empty line
    }
    entry.lastUse = frame_;
    entry.lastUseMs = nowMs_;
    entries_.push_front(std::move(entry));
    auto it = entries_.begin();
    // List iterators stay valid when entries are added, moved or removed around them, so both maps
    // can store them.
    byKey_.emplace(it->key, it);
    byId_.emplace(it->id, it);
    return it;
}

// Moving the entry to the front with both stamps renewed keeps the list in order of use, which
// applyBound() relies on to stop early.
void SdlText::touch(Lru::iterator it) {
    it->lastUse = frame_;
    it->lastUseMs = nowMs_;
    entries_.splice(entries_.begin(), entries_, it);
}

bool SdlText::makeTexture(Entry& entry) {
    if (entry.texture) return true;
    SDL_Surface* surface = renderSurface(entry.key);
    return surface && textureFrom(entry, surface);
}

bool SdlText::textureFrom(Entry& entry, SDL_Surface* surface) {
    entry.texture = SDL_CreateTextureFromSurface(renderer_, surface);
    SDL_FreeSurface(surface);
    if (!entry.texture) {
        base::logError("cannot make a text texture: ", SDL_GetError());
        return false;
    }
    SDL_SetTextureBlendMode(entry.texture, SDL_BLENDMODE_BLEND);
    // dropTexture() subtracts the same amount, so an entry's metrics must not change while it has
    // a texture.
    bytes_ += textureBytes(entry.metrics);
    return true;
}

void SdlText::dropTexture(Entry& entry) {
    if (!entry.texture) return;
    SDL_DestroyTexture(entry.texture);
    entry.texture = nullptr;
    bytes_ -= textureBytes(entry.metrics);
}

void SdlText::erase(Lru::iterator it) {
    dropTexture(*it);
    // Both maps are cleared first, because their keys are read from the list entry that goes last.
    byId_.erase(it->id);
    byKey_.erase(it->key);
    entries_.erase(it);
}

void SdlText::reportMissingGlyphs(std::string_view text, const FontRequest& font) {
    TTF_Font* f = openFont(font);
    if (!f) return;
    forEachCodePoint(text, [&](char32_t cp, std::string_view character) {
        // Control characters and the space are passed over; a newline only breaks the line.
        if (cp <= 0x20 || TTF_GlyphIsProvided32(f, static_cast<Uint32>(cp))) return;
        if (!missingReported_.emplace(faceKey(font), cp).second) return;
        base::logWarning("the font has no glyph for \"", character, "\" (U+", std::hex, static_cast<std::uint32_t>(cp),
                   std::dec, "): it is drawn as a box");
    });
}

TextMetrics SdlText::measure(std::string_view text, const FontRequest& font, int wrapWidth) {
    return lookup(text, font, wrapWidth)->metrics;
}

TextureInfo SdlText::render(std::string_view text, const FontRequest& font, int wrapWidth) {
    auto it = lookup(text, font, wrapWidth);
    // Without a texture the id is 0 and no holder is added, so there is nothing to release; the
    // measured size is still returned.
    if (!makeTexture(*it)) return TextureInfo{0, it->metrics.width, it->metrics.height};
    // How small the texts get, for checking that a small screen stays readable.
    if (font.pixelSize < smallestDrawn_) {
        smallestDrawn_ = font.pixelSize;
        base::logDebug("smallest text yet: ", font.pixelSize, " px (\"", it->key.text.substr(0, 32), "\")");
    }
    ++it->holders;
    return TextureInfo{it->id, it->metrics.width, it->metrics.height};
}

bool SdlText::release(TextureId id) {
    if (!isTextId(id)) return false;
    auto found = byId_.find(id);
    // A text id whose entry is gone still returns true: false means only that the id belongs to
    // something other than a text.
    if (found == byId_.end()) return true;
    if (found->second->holders > 0) --found->second->holders;
    return true;
}

SDL_Texture* SdlText::texture(TextureId id) {
    auto found = byId_.find(id);
    if (found == byId_.end()) return nullptr;
    touch(found->second);
    return makeTexture(*found->second) ? found->second->texture : nullptr;
}

template <typename Keep>
void SdlText::applyBound(Keep keep) {
    // Walk from the least recently used end; stop at the first entry to keep,
    // since everything before it in the list was used later.
    auto it = entries_.end();
    // Held entries lose their texture but stay in the list, so the entry count can remain over its
    // limit when the walk reaches the front.
    while (it != entries_.begin() && (bytes_ > limits_.bytes || entries_.size() > limits_.entries)) {
        --it;
        if (keep(*it)) break;
        if (it->holders > 0) {
            dropTexture(*it);  // keeps the key so the holder's id still draws
        } else {
            // Stepping off the victim before erasing it keeps the iterator valid; the next --it
            // then lands on the entry used just after the victim.
            auto victim = it++;
            erase(victim);
        }
    }
}

void SdlText::endFrame() {
    // Runs before frame_ advances; afterwards this frame's entries would no longer match and could
    // be dropped.
    applyBound([this](const Entry& entry) { return entry.lastUse == frame_; });
    ++frame_;
}

std::size_t SdlText::letGoOfUnheldUsedBefore(std::uint64_t ms) {
    std::size_t count = 0;
    for (Entry& entry : entries_) {
        // With ms 7000, a text last used at 6999 loses its texture and one used at 7000 keeps it.
        if (!entry.texture || entry.holders > 0 || entry.lastUseMs >= ms) continue;
        dropTexture(entry);
        ++count;
    }
    // Judged by the clock because frame_ stands still while no frames end, and comparing frames
    // would then keep every entry used since the last one.
    applyBound([ms](const Entry& entry) { return entry.lastUseMs >= ms; });
    return count;
}

}  // namespace koikoi::engine
