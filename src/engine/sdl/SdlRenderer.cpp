#include "engine/sdl/SdlRenderer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <cmath>
#include <condition_variable>
#include <fstream>
#include <mutex>
#include <system_error>
#include <thread>

#include "base/Log.h"
#include "engine/sdl/Browser.h"
#include "engine/sdl/HeapReturn.h"
#include "engine/sdl/PictureDecoder.h"
#include "engine/sdl/PngFiles.h"
#include "engine/sdl/SdlInit.h"

namespace koikoi::engine {
namespace {

Uint8 channel(float value) {
    return static_cast<Uint8>(std::lround(std::clamp(value, 0.0f, 1.0f) * 255.0f));
}

// The overlap of two rectangles; empty (w or h <= 0) when they do not meet.
ClipRect overlap(const ClipRect& a, const ClipRect& b) {
    const int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    const int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    return ClipRect{x0, y0, x1 - x0, y1 - y0};
}

// The whole pixels a quad may touch.
ClipRect boundsOf(const DrawQuad& q) {
    float x0 = q.v[0].x, x1 = q.v[0].x, y0 = q.v[0].y, y1 = q.v[0].y;
    for (const Vertex& v : q.v) {
        x0 = std::min(x0, v.x), x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y), y1 = std::max(y1, v.y);
    }
    const int left = static_cast<int>(std::floor(x0)) - 1, top = static_cast<int>(std::floor(y0)) - 1;
    return ClipRect{left, top, static_cast<int>(std::ceil(x1)) + 1 - left, static_cast<int>(std::ceil(y1)) + 1 - top};
}

bool sameClip(const std::optional<ClipRect>& a, const std::optional<ClipRect>& b) {
    if (a.has_value() != b.has_value()) return false;
    return !a || (a->x == b->x && a->y == b->y && a->w == b->w && a->h == b->h);
}

// The largest 9:16 window that fits nine tenths of the desktop's usable area.
void fitToDisplay(int& width, int& height) {
    SDL_Rect usable{0, 0, 0, 0};
    if (SDL_GetDisplayUsableBounds(0, &usable) != 0 || usable.w <= 0 || usable.h <= 0) {
        width = 540;
        height = 960;
        return;
    }
    height = usable.h * 9 / 10;
    width = height * 9 / 16;
    if (width > usable.w * 9 / 10) {
        width = usable.w * 9 / 10;
        height = width * 16 / 9;
    }
}

struct Vec2f {
    float x, y;
};

// A picture drawn upright at its own size (text, mostly) is moved to whole
// pixels: sampled at a half-pixel offset its glyphs lose or double columns.
// Returns the offset to add to every vertex (0, 0 for any other quad).
Vec2f pixelSnap(const DrawQuad& q, SDL_Texture* texture) {
    int w = 0, h = 0;
    if (SDL_QueryTexture(texture, nullptr, nullptr, &w, &h) != 0) return {0, 0};
    const auto near = [](float a, float b) { return std::fabs(a - b) < 0.01f; };
    const bool upright = near(q.v[0].y, q.v[1].y) && near(q.v[1].x, q.v[2].x) && near(q.v[2].y, q.v[3].y) &&
                         near(q.v[3].x, q.v[0].x);
    const bool ownSize = near(std::fabs(q.v[1].x - q.v[0].x), static_cast<float>(w) * std::fabs(q.v[1].u - q.v[0].u)) &&
                         near(std::fabs(q.v[3].y - q.v[0].y), static_cast<float>(h) * std::fabs(q.v[3].v - q.v[0].v));
    if (!upright || !ownSize) return {0, 0};
    return {std::round(q.v[0].x) - q.v[0].x, std::round(q.v[0].y) - q.v[0].y};
}


}  // namespace

SdlRenderer::SdlRenderer() = default;

std::unique_ptr<SdlRenderer> SdlRenderer::create(const RendererOptions& options) {
    std::unique_ptr<SdlRenderer> self(new SdlRenderer());
    const bool opened = options.headless ? self->openSurface(options) : self->openWindow(options);
    if (!opened) return nullptr;
    SDL_SetRenderDrawBlendMode(self->renderer_, SDL_BLENDMODE_BLEND);
    self->libs_ = std::make_unique<SdlTextAndImages>();
    self->decoder_ = std::make_unique<PictureDecoder>();
    self->text_ = std::make_unique<SdlText>(self->renderer_, options.fonts, options.textCache);
    return self;
}

bool SdlRenderer::openSurface(const RendererOptions& options) {
    if (options.width <= 0 || options.height <= 0) {
        base::logError("headless screen size must be positive, got ", options.width, "x", options.height);
        return false;
    }
    headlessPixelsPerPoint_ = options.pixelsPerPoint > 0 ? options.pixelsPerPoint : 1;
    surface_ = SDL_CreateRGBSurfaceWithFormat(0, options.width, options.height, 32, SDL_PIXELFORMAT_ARGB8888);
    if (surface_) renderer_ = SDL_CreateSoftwareRenderer(surface_);
    if (!renderer_) {
        base::logError("cannot make an off-screen renderer: ", SDL_GetError());
        return false;
    }
    return true;
}

bool SdlRenderer::openWindow(const RendererOptions& options) {
    constexpr const char* kNoDisplay =
        "no display to open a window on (DISPLAY is not set or not reachable); run with --headless";
    // With no display named at all, say so before SDL probes its drivers (the
    // Wayland probe prints its own complaints).
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("DISPLAY") && !SDL_getenv("WAYLAND_DISPLAY")) {
        base::logError(kNoDisplay);
        return false;
    }
    // Only X named: use X alone, so that an unreachable X server is reported
    // as such instead of SDL trying Wayland and then a driver that shows nothing.
    if (!SDL_getenv("SDL_VIDEODRIVER") && !SDL_getenv("WAYLAND_DISPLAY"))
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    video_ = std::make_unique<SdlSubsystems>(SDL_INIT_VIDEO | SDL_INIT_EVENTS);
    if (!video_->ok()) {
        base::logError(kNoDisplay, " (", SDL_GetError(), ")");
        return false;
    }
    // Without a display SDL quietly falls back to a driver that shows nothing;
    // a window nobody can see is a mistake unless that driver was asked for.
    const char* driver = SDL_GetCurrentVideoDriver();
    const char* asked = SDL_getenv("SDL_VIDEODRIVER");
    const std::string current = driver ? driver : "";
    if ((current == "offscreen" || current == "dummy") && !(asked && current == asked)) {
        base::logError(kNoDisplay);
        return false;
    }
    int w = options.width, h = options.height;
    // In a browser the window is the page's viewport, drawn at the device
    // pixel ratio so that text stays sharp on a phone.
    if ((w <= 0 || h <= 0) && !browser::viewportSize(w, h)) fitToDisplay(w, h);
    const Uint32 windowFlags =
        SDL_WINDOW_RESIZABLE |
        (browser::active() ? static_cast<Uint32>(SDL_WINDOW_ALLOW_HIGHDPI) : 0u);
    window_ = SDL_CreateWindow(options.title.c_str(), SDL_WINDOWPOS_CENTERED,
                               SDL_WINDOWPOS_CENTERED, w, h, windowFlags);
    if (!window_) {
        base::logError("cannot open a window: ", SDL_GetError());
        return false;
    }
    if (!options.iconFile.empty()) {
        // A missing icon is cosmetic: the window keeps the system's default one.
        if (SDL_Surface* icon = IMG_Load(options.iconFile.c_str())) {
            SDL_SetWindowIcon(window_, icon);
            SDL_FreeSurface(icon);
        } else {
            base::logWarning("window icon ", options.iconFile, " could not be loaded: ", IMG_GetError());
        }
    }
    const Uint32 flags = SDL_RENDERER_ACCELERATED |
                         (options.vsync ? static_cast<Uint32>(SDL_RENDERER_PRESENTVSYNC) : 0u);
    renderer_ = SDL_CreateRenderer(window_, -1, flags);
    if (!renderer_) renderer_ = SDL_CreateRenderer(window_, -1, SDL_RENDERER_SOFTWARE);
    if (!renderer_) {
        base::logError("cannot make a renderer for the window: ", SDL_GetError());
        return false;
    }
    SDL_RendererInfo info;
    if (SDL_GetRendererInfo(renderer_, &info) == 0) base::logInfo("window ", w, "x", h, " with the ", info.name, " renderer");
    return true;
}

SdlRenderer::~SdlRenderer() {
    decoder_.reset();  // its worker stops before SDL does
    text_.reset();     // its textures belong to renderer_
    for (auto& picture : pictures_)
        if (picture.texture) SDL_DestroyTexture(picture.texture);
    if (kept_) SDL_DestroyTexture(kept_);
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (surface_) SDL_FreeSurface(surface_);
    if (window_) SDL_DestroyWindow(window_);
}

TextureInfo SdlRenderer::loadTexture(const std::string& file) {
    if (auto found = picturesByPath_.find(file); found != picturesByPath_.end())
        return found->second ? pictures_[found->second - 1].info : TextureInfo{};
    const auto id = static_cast<TextureId>(pictures_.size() + 1);
    Picture picture;
    picture.info.id = id;
    picture.file = file;
    if (readPngSize(file, picture.info.width, picture.info.height)) {
        if (!pictureSizeAllowed(picture.info.width, picture.info.height)) {
            base::logWarning("picture ", file, " is ", picture.info.width, " x ", picture.info.height,
                       " pixels, larger than a picture may be; drawing nothing in its place");
            picturesByPath_.emplace(file, 0);
            return TextureInfo{};
        }
        picture.decodeIndex = decoder_->add(file);
    } else {
        // Not a PNG header we can read: whatever SDL_image makes of it, now.
        SDL_Surface* surface = IMG_Load(file.c_str());
        if (surface && !pictureSizeAllowed(surface->w, surface->h)) {
            IMG_SetError("%d x %d pixels is larger than a picture may be", surface->w, surface->h);
            SDL_FreeSurface(surface);
            surface = nullptr;
        }
        picture.texture = surface ? SDL_CreateTextureFromSurface(renderer_, surface) : nullptr;
        if (!picture.texture) {
            base::logWarning("picture ", file, " could not be loaded (", IMG_GetError(),
                       "); drawing nothing in its place");
            if (surface) SDL_FreeSurface(surface);
            picturesByPath_.emplace(file, 0);  // a missing picture is looked for (and logged) once
            return TextureInfo{};
        }
        picture.info.width = surface->w;
        picture.info.height = surface->h;
        picture.opaque = everyPixelOpaque(surface);
        SDL_FreeSurface(surface);
    }
    pictures_.push_back(std::move(picture));
    picturesByPath_.emplace(file, id);
    return pictures_.back().info;
}

void SdlRenderer::decodePicture(Picture& picture) {
    std::string error;
    SDL_Surface* surface = decoder_->take(picture.decodeIndex, error);
    makeTexture(picture, surface, error);
}

void SdlRenderer::makeTexture(Picture& picture, SDL_Surface* surface, std::string& error) {
    if (surface) {
        // The decoder marked a picture opaque throughout with the blend mode NONE.
        SDL_BlendMode mode = SDL_BLENDMODE_BLEND;
        SDL_GetSurfaceBlendMode(surface, &mode);
        picture.opaque = mode == SDL_BLENDMODE_NONE;
        picture.texture = SDL_CreateTextureFromSurface(renderer_, surface);
        SDL_FreeSurface(surface);
        if (!picture.texture) error = SDL_GetError();
    }
    if (picture.texture) return;
    picture.broken = true;
    base::logWarning("picture ", picture.file, " could not be decoded (", error,
               "); drawing nothing in its place");
}

int SdlRenderer::minimumTextPixels() const {
    float pixelsPerPoint = headlessPixelsPerPoint_;
    if (window_) {
        // In a browser the drawable is the canvas at the device pixel ratio
        // and the window its size in CSS pixels.
        int windowWidth = 0, windowHeight = 0;
        SDL_GetWindowSize(window_, &windowWidth, &windowHeight);
        pixelsPerPoint = windowWidth > 0 ? static_cast<float>(width()) / static_cast<float>(windowWidth) : 1.0f;
    }
    // A hundredth of a pixel of slack, so that 12 points at 3 are 36 pixels.
    return static_cast<int>(std::ceil(kReadableTextPoints * pixelsPerPoint - 0.01f));
}

FontRequest SdlRenderer::readable(FontRequest font) const {
    font.pixelSize = std::max(font.pixelSize, minimumTextPixels());
    return font;
}

// Every text is measured and drawn through these two, so a layout that
// measures its texts sees the sizes the screen shows.
TextMetrics SdlRenderer::measureText(std::string_view text, const FontRequest& font, int wrapWidth) {
    return text_->measure(text, readable(font), wrapWidth);
}

TextureInfo SdlRenderer::renderText(std::string_view text, const FontRequest& font, int wrapWidth) {
    return text_->render(text, readable(font), wrapWidth);
}

void SdlRenderer::releaseTexture(TextureId id) { text_->release(id); }

int SdlRenderer::width() const {
    if (surface_) return surface_->w;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return w;
}

int SdlRenderer::height() const {
    if (surface_) return surface_->h;
    int w = 0, h = 0;
    SDL_GetRendererOutputSize(renderer_, &w, &h);
    return h;
}

void SdlRenderer::preparePictures(std::span<const TextureId> ids) {
    std::vector<Picture*> pending;
    for (TextureId id : ids) {
        if (SdlText::isTextId(id) || id == 0 || id > pictures_.size()) continue;
        Picture* picture = &pictures_[id - 1];
        if (!picture->texture && !picture->broken &&
            std::find(pending.begin(), pending.end(), picture) == pending.end())
            pending.push_back(picture);
    }
    // A lone picture is decoded as its quad comes; so is everything in the
    // browser, which has no threads.
    if (pending.size() < 2 || browser::active()) return;
    // Helper threads and this one take the pictures in turn. The textures are
    // made on this thread, since the renderer belongs to it, each as soon as
    // this thread is free after its picture came: a decoded picture's pixels
    // are let go without waiting for the slowest of the others.
    struct Slot {
        SDL_Surface* surface = nullptr;
        std::string error;
        bool decoded = false;
        bool made = false;
    };
    std::vector<Slot> slots(pending.size());
    std::mutex mutex;
    std::condition_variable decodedOne;
    std::atomic<std::size_t> next{0};
    // Decodes the next picture nobody took yet; false when none is left.
    const auto decodeNext = [&] {
        const std::size_t i = next++;
        if (i >= pending.size()) return false;
        std::string error;
        SDL_Surface* surface = decoder_->take(pending[i]->decodeIndex, error);
        {
            std::lock_guard hold(mutex);
            slots[i].surface = surface;
            slots[i].error = std::move(error);
            slots[i].decoded = true;
        }
        decodedOne.notify_one();
        return true;
    };
    std::vector<std::thread> helpers;
    const std::size_t wanted = std::min<std::size_t>(pending.size() - 1, kDecodeHelpers);
    try {
        while (helpers.size() < wanted) helpers.emplace_back([&] {
            while (decodeNext()) {}
            SDL_TLSCleanup();  // the error text SDL kept for this thread
        });
    } catch (const std::system_error&) {
        // Fewer helpers, or none: this thread decodes the rest.
    }
    const auto waiting = [&] {
        return std::any_of(slots.begin(), slots.end(), [](const Slot& slot) { return slot.decoded && !slot.made; });
    };
    std::unique_lock lock(mutex);
    for (std::size_t made = 0; made < slots.size();) {
        if (waiting()) {
            for (std::size_t i = 0; i < slots.size(); ++i) {
                if (!slots[i].decoded || slots[i].made) continue;
                slots[i].made = true;
                ++made;
                lock.unlock();
                makeTexture(*pending[i], slots[i].surface, slots[i].error);
                lock.lock();
            }
            continue;
        }
        lock.unlock();
        const bool decodedHere = decodeNext();
        lock.lock();
        if (!decodedHere) decodedOne.wait(lock, waiting);
    }
    lock.unlock();
    for (std::thread& helper : helpers) helper.join();
}

void SdlRenderer::beginFrame(Color clear) {
    keptValid_ = false;  // this frame goes straight to the window
    damage_.reset();
    clear_ = clear;
    clearPending_ = true;
    batchTexture_ = nullptr;
    batchClip_.reset();
    inFrame_ = true;
    if (aheadAsked_) decoder_->startWorker();
}

SDL_Texture* SdlRenderer::keptFrame() {
    const int w = width(), h = height();
    if (kept_ && (keptW_ != w || keptH_ != h)) {
        SDL_DestroyTexture(kept_);
        kept_ = nullptr;
    }
    if (!kept_) {
        keptValid_ = false;
        kept_ = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_TARGET, w, h);
        if (!kept_) {
            base::logDebug("no texture to keep frames in (", SDL_GetError(), "); every frame is drawn whole");
            return nullptr;
        }
        SDL_SetTextureBlendMode(kept_, SDL_BLENDMODE_NONE);
        keptW_ = w, keptH_ = h;
    }
    return kept_;
}

void SdlRenderer::beginFrameWithin(Color clear, ClipRect damage) {
    // Off screen the surface is the frame; only a window gains from a kept one.
    const bool valid = keptValid_;
    if (headless() || !keptFrame() || SDL_SetRenderTarget(renderer_, kept_) != 0) {
        beginFrame(clear);
        return;
    }
    beginFrame(clear);
    intoKept_ = true;
    // The first such frame fills the kept copy whole; the next ones only the damage.
    const ClipRect inside = overlap(damage, ClipRect{0, 0, keptW_, keptH_});
    if (!valid || inside.w <= 0 || inside.h <= 0) return;
    damage_ = inside;
    clearPending_ = false;
    const SDL_Rect rect{inside.x, inside.y, inside.w, inside.h};
    SDL_RenderSetClipRect(renderer_, &rect);
    SDL_SetRenderDrawBlendMode(renderer_, SDL_BLENDMODE_NONE);
    SDL_SetRenderDrawColor(renderer_, channel(clear.r), channel(clear.g), channel(clear.b), channel(clear.a));
    SDL_RenderFillRect(renderer_, &rect);
}

void SdlRenderer::clearNow() {
    clearPending_ = false;
    SDL_RenderSetClipRect(renderer_, nullptr);
    SDL_SetRenderDrawColor(renderer_, channel(clear_.r), channel(clear_.g), channel(clear_.b), channel(clear_.a));
    SDL_RenderClear(renderer_);
}

// An upright quad over every pixel of the target, clipped to no less.
bool SdlRenderer::coversTarget(const DrawQuad& q) const {
    const float w = static_cast<float>(width()), h = static_cast<float>(height());
    const bool upright = q.v[0].y == q.v[1].y && q.v[1].x == q.v[2].x && q.v[2].y == q.v[3].y && q.v[3].x == q.v[0].x;
    if (!upright) return false;
    const float left = std::min(q.v[0].x, q.v[1].x), right = std::max(q.v[0].x, q.v[1].x);
    const float top = std::min(q.v[0].y, q.v[3].y), bottom = std::max(q.v[0].y, q.v[3].y);
    if (left > 0 || top > 0 || right < w || bottom < h) return false;
    return !q.clip || (q.clip->x <= 0 && q.clip->y <= 0 && q.clip->x + q.clip->w >= w && q.clip->y + q.clip->h >= h);
}

SDL_Texture* SdlRenderer::resolve(TextureId id, bool& opaque) {
    opaque = id == 0;  // a plain colour
    if (id == 0) return nullptr;
    if (SdlText::isTextId(id)) return text_->texture(id);
    if (id > pictures_.size()) return nullptr;
    Picture& picture = pictures_[id - 1];
    if (!picture.texture && !picture.broken) decodePicture(picture);
    picture.lastDrawnMs = nowMs_;
    opaque = picture.opaque;
    return picture.texture;
}

void SdlRenderer::draw(const DrawQuad& quad) {
    if (!inFrame_) return;
    bool opaque = false;
    SDL_Texture* texture = resolve(quad.texture, opaque);
    if (quad.texture != 0 && !texture) return;  // a lost texture draws nothing rather than a white box
    if (quad.clip && (quad.clip->w <= 0 || quad.clip->h <= 0)) return;
    std::optional<ClipRect> clip = quad.clip;
    if (damage_) {
        // Outside the damage the kept frame already shows this quad.
        const ClipRect within = overlap(clip ? overlap(*clip, *damage_) : *damage_, boundsOf(quad));
        if (within.w <= 0 || within.h <= 0) return;
        clip = clip ? overlap(*clip, *damage_) : *damage_;
    }
    const bool blends = !opaque || std::any_of(std::begin(quad.v), std::end(quad.v),
                                               [](const Vertex& v) { return v.color.a < 1.0f; });
    if (clearPending_ && (blends || !coversTarget(quad))) clearNow();
    clearPending_ = false;
    if (!vertices_.empty() &&
        (texture != batchTexture_ || blends != batchBlends_ || !sameClip(clip, batchClip_)))
        flush();
    batchTexture_ = texture;
    batchClip_ = clip;
    batchBlends_ = blends;
    const Vec2f snap = texture ? pixelSnap(quad, texture) : Vec2f{0, 0};
    const int base = static_cast<int>(vertices_.size());
    for (const Vertex& v : quad.v) {
        SDL_Vertex out;
        out.position = SDL_FPoint{v.x + snap.x, v.y + snap.y};
        out.color = SDL_Color{channel(v.color.r), channel(v.color.g), channel(v.color.b), channel(v.color.a)};
        out.tex_coord = SDL_FPoint{v.u, v.v};
        vertices_.push_back(out);
    }
    for (int i : {0, 1, 2, 0, 2, 3}) indices_.push_back(base + i);
}

void SdlRenderer::flush() {
    if (vertices_.empty()) return;
    if (batchClip_) {
        const SDL_Rect rect{batchClip_->x, batchClip_->y, batchClip_->w, batchClip_->h};
        SDL_RenderSetClipRect(renderer_, &rect);
    } else {
        SDL_RenderSetClipRect(renderer_, nullptr);
    }
    const SDL_BlendMode mode = batchBlends_ ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE;
    if (batchTexture_)
        SDL_SetTextureBlendMode(batchTexture_, mode);
    else
        SDL_SetRenderDrawBlendMode(renderer_, mode);
    SDL_RenderGeometry(renderer_, batchTexture_, vertices_.data(), static_cast<int>(vertices_.size()),
                       indices_.data(), static_cast<int>(indices_.size()));
    vertices_.clear();
    indices_.clear();
}

void SdlRenderer::endFrame() {
    if (!inFrame_) return;
    if (clearPending_) clearNow();  // a frame with nothing drawn
    flush();
    inFrame_ = false;
    if (intoKept_) {
        intoKept_ = false;
        damage_.reset();
        SDL_SetRenderTarget(renderer_, nullptr);
        SDL_RenderSetClipRect(renderer_, nullptr);
        SDL_RenderCopy(renderer_, kept_, nullptr, nullptr);
        keptValid_ = true;
    }
    text_->endFrame();
    if (window_) {
        SDL_RenderPresent(renderer_);
        framePresented_ = true;
    } else {
        SDL_RenderFlush(renderer_);  // SDL batches commands; the surface must hold the frame now
    }
}

void SdlRenderer::setClock(double realSeconds) {
    const auto ms = static_cast<std::uint64_t>(std::max(0.0, realSeconds) * 1000.0);
    if (ms <= nowMs_) return;
    nowMs_ = ms;
    text_->setClock(ms);
    decoder_->setClock(ms);
    if (!inFrame_ && nowMs_ - lastLetGoMs_ >= 1000 && nowMs_ > kLetGoAfterMs) {
        lastLetGoMs_ = nowMs_;
        letGoOfUnused();
    }
}

void SdlRenderer::letGoOfUnused() {
    const std::uint64_t before = nowMs_ - kLetGoAfterMs;
    const std::size_t pictures = letGoOfPicturesDrawnBefore(before);
    const std::size_t ahead = nowMs_ > kDropAnyAheadAfterMs ? decoder_->dropUntaken(0, nowMs_ - kDropAnyAheadAfterMs) : 0;
    const std::size_t texts = text_->letGoOfUnheldUsedBefore(before);
    if (pictures + ahead + texts == 0) return;
    returnFreedHeap();
    base::logDebug("let go of ", pictures, " pictures not drawn lately or decoded ahead for nothing, ", ahead,
             " small ones decoded ahead long ago and ", texts, " texts nobody holds");
}

std::size_t SdlRenderer::letGoOfPicturesDrawnBefore(std::uint64_t ms) {
    std::size_t count = 0;
    for (Picture& picture : pictures_) {
        const auto size = static_cast<std::size_t>(picture.info.width) * static_cast<std::size_t>(picture.info.height) * 4;
        if (!picture.texture || size < kLetGoBytes || picture.lastDrawnMs >= ms) continue;
        SDL_DestroyTexture(picture.texture);
        picture.texture = nullptr;
        decoder_->requeue(picture.decodeIndex);
        ++count;
    }
    return count + decoder_->dropUntaken(kDropAheadBytes, ms);
}

bool SdlRenderer::holdsTexture(TextureId id) const {
    return id > 0 && id <= pictures_.size() && !SdlText::isTextId(id) && pictures_[id - 1].texture;
}

// The worker starts with the next frame drawn: a run that draws nothing (a
// headless match in virtual time) never decodes a picture.
void SdlRenderer::decodeAhead() { aheadAsked_ = true; }

bool SdlRenderer::decodingAhead() const { return decoder_->workerStarted(); }

bool SdlRenderer::saveScreenshot(const std::string& file) {
    SDL_Surface* shot = surface_;
    if (window_) {
        if (!framePresented_) {
            base::logError("no frame to save yet: ", file);
            return false;
        }
        // The default target, which still holds the frame just presented with
        // the renderers SDL picks here (a frame in progress is flushed first).
        flush();
        shot = SDL_CreateRGBSurfaceWithFormat(0, width(), height(), 32, SDL_PIXELFORMAT_ARGB8888);
        const bool read = shot && SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888,
                                                       shot->pixels, shot->pitch) == 0;
        if (!read) {
            base::logError("cannot read the frame back: ", SDL_GetError());
            if (shot) SDL_FreeSurface(shot);
            return false;
        }
    } else {
        flush();
        SDL_RenderFlush(renderer_);
    }
    std::string error;
    const bool saved = savePngFile(shot, file, error);
    if (!saved) base::logError("cannot write the screenshot ", file, ": ", error);
    if (shot != surface_) SDL_FreeSurface(shot);
    return saved;
}

}  // namespace koikoi::engine
