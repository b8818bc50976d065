#pragma once
// The Renderer over SDL's 2D renderer, in a window or off screen. Both modes
// draw the same way (SDL_RenderGeometry quads with clip rectangles, pictures
// through SDL_image, text through SdlText); they differ only in the target:
//   - windowed: a resizable window with the accelerated renderer (software if
//     that fails); frames are drawn straight into the window and presented.
//     A screenshot reads the window's own picture back (the default target).
//   - headless: a software renderer on a memory surface; needs no display.
// Pictures are decoded when first drawn, or ahead of that by a worker thread
// that starts with the first frame drawn after decodeAhead() (PictureDecoder.h):
// a screen built at start-up but shown later costs the first frame nothing,
// and its memory only once the player heads for it and frames are drawn. A
// large picture no frame drew for 3 s lets its texture go until drawn again.
// That time is the engine's real-time clock (setClock), never the wall's.
// Pictures opaque throughout, and plain colours, are drawn without blending
// wherever their vertices are opaque too; a frame whose first quad is opaque
// and covers the whole target skips the clear (both save a full-screen pass
// of a software rasterizer's fill). In a window, a frame that changes only
// inside a small rectangle (a breathing highlight, a card on its way) is
// drawn into a kept copy of the last frame, within that rectangle alone, and
// the copy is shown: one full-screen copy instead of every layer.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/Backend.h"
#include "engine/sdl/FontLocator.h"
#include "engine/sdl/SdlText.h"

struct SDL_Window;
struct SDL_Renderer;
struct SDL_Texture;
struct SDL_Surface;
struct SDL_Vertex;

namespace koikoi::engine {

class PictureDecoder;
class SdlSubsystems;
class SdlTextAndImages;

struct RendererOptions {
    bool headless = true;
    int width = 540;   // output (headless) or window size in pixels;
    int height = 960;  // 0 × 0 in window mode: fit a 9:16 window to the display
    std::string title = "Koi-Koi";
    std::string iconFile;  // PNG shown as the window's icon; empty: the system's default
    bool vsync = true;
    // Output pixels per point of the screen a headless run stands for (3:
    // 1080 × 2220 pixels are a phone's 360 × 740 points); a window measures
    // its own (its drawable's pixels per window unit).
    float pixelsPerPoint = 1;
    FontSources fonts;
    TextCacheLimits textCache;
};

class SdlRenderer final : public Renderer {
public:
    // nullptr (with a log line) when no window or surface could be made.
    static std::unique_ptr<SdlRenderer> create(const RendererOptions& options);
    ~SdlRenderer() override;

    TextureInfo loadTexture(const std::string& file) override;
    TextMetrics measureText(std::string_view text, const FontRequest& font, int wrapWidth = 0) override;
    TextureInfo renderText(std::string_view text, const FontRequest& font, int wrapWidth = 0) override;
    // Text textures lose one holder; pictures stay loaded for the run, since
    // every user of a path shares the same texture.
    void releaseTexture(TextureId id) override;

    int width() const override;
    int height() const override;
    int minimumTextPixels() const override;
    void beginFrame(Color clear) override;
    void beginFrameWithin(Color clear, ClipRect damage) override;
    void draw(const DrawQuad& quad) override;
    void endFrame() override;
    bool saveScreenshot(const std::string& file) override;
    void decodeAhead() override;
    // Pictures of the coming frame not decoded yet are decoded side by side,
    // on up to kDecodeHelpers threads besides this one, so that the first
    // frame of a screen waits about as long as its largest picture takes.
    void preparePictures(std::span<const TextureId> ids) override;
    static constexpr std::size_t kDecodeHelpers = 3;

    // The clock every use is stamped with, in seconds; once a second of it
    // the sweep below lets go of what went unused (letGoOfUnused).
    void setClock(double realSeconds) override;

    bool decodingAhead() const;
    // A picture of kLetGoBytes or more that no frame drew for a while (a card
    // in the stock, a screen left, an announcement shown) gives its texture
    // back; drawn again, it is decoded again (a card face in about a
    // millisecond). Small ones (buttons, plates) stay.
    static constexpr std::size_t kLetGoBytes = 256 << 10;
    static constexpr std::uint64_t kLetGoAfterMs = 3000;
    // Pictures decoded ahead of this size or more and not drawn within
    // kLetGoAfterMs give their pixels back too (a round's result waits
    // minutes); the smaller ones, card faces among them, wait to be drawn.
    static constexpr std::size_t kDropAheadBytes = 1 << 20;
    // Any picture decoded ahead this long ago and not drawn since gives its
    // pixels back: by then the first deal is long over, and a card still in
    // the stock is decoded again (in about a millisecond) when it is drawn.
    static constexpr std::uint64_t kDropAnyAheadAfterMs = 60000;
    // Lets go of the pictures last drawn before `ms` (of the clock), and of the
    // large ones decoded ahead before then and not drawn since; returns how many.
    std::size_t letGoOfPicturesDrawnBefore(std::uint64_t ms);
    bool holdsTexture(TextureId id) const;
    bool headless() const { return window_ == nullptr; }
    SDL_Window* window() const { return window_; }
    const SdlText& text() const { return *text_; }
    SdlText& text() { return *text_; }

private:
    SdlRenderer();
    bool openWindow(const RendererOptions& options);
    bool openSurface(const RendererOptions& options);
    // The request at no less than minimumTextPixels().
    FontRequest readable(FontRequest font) const;
    void flush();
    // The texture to draw id with (nullptr: a plain colour, or nothing for a
    // lost texture); opaque: it has no pixel that lets the frame show through.
    SDL_Texture* resolve(TextureId id, bool& opaque);
    void clearNow();
    // The kept frame, made or remade at the output's size; nullptr if it cannot be.
    SDL_Texture* keptFrame();
    bool coversTarget(const DrawQuad& quad) const;
    // The sweep run once a second of the clock: pictures, pictures decoded
    // ahead, and the textures of texts nobody holds, each unused for a while;
    // then the freed heap goes back to the system.
    void letGoOfUnused();

    std::unique_ptr<SdlSubsystems> video_;
    std::unique_ptr<SdlTextAndImages> libs_;
    SDL_Window* window_ = nullptr;
    SDL_Surface* surface_ = nullptr;  // headless target
    float headlessPixelsPerPoint_ = 1;
    bool framePresented_ = false;      // windowed: a frame has been shown
    SDL_Renderer* renderer_ = nullptr;
    std::unique_ptr<SdlText> text_;

    struct Picture {
        TextureInfo info;               // the size from the file's header
        SDL_Texture* texture = nullptr;  // made when first drawn
        std::size_t decodeIndex = 0;
        bool broken = false;  // could not be decoded (logged once); draws nothing
        bool opaque = false;  // every pixel's alpha is full: drawn without blending
        std::string file;
        std::uint64_t lastDrawnMs = 0;  // the clock at the last frame that drew it
    };
    std::uint64_t lastLetGoMs_ = 0;
    void decodePicture(Picture& picture);
    // Turns a decoded surface (freed here) into the picture's texture; with
    // none, or when that fails, the picture is marked broken and logged.
    void makeTexture(Picture& picture, SDL_Surface* surface, std::string& error);
    std::unique_ptr<PictureDecoder> decoder_;
    std::unordered_map<std::string, TextureId> picturesByPath_;
    std::vector<Picture> pictures_;  // index = id - 1

    // The batch being built: quads with the same texture and clip go to SDL together.
    std::vector<SDL_Vertex> vertices_;
    std::vector<int> indices_;
    SDL_Texture* batchTexture_ = nullptr;
    std::optional<ClipRect> batchClip_;
    bool batchBlends_ = true;
    bool inFrame_ = false;
    std::uint64_t nowMs_ = 0;  // the clock (setClock), in milliseconds
    // The clear waits for the first quad: one that hides the whole target makes it needless.
    bool clearPending_ = false;
    Color clear_;
    // Windowed: the last frame kept in a target texture, for frames redrawn
    // only within damage_. keptValid_: it holds the last frame shown.
    SDL_Texture* kept_ = nullptr;
    int keptW_ = 0, keptH_ = 0;
    bool keptValid_ = false;
    bool intoKept_ = false;
    std::optional<ClipRect> damage_;
    bool aheadAsked_ = false;  // decodeAhead() was called
};

}  // namespace koikoi::engine
