/*
 * Turns resource paths into text, textures, audio clips and node trees. The file-based kinds go
 * through resolve, which tries extensions in order under root_; textures and clips are then loaded
 * by the renderer or audio backend and cached by path, failures included, while text is read
 * afresh on each call. Node trees come from builders registered beforehand. Failed lookups end in
 * reportMissing, which remembers what it has logged.
 */
#include "engine/Resources.h"

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "base/Log.h"
#include "engine/Node.h"

namespace koikoi::engine {

namespace {

// A non-empty environment variable wins over the compiled-in folder; the last resort is relative
// to the working directory.
std::string defaultRoot() {
    if (const char* env = std::getenv("KOIKOI_ASSET_DIR"); env && *env) return env;
#ifdef KOIKOI_ASSET_DIR
    return KOIKOI_ASSET_DIR;
#else
    return "assets";
#endif
}

}  // namespace

Resources::Resources(Renderer& renderer, Audio& audio, std::string root)
    : renderer_(renderer), audio_(audio), root_(root.empty() ? defaultRoot() : std::move(root)) {}

void Resources::reportMissing(std::string_view kind, std::string_view path) {
    // The kind is part of the key, so a path missing both as text and as a picture is logged once
    // for each.
    std::string key = std::string(kind) + ":" + std::string(path);
    if (missing_.insert(std::move(key)).second)
        base::logWarning("resource missing: ", kind, " '", path, "' under ", root_);
}

std::optional<std::string> Resources::resolve(
    std::string_view path, std::initializer_list<std::string_view> extensions) const {
    if (path.empty()) return std::nullopt;
    std::error_code ec;
    for (std::string_view ext : extensions) {
        std::string file = root_ + "/" + std::string(path) + std::string(ext);
        // The error_code overload gives false instead of throwing, and a directory of the same
        // name does not match.
        if (std::filesystem::is_regular_file(file, ec)) return file;
    }
    return std::nullopt;
}

std::optional<std::string> Resources::text(std::string_view path) {
    const auto file = resolve(path, {"", ".txt"});
    if (!file) {
        reportMissing("text", path);
        return std::nullopt;
    }
    std::ifstream in(*file, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    // A file that resolved but would not open ends here; an empty file does not, and yields an
    // empty string.
    if (!in.good() && !in.eof()) {
        reportMissing("text", path);
        return std::nullopt;
    }
    return out.str();
}

TextureInfo Resources::texture(std::string_view path) {
    if (auto it = textures_.find(path); it != textures_.end()) return it->second;
    TextureInfo info;
    if (const auto file = resolve(path, {".png", ""})) info = renderer_.loadTexture(*file);
    if (info.id == 0) reportMissing("picture", path);
    textures_.emplace(std::string(path), info);
    return info;
}

const AudioClip& Resources::audioClip(std::string_view path) {
    if (auto it = clips_.find(path); it != clips_.end()) return it->second;
    AudioClip clip{std::string(path), 0};
    if (const auto file = resolve(path, {".wav", ".ogg", ""})) clip.id = audio_.loadClip(*file);
    // Without a sound device nothing loads; that is not a missing file.
    if (clip.id == 0 && (audio_.available() || !resolve(path, {".wav", ".ogg", ""})))
        reportMissing("audio clip", path);
    // Map entries do not move on later insertions and clips are never erased, which keeps the
    // returned reference valid.
    return clips_.emplace(std::string(path), std::move(clip)).first->second;
}

void Resources::registerTemplate(std::string path, TemplateBuilder build) {
    templates_[std::move(path)] = std::move(build);
}

bool Resources::hasTemplate(std::string_view path) const {
    return templates_.find(path) != templates_.end();
}

Node& Resources::instantiate(std::string_view path, Node& parent) {
    std::unique_ptr<Node> built;
    // An empty std::function would throw when called, so it is treated like an unknown template.
    if (auto it = templates_.find(path); it != templates_.end() && it->second) {
        TemplateBuilder build = it->second;  // the builder may register more templates
        built = build();
    }
    if (!built) {
        reportMissing("template", path);
        // "Prefabs/RecordCanvas" gives a node named "RecordCanvas".
        const auto slash = path.rfind('/');
        built = std::make_unique<Node>(
            std::string(slash == std::string_view::npos ? path : path.substr(slash + 1)));
    }
    return parent.addChild(std::move(built));
}

}  // namespace koikoi::engine
