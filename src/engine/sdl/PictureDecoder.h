#pragma once
// Decodes picture files into surfaces away from the first frame: a screen's
// pictures are named when it is built, but only decoded when first drawn or,
// once the worker is started, ahead of time on a thread of their own. A
// picture wanted before the worker reached it is decoded on the caller's
// thread; one the worker is decoding is waited for.
#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <deque>
#include <mutex>
#include <string>
#include <thread>

struct SDL_Surface;

namespace koikoi::engine {

// True when no pixel lets what lies below show through: a format without
// alpha and without a colour key, or 32-bit pixels whose alpha are all full.
bool everyPixelOpaque(SDL_Surface* surface);

// Decoded pictures that are opaque throughout carry the blend mode NONE (a
// surface without alpha has it already), so that they are drawn as a plain
// copy, which is far cheaper than blending for a software rasterizer.
void markOpaque(SDL_Surface* surface);

class PictureDecoder {
  public:
    PictureDecoder() = default;
    // Lets the worker finish the picture it is on, then frees what nobody took.
    ~PictureDecoder();
    PictureDecoder(const PictureDecoder&) = delete;
    PictureDecoder& operator=(const PictureDecoder&) = delete;

    // Queues a file; the index names it to take().
    std::size_t add(std::string file);
    // A taken picture wanted again after its texture was let go: the same
    // index may be taken once more, decoded then on the caller's thread (its
    // next showing is unknown, so the worker does not decode it ahead).
    void requeue(std::size_t index);
    // From now on the queue is decoded in the background (later calls do nothing).
    void startWorker();
    bool workerStarted() const { return worker_.joinable(); }
    // The clock a picture decoded ahead is stamped with when done (the
    // renderer's, in milliseconds); the worker reads it, so it may be set
    // while the worker runs.
    void setClock(std::uint64_t ms) { nowMs_.store(ms, std::memory_order_relaxed); }
    // Frees the pictures of `minBytes` or more decoded ahead before `ms` (of
    // the clock) that nobody has taken since: decoded for a screen's moment that
    // has not come (a round's end, a loss), they would hold their pixels for
    // minutes. Each is decoded again when taken. Returns how many.
    std::size_t dropUntaken(std::size_t minBytes, std::uint64_t ms);
    // Pictures decoded ahead that nobody has taken yet.
    std::size_t decodedUntaken();
    // The decoded picture, owned by the caller from now on; nullptr (with
    // `error` set) when the file could not be decoded. Each index once.
    SDL_Surface* take(std::size_t index, std::string& error);

  private:
    enum class State { Queued, Decoding, Done, Taken };
    struct Item {
        std::string file;
        bool ahead = true;
        State state = State::Queued;
        SDL_Surface* surface = nullptr;
        std::uint64_t decodedMs = 0;  // the clock when the worker finished it
        std::string error;
    };
    static SDL_Surface* load(const std::string& file, std::string& error);
    void work();

    std::mutex mutex_;
    std::condition_variable changed_;
    std::deque<Item> items_;  // a deque keeps items in place as it grows
    std::size_t next_ = 0;    // the worker's place in the queue
    bool stop_ = false;
    bool noThreads_ = false;  // the worker could not be started: all on demand
    std::atomic<std::uint64_t> nowMs_{0};
    std::thread worker_;
};

}  // namespace koikoi::engine
