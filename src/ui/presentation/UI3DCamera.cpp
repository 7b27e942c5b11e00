/*
 * Keeps a list of announced images and draws the matching ones when the UI system calls back
 * around a UI camera's render. Initialize resolves the layers and hooks them, and OnDisable
 * unhooks the same ones. Both camera callbacks lead to RenderElementsOfPass, which filters by pass
 * and layer and brackets each draw with the image's own before and after steps.
 */
#include "ui/presentation/UI3DCamera.h"

#include "engine/assets/Resources.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "rendering/cameras/ManualRendering.h"
#include "ui/core/IUISystem.h"
#include "ui/presentation/UI3DImage.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

namespace {

// Gives -1 while no resources are installed; hooking and unhooking skip negative layers.
int LayerNamed(const char* name) {
    if (!Engine::Resources::installed()) return -1;
    return Engine::Resources::current().projectSettings().NameToLayer(name);
}

} // namespace

// Null and repeats are dropped, so an image announced twice is still drawn once per matching
// callback.
void UI3DCamera::Register3DElement(UI3DImage* element) {
    if (element && std::find(_3dElements.begin(), _3dElements.end(), element) == _3dElements.end())
        _3dElements.push_back(element);
}

void UI3DCamera::Deregister3DElement(UI3DImage* element) {
    _3dElements.erase(std::remove(_3dElements.begin(), _3dElements.end(), element), _3dElements.end());
}

// _layers is filled before hooking because OnDisable walks the same array to unhook.
void UI3DCamera::Initialize() {
    _layers = {LayerNamed("UI"), LayerNamed("UI+1"), LayerNamed("UI+2")};
    _camera = GetComponent<Engine::Camera>();
    if (Core::IUISystem* ui = ImageCameraUISystem())
        for (int layer : _layers)
            if (layer >= 0) ui->HookCallbacks(layer, *this);
}

void UI3DCamera::OnDisable() {
    if (Core::IUISystem* ui = ImageCameraUISystem())
        for (int layer : _layers)
            if (layer >= 0) ui->UnhookCallbacks(layer, *this);
}

void UI3DCamera::OnPreRenderCamera(int layer) { RenderElementsOfPass(layer, UI3DRenderPass::Before); }

void UI3DCamera::OnPostRenderCamera(int layer) { RenderElementsOfPass(layer, UI3DRenderPass::After); }

void UI3DCamera::RenderElementsOfPass(int layer, UI3DRenderPass pass) {
    if (!_camera) return;
    Core::IUISystem* ui = ImageCameraUISystem();
    const Engine::Camera* uiCamera = ui ? ui->cameraUI() : nullptr;
    const Engine::Canvas* canvas = ui ? ui->rootCanvas() : nullptr;
    const Engine::RectTransform* root = canvas ? Engine::RectTransform::Of(canvas->sceneObject()) : nullptr;
    // An image's listeners may withdraw images: the ones of this moment are
    // those announced when it began (storage kept across frames).
    _drawing.assign(_3dElements.begin(), _3dElements.end());
    for (UI3DImage* image : _drawing) {
        // Compares addresses before touching the image: if the first image's listener withdraws
        // the third, the third is still in _drawing but is passed over without being dereferenced.
        if (std::find(_3dElements.begin(), _3dElements.end(), image) == _3dElements.end()) continue;
        if (!image->hasObjects() || image->renderPass() != pass || image->sceneObject()->layer() != layer) continue;
        image->OnBeforeRendered(*_camera);
        const Engine::RectTransform* target = image->renderRect();
        if (uiCamera && root && target)
            Rendering::ManualRendering::RenderToRectTransform(*_camera, *uiCamera, *root, *target, image->maskRect());
        // Runs even when a missing camera or rectangle prevented the draw, so that each
        // OnBeforeRendered is paired with its closing step.
        image->OnAfterRendered();
    }
}

void UI3DCamera::Reflect(Engine::TypeBuilder<UI3DCamera>& t) { t.Name("UI3DCamera").Base<Engine::Behaviour>(); }

} // namespace Vellgate::UI::Presentation
