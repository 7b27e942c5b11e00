/*
 * Draws the registered images one after another through a single camera, retargeting it to each
 * image's texture. Initialize finds the camera and hooks the UI layer's callbacks,
 * OnPreRenderCamera does the drawing, and OnDisable removes the hook.
 */
#include "ui/presentation/RenderTextureCamera.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderTexture.h"
#include "ui/core/IUISystem.h"
#include "ui/presentation/RenderTextureImage.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

void RenderTextureCamera::Initialize() {
    // -1 means no layer is known; both hooking and unhooking are then skipped.
    _uiLayer = Engine::Resources::installed() ? Engine::Resources::current().projectSettings().NameToLayer("UI") : -1;
    _camera = GetComponent<Engine::Camera>();
    if (_camera) _camera->setCullingMask(1u << RenderLayer);
    if (Core::IUISystem* ui = ImageCameraUISystem(); ui && _uiLayer >= 0) ui->HookCallbacks(_uiLayer, *this);
}

void RenderTextureCamera::OnDisable() {
    if (Core::IUISystem* ui = ImageCameraUISystem(); ui && _uiLayer >= 0) ui->UnhookCallbacks(_uiLayer, *this);
}

void RenderTextureCamera::OnPreRenderCamera(int layer) {
    (void)layer;
    if (!_camera) return;
    // Walks a copy because an image's callbacks may register or deregister images; the lookup
    // below skips those withdrawn since the copy was made.
    _drawing.assign(_registeredImages.begin(), _registeredImages.end());
    for (RenderTextureImage* image : _drawing) {
        if (std::find(_registeredImages.begin(), _registeredImages.end(), image) == _registeredImages.end()) continue;
        if (!image->shouldRender || !image->hasObjects()) continue;
        image->OnBeforeRendered(*_camera);
        // Only valid after OnBeforeRendered, which recomputes drawable().
        if (image->drawable()) {
            _camera->setTargetTexture(image->renderTexture());
            _camera->Render();
        }
        // Runs even when the draw was skipped, since the objects were already moved to the render
        // layer.
        image->OnAfterRendered();
    }
    _camera->setTargetTexture(nullptr);
}

void RenderTextureCamera::Reflect(Engine::TypeBuilder<RenderTextureCamera>& t) {
    t.Name("RenderTextureCamera").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
