// Sound clips, sprites and shared data assets, looked up by name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <typeindex>
#include <vector>

namespace mx {

/// A sound, described by name and length (the desktop front end synthesises or loads it).
struct AudioClip {
    std::string name;
    float length = 0;  ///< seconds
};
using ClipRef = std::shared_ptr<const AudioClip>;

/// A picture, by name, with its size in pixels.
struct Sprite {
    std::string name;
    int width = 0, height = 0;
    std::string color;  ///< optional flat colour hint for the desktop renderer, "#rrggbb"
};
using SpriteRef = std::shared_ptr<const Sprite>;

/// Named clips and sprites. Assets are immutable once added and live for the whole run.
class AssetStore {
public:
    void addClip(AudioClip clip);
    void addSprite(Sprite sprite);
    [[nodiscard]] ClipRef clip(const std::string& name) const;
    [[nodiscard]] SpriteRef sprite(const std::string& name) const;
    [[nodiscard]] const std::map<std::string, ClipRef>& clips() const { return clips_; }
    [[nodiscard]] const std::map<std::string, SpriteRef>& sprites() const { return sprites_; }

private:
    std::map<std::string, ClipRef> clips_;
    std::map<std::string, SpriteRef> sprites_;
};

/// Shared data assets: one instance per name for the whole run, starting from a built-in
/// value, kept across scene loads and never written to storage.
class DataAssets {
public:
    template <class T>
    std::shared_ptr<T> get() {
        auto& slot = assets_[std::type_index(typeid(T))];
        if (!slot) slot = std::make_shared<T>();
        return std::static_pointer_cast<T>(slot);
    }
    /// Every asset back to its built-in value (used between independent runs in one process).
    void clear() { assets_.clear(); }

private:
    std::map<std::type_index, std::shared_ptr<void>> assets_;
};

}  // namespace mx
