#pragma once
// Keeps a unit quad filling its camera's view: at the far clip distance
// (less 0.01) when _followFarClip, else at _distance, scaled to the view's
// height there and the screen's aspect. Updated every frame after
// movement; the camera is the one among its parents unless set.

#include "engine/scene/Behaviour.h"

namespace Engine {
class Camera;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class FullScreenQuad : public Engine::Behaviour {
public:
    FullScreenQuad() = default;
    FullScreenQuad(const FullScreenQuad&) = default;

    void Place();

    Engine::Transform* _quad = nullptr;
    Engine::Camera* _camera = nullptr;
    bool _followFarClip = true;
    float _distance = 10.0f;

    static void Reflect(Engine::TypeBuilder<FullScreenQuad>& t);

protected:
    void Awake() override;
    void LateUpdate() override { Place(); }
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::Rendering
