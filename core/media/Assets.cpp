// Named asset lookup.
#include "core/media/Assets.h"

namespace mx {

void AssetStore::addClip(AudioClip clip) {
    auto name = clip.name;
    clips_[name] = std::make_shared<const AudioClip>(std::move(clip));
}

void AssetStore::addSprite(Sprite sprite) {
    auto name = sprite.name;
    sprites_[name] = std::make_shared<const Sprite>(std::move(sprite));
}

ClipRef AssetStore::clip(const std::string& name) const {
    auto it = clips_.find(name);
    return it == clips_.end() ? nullptr : it->second;
}

SpriteRef AssetStore::sprite(const std::string& name) const {
    auto it = sprites_.find(name);
    return it == sprites_.end() ? nullptr : it->second;
}

}  // namespace mx
