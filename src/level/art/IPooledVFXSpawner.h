#pragma once
// What an art block asks of the visual-effect spawners on it when the
// graphics are not high quality: never to play again, and to let go of
// their effect at once (a pending timed despawn cancelled, the effect
// stopped, its pooled instance returned). The world rendering's
// PooledVFXSpawner answers it; the level sits below the rendering.

namespace Vellgate::Level::Art {

class IPooledVFXSpawner {
public:
    virtual ~IPooledVFXSpawner() = default;
    virtual void DisablePlay() = 0;
    virtual void ReleaseEffect() = 0;
};

} // namespace Vellgate::Level::Art
