#pragma once
// Mirrors its renderer's texture at random when it wakes: "_MainTexOffset"
// becomes (+-1, +-1, 0, 0), the two signs drawn apart, in the renderer's
// property block (its other values stay).

#include "engine/scene/Behaviour.h"

namespace Engine {
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class RandomizeTextureOffset : public Engine::Behaviour {
public:
    static constexpr const char* TextureOffsetProperty = "_MainTexOffset";

    Engine::MeshRenderer* _renderer = nullptr;

    void Randomize();
    void OnCloned(const Engine::CloneMap& map) override;

protected:
    void Awake() override { Randomize(); }
};

} // namespace Vellgate::Rendering
