#pragma once
// A recording stand-in for the platform, for engine tests that need no SDL:
// the renderer keeps the quads of the last frame, the audio keeps a log of
// calls, the platform hands out queued events and fixed device answers.
// Text is measured as a fixed-pitch font: half the pixel size per ASCII
// character, the full size per other character, 1.25 × size per line (or by
// a real renderer handed in).
#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/Backend.h"

namespace koikoi::test {

class FakeRenderer : public engine::Renderer {
  public:
    FakeRenderer(int width = 1242, int height = 2208) : width_(width), height_(height) {}

    engine::TextureInfo loadTexture(const std::string& file) override {
        auto it = textures_.find(file);
        if (it == textures_.end()) {
            engine::TextureInfo info{nextId_++, 100, 150};
            it = textures_.emplace(file, info).first;
        }
        loads.push_back(file);
        return it->second;
    }
    engine::TextMetrics measureText(std::string_view text, const engine::FontRequest& font,
                                    int wrapWidth = 0) override {
        if (textMeasure) return textMeasure->measureText(text, font, wrapWidth);
        int lines = 1, line = 0, widest = 0;
        for (std::size_t i = 0; i < text.size(); ++i) {
            const unsigned char c = static_cast<unsigned char>(text[i]);
            if (c == '\n') {
                ++lines, widest = std::max(widest, line), line = 0;
                continue;
            }
            if ((c & 0xC0) == 0x80) continue;  // UTF-8 continuation byte
            const int advance = c < 0x80 ? font.pixelSize / 2 : font.pixelSize;
            if (wrapWidth > 0 && line + advance > wrapWidth && line > 0)
                ++lines, widest = std::max(widest, line), line = 0;
            line += advance;
        }
        widest = std::max(widest, line);
        return {widest, lines * font.pixelSize * 5 / 4};
    }
    engine::TextureInfo renderText(std::string_view text, const engine::FontRequest& font,
                                   int wrapWidth = 0) override {
        const engine::TextMetrics m = measureText(text, font, wrapWidth);
        return {nextId_++, m.width, m.height};
    }
    void releaseTexture(engine::TextureId id) override { released.push_back(id); }

    int width() const override { return width_; }
    int height() const override { return height_; }
    void resize(int width, int height) { width_ = width, height_ = height; }

    void beginFrame(engine::Color clear) override {
        frame.clear();
        clearColor = clear;
        damage.reset();
    }
    void beginFrameWithin(engine::Color clear, engine::ClipRect within) override {
        beginFrame(clear);
        damage = within;
    }
    void draw(const engine::DrawQuad& quad) override { frame.push_back(quad); }
    void endFrame() override { ++frames; }
    bool saveScreenshot(const std::string& file) override {
        screenshots.push_back(file);
        return true;
    }
    void setClock(double realSeconds) override { clock = realSeconds; }

    // Gives a file a fixed texture size (before it is first loaded).
    void setTextureSize(const std::string& file, int width, int height) {
        textures_[file] = {nextId_++, width, height};
    }

    // Measures text with the real fonts instead, when set (a layout test
    // that needs the true widths of every language's texts).
    engine::Renderer* textMeasure = nullptr;
    std::vector<engine::DrawQuad> frame;  // quads of the last frame, in drawing order
    engine::Color clearColor;
    std::optional<engine::ClipRect> damage;  // of the last frame; none: drawn whole
    int frames = 0;
    double clock = -1;  // the last setClock
    std::vector<std::string> loads;
    std::vector<engine::TextureId> released;
    std::vector<std::string> screenshots;

  private:
    int width_, height_;
    engine::TextureId nextId_ = 1;
    std::map<std::string, engine::TextureInfo> textures_;
};

class FakeAudio : public engine::Audio {
  public:
    explicit FakeAudio(bool device = true) : device_(device) {}
    bool available() const override { return device_; }
    engine::ClipId loadClip(const std::string& file) override {
        if (!device_) return 0;
        auto it = clips_.find(file);
        if (it == clips_.end()) it = clips_.emplace(file, nextId_++).first;
        return it->second;
    }
    void playMusic(engine::ClipId clip) override {
        log.push_back("music " + std::to_string(clip));
        playing_ = true;
    }
    void pauseMusic() override {
        log.push_back("pause");
        playing_ = false;
    }
    void resumeMusic() override {
        log.push_back("resume");
        playing_ = true;
    }
    bool musicPlaying() const override { return playing_; }
    void playEffect(engine::ClipId clip) override {
        log.push_back("effect " + std::to_string(clip));
    }
    void hold(bool held) override { log.push_back(held ? "hold" : "let go"); }

    std::vector<std::string> log;

  private:
    bool device_;
    bool playing_ = false;
    engine::ClipId nextId_ = 1;
    std::map<std::string, engine::ClipId> clips_;
};

// A pointer event at a screen point.
inline engine::PlatformEvent pointerEvent(engine::PointerPhase phase, float x, float y) {
    engine::PlatformEvent e;
    e.kind = engine::PlatformEvent::Kind::Pointer;
    e.phase = phase;
    e.x = x, e.y = y;
    return e;
}

class FakePlatform : public engine::Platform {
  public:
    std::vector<engine::PlatformEvent> pollEvents() override {
        std::vector<engine::PlatformEvent> out;
        out.swap(queued);
        if (events) {
            for (const engine::PlatformEvent& e : events->pollEvents()) out.push_back(e);
        }
        return out;
    }
    std::string systemLanguage() const override { return language; }
    std::optional<float> batteryLevel() const override { return battery; }
    std::string preferencePath() const override { return prefsDir; }
    bool openUrl(const std::string& url) override {
        opened.push_back(url);
        return true;
    }
    double realSeconds() const override { return seconds; }
    engine::TimeOfDay timeOfDay() const override { return time; }

    // Queues a pointer event at a screen point for the next frame.
    void pointer(engine::PointerPhase phase, float x, float y) {
        queued.push_back(pointerEvent(phase, x, y));
    }
    void back() {
        engine::PlatformEvent e;
        e.kind = engine::PlatformEvent::Kind::Back;
        queued.push_back(e);
    }

    std::vector<engine::PlatformEvent> queued;
    // A real platform whose input events follow the queued ones (tests that
    // go through the SDL event translation).
    engine::Platform* events = nullptr;
    std::string language = "ja";
    std::optional<float> battery;
    std::string prefsDir = "/tmp/";
    std::vector<std::string> opened;
    double seconds = 0;
    engine::TimeOfDay time{9, 41};
};

// The three fakes together, for building an Engine in one line.
struct FakeBackend {
    FakeRenderer renderer;
    FakeAudio audio;
    FakePlatform platform;
};

}  // namespace koikoi::test
