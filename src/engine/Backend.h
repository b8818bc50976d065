#pragma once
// The seam between the engine core and the platform. The core (clock, scene,
// tweens, UI, input state) never includes SDL; it talks to the platform only
// through these interfaces. src/engine/sdl/ implements them with SDL2 for a
// real window and for headless runs; tests may also use that headless backend.
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace koikoi::engine {

// A texture owned by the backend. 0 means none (draw an untextured quad).
using TextureId = std::uint32_t;

struct Color {
    float r = 1, g = 1, b = 1, a = 1;
    friend bool operator==(const Color&, const Color&) = default;
};

// One vertex of a screen-space quad, in pixels from the top-left corner.
struct Vertex {
    float x = 0, y = 0;
    Color color;
    float u = 0, v = 0;
    friend bool operator==(const Vertex&, const Vertex&) = default;
};

// A textured or plain quad; vertices run top-left, top-right, bottom-right,
// bottom-left of the picture. clip, when set, limits drawing to a pixel rectangle.
struct ClipRect {
    int x = 0, y = 0, w = 0, h = 0;
    friend bool operator==(const ClipRect&, const ClipRect&) = default;
};
struct DrawQuad {
    TextureId texture = 0;
    Vertex v[4];
    std::optional<ClipRect> clip;
    friend bool operator==(const DrawQuad&, const DrawQuad&) = default;
};

struct TextureInfo {
    TextureId id = 0;
    int width = 0, height = 0;  // pixels; 0 × 0 when the texture is missing
};

// Which typeface a label asks for. The backend picks the face by language,
// because the CJK glyph shapes differ between Japanese, Simplified and Traditional.
enum class FontFamily { Sans, Serif };
enum class FontWeight { Regular, Bold };
enum class TextJustify { Left, Center, Right };
enum class Script { Japanese, SimplifiedChinese, TraditionalChinese, Latin };

struct FontRequest {
    FontFamily family = FontFamily::Sans;
    FontWeight weight = FontWeight::Regular;
    Script script = Script::Japanese;
    int pixelSize = 32;
    // Pixels of outline around the glyphs (0: none). The outline is drawn
    // dark under the white glyphs in the same texture, so a tint colours the
    // fill only; the texture grows by 2 × outline each way.
    int outline = 0;
    TextJustify justify = TextJustify::Left;  // of the lines within a multi-line text
    friend bool operator==(const FontRequest&, const FontRequest&) = default;
};

struct TextMetrics {
    int width = 0, height = 0;  // pixels of the rendered line(s)
};

// The smallest text a player is asked to read, in points of the screen: on a
// phone's browser 12 CSS pixels, whatever its device pixel ratio.
inline constexpr float kReadableTextPoints = 12.0f;

// Pictures and text as textures.
class Renderer {
  public:
    virtual ~Renderer() = default;
    // Loads a picture file (PNG) once; the same path returns the same texture.
    virtual TextureInfo loadTexture(const std::string& file) = 0;
    // Measures text (UTF-8; '\n' starts a new line; wrapWidth > 0 wraps to that width).
    virtual TextMetrics measureText(std::string_view text, const FontRequest& font,
                                    int wrapWidth = 0) = 0;
    // Renders text white on transparent (tint it with vertex colours). The
    // backend caches by (text, font, wrap); the caller may release it.
    virtual TextureInfo renderText(std::string_view text, const FontRequest& font,
                                   int wrapWidth = 0) = 0;
    virtual void releaseTexture(TextureId id) = 0;

    virtual int width() const = 0;  // output size in pixels
    virtual int height() const = 0;
    // The least pixel size a text is measured and drawn at, so that no text
    // reads smaller than kReadableTextPoints points of the screen (a CSS
    // pixel in a browser, a window unit on the desktop); 0: no floor.
    virtual int minimumTextPixels() const { return 0; }
    // One frame: clear, draw the quads in order, present. A texture's pixels
    // never change under the same id (a new text gets a new id), so a frame
    // with the same quads as the last shows the same picture.
    virtual void beginFrame(Color clear) = 0;
    // A frame that differs from the last one drawn only inside `damage`
    // (every quad is still drawn through draw()): a renderer that keeps its
    // last frame may redraw that rectangle alone. By default, the whole frame.
    virtual void beginFrameWithin(Color clear, ClipRect /*damage*/) { beginFrame(clear); }
    virtual void draw(const DrawQuad& quad) = 0;
    virtual void endFrame() = 0;
    // Writes the last finished frame to a PNG; false (with a log line) on failure.
    virtual bool saveScreenshot(const std::string& file) = 0;
    // Pictures are decoded when first drawn. From this call on, the pictures
    // named but not drawn yet may be decoded ahead, away from the frames (the
    // game calls it when the player heads for a screen full of them).
    virtual void decodeAhead() {}
    // Before a frame is drawn: the pictures it will draw (ids, repeats
    // allowed). Those not decoded yet may be decoded side by side now, rather
    // than one after another as the quads come.
    virtual void preparePictures(std::span<const TextureId> /*ids*/) {}
    // The engine's real-time clock after each step, in seconds. What the
    // backend times (letting go of pictures and texts left unused) follows
    // this clock rather than the wall's, and runs from here whether frames
    // are drawn or not: a headless run stays bounded, and a run in virtual
    // time lets go at the same moments however busy the machine is.
    virtual void setClock(double /*realSeconds*/) {}
};

// Music and one-shot effects. Clips are loaded by file; a clip that cannot be
// loaded, or a backend without a sound device, plays nothing.
using ClipId = std::uint32_t;
class Audio {
  public:
    virtual ~Audio() = default;
    virtual bool available() const = 0;
    virtual ClipId loadClip(const std::string& file) = 0;  // 0 when missing
    virtual void playMusic(ClipId clip) = 0;               // from the beginning, looping
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool musicPlaying() const = 0;
    virtual void playEffect(ClipId clip) = 0;  // overlaps effects still sounding
    // While held (the window is minimised) nothing sounds: music and effects
    // stop where they are and go on from there when let go; effects asked
    // for meanwhile are skipped. The game's view of the music is unchanged.
    virtual void hold(bool /*held*/) {}
};

// Raw input from the platform, in window pixels.
enum class PointerPhase { Began, Moved, Ended, Cancelled };
struct PlatformEvent {
    // Expose: the window's picture was lost (uncovered, or the renderer's
    // textures reset) and must be drawn again even if nothing changed.
    // Hidden / Shown: the window was minimised / brought back.
    enum class Kind { Pointer, Back, Quit, Resize, Expose, Hidden, Shown } kind = Kind::Pointer;
    PointerPhase phase = PointerPhase::Began;
    float x = 0, y = 0;
    float wheel = 0;  // mouse wheel steps (positive: up), with Kind::Pointer + Moved
};

// A local time of day, as a clock on the screen shows it.
struct TimeOfDay {
    int hour = 0;    // 0..23
    int minute = 0;  // 0..59
};

// Window, events and device services.
class Platform {
  public:
    virtual ~Platform() = default;
    virtual std::vector<PlatformEvent> pollEvents() = 0;
    virtual std::string systemLanguage() const = 0;         // e.g. "ja", "zh-TW", "en"
    virtual std::optional<float> batteryLevel() const = 0;  // 0..1, none without battery
    virtual std::string preferencePath() const = 0;         // per-user folder, ends with '/'
    virtual bool openUrl(const std::string& url) = 0;
    virtual double realSeconds() const = 0;  // monotonic wall clock
    virtual TimeOfDay timeOfDay() const = 0;  // the local time, for the clock shown
};

}  // namespace koikoi::engine
