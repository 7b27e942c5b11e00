#pragma once
// Puts an animated material out of step with its neighbours: RandomizeTime
// draws r in [_randomMin, _randomMax] and sets "_TimeOffset" to
// r x (0.05, 1, 2, 3) on the renderer's own material, or, without a
// renderer, on the material of the UI image (_graphic) it was given (the
// image's own copy, which its owner makes). Without either, or with an
// image that has no material, nothing happens. With _randomizeOnEnable it
// randomizes when enabled.

#include "engine/base/Math.h"
#include "engine/scene/Behaviour.h"

namespace Engine {
class Image;
class MeshRenderer;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class MaterialTimeOffset : public Engine::Behaviour {
public:
    static constexpr Engine::Vector4 TimeMultipliers{0.05f, 1.0f, 2.0f, 3.0f};

    bool _randomizeOnEnable = false;
    float _randomMin = 0.0f;
    float _randomMax = 10.0f;
    Engine::MeshRenderer* _renderer = nullptr;
    Engine::Image* _graphic = nullptr;

    void RandomizeTime();
    void OnCloned(const Engine::CloneMap& map) override;

    static void Reflect(Engine::TypeBuilder<MaterialTimeOffset>& t);

protected:
    void OnEnable() override;
};

} // namespace Vellgate::Rendering
