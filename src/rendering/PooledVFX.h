#pragma once
// A pooled object that carries one effect (_vfx): what effect spawners
// take from pools. Play, Stop and isEffectActive forward to the effect;
// without one they do nothing and it is never running.

#include "core/pools/PooledSceneObject.h"

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class VFX;

class PooledVFX : public Core::Pools::PooledSceneObject {
public:
    PooledVFX() = default;
    PooledVFX(const PooledVFX& other) : Core::Pools::PooledSceneObject(other), _vfx(other._vfx) {}

    bool isEffectActive() const;
    void Play(float duration);
    void Stop();

    VFX* _vfx = nullptr;

    static void Reflect(Engine::TypeBuilder<PooledVFX>& t);

protected:
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Rendering
