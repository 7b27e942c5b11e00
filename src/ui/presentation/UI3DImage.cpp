/*
 * Ties an image to the one 3D camera that all such images share. Registering and deregistering run
 * the base's step first, then add the image to the camera's list or take it out. The camera is
 * asked for at each call and may be null, in which case the list step is skipped.
 */
#include "ui/presentation/UI3DImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/UI3DCamera.h"

namespace Vellgate::UI::Presentation {

namespace {
SharedImageCamera<UI3DCamera> sharedCamera;
} // namespace

UI3DCamera* UI3DImage::ui3DCamera() { return sharedCamera.get(); }

void UI3DImage::SetCameraForTests(UI3DCamera* camera) { sharedCamera.SetForTests(camera); }

// The fallback is looked up at each call and not stored, so _targetRect stays null until one is
// set.
Engine::RectTransform* UI3DImage::targetRect() const {
    return _targetRect ? _targetRect : Engine::RectTransform::Of(sceneObject());
}

Engine::Transform* UI3DImage::cameraTransform() const {
    UI3DCamera* camera = ui3DCamera();
    return camera ? camera->transform() : nullptr;
}

void UI3DImage::RegisterRender() {
    RenderedImage::RegisterRender();
    if (UI3DCamera* camera = ui3DCamera()) camera->Register3DElement(this);
}

void UI3DImage::DeregisterRender() {
    RenderedImage::DeregisterRender();
    if (UI3DCamera* camera = ui3DCamera()) camera->Deregister3DElement(this);
}

void UI3DImage::OnCloned(const Engine::CloneMap& map) {
    RenderedImage::OnCloned(map);
    _targetRect = map.Map(_targetRect);
    _maskRect = map.Map(_maskRect);
}

void UI3DImage::Reflect(Engine::TypeBuilder<UI3DImage>& t) {
    t.Name("UI3DImage")
        .Base<RenderedImage>()
        .Field("_renderPass", &UI3DImage::_renderPass)
        .Field("_targetRect", &UI3DImage::_targetRect)
        .Field("_maskRect", &UI3DImage::_maskRect);
}

} // namespace Vellgate::UI::Presentation
