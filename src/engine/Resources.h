#pragma once
// Resources by the paths the game uses ("Japanese", "sound/btn",
// "cards/0x11", "Prefabs/RecordCanvas"), looked up under one root folder
// (the built assets, KOIKOI_ASSET_DIR, unless configured otherwise):
// - text files: root/path, or root/path.txt;
// - pictures: root/path.png, or root/path as given;
// - audio clips: root/path.wav, root/path.ogg, or root/path as given;
// - templates: functions registered under a name that build a node tree.
// A missing resource is logged once and yields an empty result (no text, a
// texture of id 0, a clip that plays nothing, an empty node), never a crash.
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <set>
#include <string>
#include <string_view>

#include "engine/Backend.h"

namespace koikoi::engine {

class Node;

// An audio clip and the path it was loaded from (id 0: nothing to play).
struct AudioClip {
    std::string path;
    ClipId id = 0;
    friend bool operator==(const AudioClip&, const AudioClip&) = default;
};

class Resources {
  public:
    using TemplateBuilder = std::function<std::unique_ptr<Node>()>;

    // An empty root means $KOIKOI_ASSET_DIR, else the build's asset folder.
    Resources(Renderer& renderer, Audio& audio, std::string root = {});
    Resources(const Resources&) = delete;
    Resources& operator=(const Resources&) = delete;

    const std::string& root() const { return root_; }

    // The whole file, or nothing when it is missing.
    std::optional<std::string> text(std::string_view path);
    TextureInfo texture(std::string_view path);
    // Stays valid for the life of the Resources.
    const AudioClip& audioClip(std::string_view path);

    void registerTemplate(std::string path, TemplateBuilder build);
    bool hasTemplate(std::string_view path) const;
    // Builds the template and adds it under parent; an unknown or failing
    // template yields an empty node named after the path.
    Node& instantiate(std::string_view path, Node& parent);

    // The file a resource path resolves to with one of the extensions (the
    // empty extension tries the path as given), or nothing.
    std::optional<std::string> resolve(std::string_view path,
                                       std::initializer_list<std::string_view> extensions) const;

  private:
    void reportMissing(std::string_view kind, std::string_view path);

    Renderer& renderer_;
    Audio& audio_;
    std::string root_;
    std::map<std::string, TextureInfo, std::less<>> textures_;
    std::map<std::string, AudioClip, std::less<>> clips_;
    std::map<std::string, TemplateBuilder, std::less<>> templates_;
    std::set<std::string, std::less<>> missing_;
};

}  // namespace koikoi::engine
