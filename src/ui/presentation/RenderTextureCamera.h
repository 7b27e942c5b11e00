#pragma once
// The shared camera of the auxiliary cameras that draws render-texture
// images into their textures. At its first frame (and each later enabling)
// it draws layer 20 alone and hooks into the UI system for the layer "UI";
// disabling unhooks it. In the main UI camera's pre-render moment, before
// the canvas is drawn, it draws every announced image that should render
// and holds objects, in announcing order: the image's settings, layer
// move and resize, then one draw into the image's texture (an image whose
// rectangle is under 1 x 1 is skipped; the camera stays hooked for the
// others), then the objects back. Its target is none outside that moment.
// Its camera never renders on its own (content keeps the camera component
// off).

#include "rendering/cameras/ICameraCallbackReceiver.h"
#include "ui/presentation/ImageRenderCamera.h"

#include <vector>

namespace Engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class RenderTextureImage;

class RenderTextureCamera : public ImageRenderCamera<RenderTextureImage>, public Rendering::ICameraCallbackReceiver {
public:
    static constexpr int RenderLayer = 20;

    RenderTextureCamera() = default;
    RenderTextureCamera(const RenderTextureCamera& other) : ImageRenderCamera<RenderTextureImage>(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new RenderTextureCamera(*this));
    }

    Engine::Camera* camera() const { return _camera; }

    void Initialize() override;
    void OnPreRenderCamera(int layer) override;
    void OnPostRenderCamera(int layer) override { (void)layer; }

    static void Reflect(Engine::TypeBuilder<RenderTextureCamera>& t);

protected:
    void OnDisable() override;

private:
    Engine::Camera* _camera = nullptr;
    int _uiLayer = -1;
    std::vector<RenderTextureImage*> _drawing;
};

} // namespace Vellgate::UI::Presentation
