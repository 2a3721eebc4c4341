// Named asset lookup.
#include "core/media/Assets.h"

namespace mx {

// ownClips_ and clips_ share one object per name. A second add assigns into that object, so a
// ClipRef handed out earlier shows the new description.
void AssetStore::addClip(AudioClip clip) {
    auto& own = ownClips_[clip.name];
    if (own) {
        *own = std::move(clip);
        return;
    }
    own = std::make_shared<AudioClip>(std::move(clip));
    // The name is read back through own because clip has been moved from.
    clips_[own->name] = own;
}

void AssetStore::addSprite(Sprite sprite) {
    auto& own = ownSprites_[sprite.name];
    if (own) {
        *own = std::move(sprite);
        return;
    }
    own = std::make_shared<Sprite>(std::move(sprite));
    sprites_[own->name] = own;
}

void AssetStore::addAnimation(AnimationSet set) {
    auto name = set.name;
    // Unlike clips and sprites, a set is replaced whole: holders of the old one keep it unchanged
    // until they look the controller up again.
    animations_[name] = std::make_shared<const AnimationSet>(std::move(set));
}

AnimationRef AssetStore::animation(const std::string& controller) const {
    auto it = animations_.find(controller);
    return it == animations_.end() ? nullptr : it->second;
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
