#pragma once
// On the skyline camera: when it wakes it makes a screen-size colour
// texture without depth, "GameBackgroundTexture", draws into it and
// publishes it as the global texture "_BackgroundTexture", which the world
// shaders sample behind the track. When the screen's size changes the
// texture is made again at the new size (a texture of the old size would
// stretch the skyline). Disabling the component takes its camera out of
// the frame's drawing (the camera theme's switch of the parallax camera);
// enabling it puts the camera back.

#include "engine/scene/Behaviour.h"

#include <memory>

namespace Engine {
class Camera;
class RenderTexture;
} // namespace Engine

namespace Vellgate::Rendering {

class SkylineCamera : public Engine::Behaviour {
public:
    static constexpr const char* TextureName = "GameBackgroundTexture";

    SkylineCamera() = default;
    // A copy makes its own texture when it wakes.
    SkylineCamera(const SkylineCamera& other) : Engine::Behaviour(other) {}
    ~SkylineCamera() override;
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new SkylineCamera(*this));
    }

    const std::shared_ptr<Engine::RenderTexture>& texture() const { return _texture; }
    static int BackgroundTexture();

protected:
    void Awake() override;
    void OnEnable() override;
    void OnDisable() override;
    void LateUpdate() override;

private:
    void MakeTexture();

    Engine::Camera* _camera = nullptr;
    std::shared_ptr<Engine::RenderTexture> _texture;
};

} // namespace Vellgate::Rendering
