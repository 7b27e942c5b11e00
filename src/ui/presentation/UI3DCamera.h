#pragma once
// The shared camera of the auxiliary cameras that draws UI 3D images
// straight into the screen while the UI cameras render. Hooked into the UI
// system for the layers "UI", "UI+1" and "UI+2" (at its first frame and at
// each later enabling; disabling unhooks it, the images stay announced),
// it draws in each UI camera's pre-render moment the images of pass Before
// and in its post-render moment those of pass After, only those whose own
// object is on that camera's layer and that hold objects: the image's
// camera settings and layer move, then one draw into the screen area of
// its target rectangle (clipped by its mask and the screen, seen through
// the main UI camera; nothing under a pixel or off screen), then its
// objects back. Its camera never renders on its own (content keeps the
// camera component off and drawing layer 20 only).

#include "rendering/cameras/ICameraCallbackReceiver.h"
#include "ui/presentation/ImageRenderCamera.h"
#include "ui/presentation/UI3DRenderPass.h"

#include <array>
#include <vector>

namespace Engine {
class Camera;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class UI3DImage;

class UI3DCamera : public ImageRenderCamera<UI3DImage>, public Rendering::ICameraCallbackReceiver {
public:
    UI3DCamera() = default;
    UI3DCamera(const UI3DCamera& other) : ImageRenderCamera<UI3DImage>(other) {}
    std::unique_ptr<Engine::Component> Clone() const override {
        return std::unique_ptr<Engine::Component>(new UI3DCamera(*this));
    }

    void Register3DElement(UI3DImage* element);
    void Deregister3DElement(UI3DImage* element);
    const std::vector<UI3DImage*>& elements() const { return _3dElements; }
    Engine::Camera* camera() const { return _camera; }

    void Initialize() override;
    void OnPreRenderCamera(int layer) override;
    void OnPostRenderCamera(int layer) override;
    void RenderElementsOfPass(int layer, UI3DRenderPass pass);

    static void Reflect(Engine::TypeBuilder<UI3DCamera>& t);

protected:
    void OnDisable() override;

private:
    std::vector<UI3DImage*> _3dElements;
    std::vector<UI3DImage*> _drawing;
    Engine::Camera* _camera = nullptr;
    std::array<int, 3> _layers{-1, -1, -1};
};

} // namespace Vellgate::UI::Presentation
