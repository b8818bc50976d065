/*
 * Decodes picture files into SDL surfaces, either on one worker thread or on the thread that asks
 * for them. An item moves from Queued through Decoding and Done to Taken, and a picture decoded on
 * demand goes straight from Decoding to Taken. The items, their states and the stop flag are
 * shared under one mutex, which is let go while a file is decoded. The worker walks the queue
 * forwards only, so a picture put back later waits for its next take().
 */
#include "engine/sdl/PictureDecoder.h"

#include <SDL.h>
#include <SDL_image.h>

#include <algorithm>
#include <system_error>

#include "base/Log.h"
#include "engine/sdl/Browser.h"

namespace koikoi::engine {

PictureDecoder::~PictureDecoder() {
    {
        // Set under the lock, or the worker could miss it between testing the flag and starting to
        // wait, and the join below would never return.
        std::lock_guard lock(mutex_);
        stop_ = true;
    }
    changed_.notify_all();
    // The join comes before the freeing, as the worker still stores the surface it is decoding
    // into its item.
    if (worker_.joinable()) worker_.join();
    for (Item& item : items_)
        if (item.surface) SDL_FreeSurface(item.surface);
}

std::size_t PictureDecoder::add(std::string file) {
    std::size_t index = 0;
    {
        std::lock_guard lock(mutex_);
        Item& item = items_.emplace_back();
        item.file = std::move(file);
        index = items_.size() - 1;
    }
    // Wakes a worker that sleeps at the end of the queue. A take() woken by this tests its own
    // condition again and goes on waiting.
    changed_.notify_all();
    return index;
}

void PictureDecoder::requeue(std::size_t index) {
    std::lock_guard lock(mutex_);
    // Only a taken item has given its surface away. One that is queued, being decoded or done is
    // left alone, so a finished surface is not lost.
    if (index >= items_.size() || items_[index].state != State::Taken) return;
    Item& item = items_[index];
    item.state = State::Queued;
    // Matters when the item was taken before the worker came to it: with the flag still set, the
    // worker would decode it on arrival.
    item.ahead = false;
    item.error.clear();
}

void PictureDecoder::startWorker() {
    if (worker_.joinable() || noThreads_) return;
    // The browser build has no threads: there every picture waits for its
    // first draw. So does a system that refuses a thread.
    if (browser::active()) {
        noThreads_ = true;
        return;
    }
    try {
        worker_ = std::thread([this] {
            work();
            // SDL keeps an error text per thread; a thread it did not start
            // must hand it back itself, or it outlives the thread.
            SDL_TLSCleanup();
        });
        base::logDebug("decoding pictures ahead from now on");
    } catch (const std::system_error& e) {
        // Remembered so that later calls do not try again; take() then does the decoding.
        noThreads_ = true;
        base::logWarning("no thread to decode pictures ahead (", e.what(),
                   "); each is decoded when first drawn");
    }
}

bool everyPixelOpaque(SDL_Surface* surface) {
    if (!surface || SDL_HasColorKey(surface)) return false;
    const SDL_PixelFormat* format = surface->format;
    // An indexed format is not taken as opaque, since its palette colours can carry alpha of their
    // own.
    if (!SDL_ISPIXELFORMAT_ALPHA(format->format)) return !SDL_ISPIXELFORMAT_INDEXED(format->format);
    // Other alpha layouts are reported as not opaque without a look at their pixels, which costs
    // only the faster drawing.
    if (format->BytesPerPixel != 4 || format->Amask == 0) return false;
    const Uint32 full = format->Amask;
    const bool locked = SDL_MUSTLOCK(surface) && SDL_LockSurface(surface) == 0;
    bool opaque = true;
    const auto* row = static_cast<const Uint8*>(surface->pixels);
    // Steps by pitch, not by width, because rows may end in padding.
    for (int y = 0; opaque && y < surface->h; ++y, row += surface->pitch) {
        const auto* pixel = reinterpret_cast<const Uint32*>(row);
        // Whole rows at a time with no early exit inside, so the loop vectorizes.
        Uint32 all = full;
        for (int x = 0; x < surface->w; ++x) all &= pixel[x];
        // The AND keeps an alpha bit only if each pixel of the row has it. With a mask of
        // 0xFF000000, one pixel of alpha 0xFE leaves 0xFE000000, and the scan ends after that row.
        opaque = (all & full) == full;
    }
    if (locked) SDL_UnlockSurface(surface);
    return opaque;
}

void markOpaque(SDL_Surface* surface) {
    if (everyPixelOpaque(surface)) SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_NONE);
}

// Touches no member, so the worker and take() can both run it without the lock. A failed load
// passes through markOpaque() as null, which is left alone there.
SDL_Surface* PictureDecoder::load(const std::string& file, std::string& error) {
    SDL_Surface* surface = IMG_Load(file.c_str());
    if (!surface) error = IMG_GetError();  // SDL keeps its error per thread
    markOpaque(surface);
    return surface;
}

void PictureDecoder::work() {
    std::unique_lock lock(mutex_);
    while (!stop_) {
        while (next_ < items_.size() && (items_[next_].state != State::Queued || !items_[next_].ahead)) ++next_;
        if (next_ == items_.size()) {
            // May wake without cause or for another thread's change, so the loop tests the stop
            // flag and the queue afresh.
            changed_.wait(lock);
            continue;
        }
        Item& item = items_[next_];
        // Set before the lock is released, so that a take() of this picture waits for it instead
        // of decoding it a second time.
        item.state = State::Decoding;
        const std::string file = item.file;
        lock.unlock();
        std::string error;
        SDL_Surface* surface = load(file, error);
        lock.lock();
        item.surface = surface;
        item.decodedMs = nowMs_.load(std::memory_order_relaxed);
        item.error = std::move(error);
        // A failed picture ends as Done too, with a null surface and its error text, so a waiting
        // take() gets an answer.
        item.state = State::Done;
        changed_.notify_all();
    }
}

std::size_t PictureDecoder::dropUntaken(std::size_t minBytes, std::uint64_t ms) {
    std::lock_guard lock(mutex_);
    std::size_t count = 0;
    for (Item& item : items_) {
        // Failed pictures hold no pixels and keep their error. The time limit is strict: a picture
        // stamped exactly `ms` stays.
        if (item.state != State::Done || !item.surface || item.decodedMs >= ms) continue;
        // Size in memory, row padding included: 1920 x 1080 at 4 bytes a pixel without padding is
        // 8,294,400 bytes.
        const auto bytes = static_cast<std::size_t>(item.surface->h) * static_cast<std::size_t>(item.surface->pitch);
        if (bytes < minBytes) continue;
        SDL_FreeSurface(item.surface);
        item.surface = nullptr;
        item.state = State::Queued;
        item.ahead = false;
        ++count;
    }
    return count;
}

// Counts failed pictures as well, as they wait in Done for their take().
std::size_t PictureDecoder::decodedUntaken() {
    std::lock_guard lock(mutex_);
    return static_cast<std::size_t>(
        std::count_if(items_.begin(), items_.end(), [](const Item& item) { return item.state == State::Done; }));
}

SDL_Surface* PictureDecoder::take(std::size_t index, std::string& error) {
    std::unique_lock lock(mutex_);
    // An unknown index gives nullptr and leaves `error` untouched, as does a picture already
    // taken.
    if (index >= items_.size()) return nullptr;
    Item& item = items_[index];
    if (item.state == State::Queued) {
        // Not reached yet: decoded here, and marked so that the worker skips it.
        item.state = State::Decoding;
        const std::string file = item.file;
        // Decoding without the lock lets the worker go on with other pictures meanwhile.
        lock.unlock();
        SDL_Surface* surface = load(file, error);
        lock.lock();
        item.state = State::Taken;
        return surface;
    }
    changed_.wait(lock, [&item] { return item.state != State::Decoding; });
    if (item.state == State::Taken) return nullptr;
    item.state = State::Taken;
    error = item.error;
    SDL_Surface* surface = item.surface;
    // The caller owns the surface now; left here, the destructor would free it a second time.
    item.surface = nullptr;
    return surface;
}

}  // namespace koikoi::engine
