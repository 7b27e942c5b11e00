#pragma once
// On the main camera: culls with a frustum whose apex lies 10 units behind
// the camera and that opens 15 degrees wider, so what the curved world's
// bend swings into view is not culled by the straight frustum. Every frame
// just before its camera culls the culling matrix becomes
// P(fov + 15, aspect, near, far) x T(0, 0, -10) x world-to-camera; drawing
// keeps the camera's own projection. Disabled, the camera culls normally
// again. Enabled and disabled with the main camera by the camera host;
// content places it on a camera that shows the world beside it (the
// menu's).

#include "engine/base/Math.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Rendering {

class CustomizeFrustumCulling : public Engine::Behaviour {
public:
    static constexpr float ExtraFieldOfView = 15.0f;
    static constexpr float ApexDistanceBehind = 10.0f;

    CustomizeFrustumCulling() = default;
    CustomizeFrustumCulling(const CustomizeFrustumCulling& other) : Engine::Behaviour(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new CustomizeFrustumCulling(*this));
    }

    static Engine::Matrix4x4 WidenedCullingMatrix(const Engine::Camera& camera);

    static void Reflect(Engine::TypeBuilder<CustomizeFrustumCulling>& t);

protected:
    void Start() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void Hook();

    Engine::Camera* _cam = nullptr;
    Engine::Subscription _preCull;
};

} // namespace Vellgate::Rendering
