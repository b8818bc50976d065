#pragma once
// A renderer for UI tests: fixed screen size, textures by name, and text
// metrics from a simple rule (Latin characters half the pixel size wide, all
// others the full size; lines 5/4 of the size high; greedy wrapping), so
// tests can compute the expected sizes by hand. It records what is drawn
// and how often text is rendered.
#include <map>
#include <string>
#include <vector>

#include "engine/Backend.h"

namespace koikoi::engine::testing {

class FakeUiRenderer : public Renderer {
public:
    FakeUiRenderer(int w, int h) : w_(w), h_(h) {}

    TextureInfo loadTexture(const std::string& file) override {
        if (file.find("missing") != std::string::npos) return {};
        auto [it, added] = textures_.try_emplace(file, TextureInfo{nextId_, 64, 32});
        if (added) ++nextId_;
        return it->second;
    }

    static std::vector<int> advances(std::string_view text, int px) {
        std::vector<int> out;  // one entry per code point; -1 for a line break
        for (std::size_t i = 0; i < text.size();) {
            const auto c = static_cast<unsigned char>(text[i]);
            const std::size_t len = c < 0x80 ? 1 : c < 0xE0 ? 2 : c < 0xF0 ? 3 : 4;
            out.push_back(c == '\n' ? -1 : c < 0x80 ? px / 2 : px);
            i += len;
        }
        return out;
    }

    TextMetrics measureText(std::string_view text, const FontRequest& font, int wrapWidth) override {
        ++measures;
        lastFont = font;
        int lines = 1, line = 0, widest = 0;
        for (int a : advances(text, font.pixelSize)) {
            if (a < 0 || (wrapWidth > 0 && line + a > wrapWidth && line > 0)) {
                widest = std::max(widest, line);
                ++lines;
                line = a < 0 ? 0 : a;
                continue;
            }
            line += a;
        }
        widest = std::max(widest, line);
        return {widest, lines * font.pixelSize * 5 / 4};
    }

    TextureInfo renderText(std::string_view text, const FontRequest& font, int wrapWidth) override {
        ++renders;
        const TextMetrics m = measureText(text, font, wrapWidth);
        --measures;
        return {nextId_++, m.width, m.height};
    }

    void releaseTexture(TextureId) override { ++releases; }
    int width() const override { return w_; }
    int height() const override { return h_; }
    void beginFrame(Color) override { quads.clear(); }
    void draw(const DrawQuad& quad) override { quads.push_back(quad); }
    void endFrame() override {}
    bool saveScreenshot(const std::string&) override { return false; }

    void resize(int w, int h) { w_ = w, h_ = h; }

    int measures = 0;
    int renders = 0;
    int releases = 0;
    FontRequest lastFont;
    std::vector<DrawQuad> quads;

private:
    int w_, h_;
    TextureId nextId_ = 1;
    std::map<std::string, TextureInfo> textures_;
};

}  // namespace koikoi::engine::testing
