/*
 * Gives a rendered image its own texture and keeps that texture in step with the UI rectangle.
 * Enabling registers with the shared camera and hands the texture to the UI image; for each draw
 * the camera calls OnBeforeRendered, which settles size and drawability, and then OnAfterRendered.
 * Static images add a request flag, shouldRender, that gates those draws.
 */
#include "ui/presentation/RenderTextureImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/render/RenderTexture.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/RenderTextureCamera.h"

#include <cmath>

namespace Vellgate::UI::Presentation {

namespace {
// Shared by all images here, so they register with and deregister from the same camera.
SharedImageCamera<RenderTextureCamera> sharedCamera;
bool Usable(Engine::Vector2 size) { return size.x >= 1.0f && size.y >= 1.0f; }
// Drops the fraction, so 100.7 becomes 100; Usable is checked first, which keeps the result at 1
// or more.
int Whole(float units) { return static_cast<int>(std::trunc(units)); }
} // namespace

RenderTextureCamera* RenderTextureImage::renderTextureCamera() { return sharedCamera.get(); }

void RenderTextureImage::SetCameraForTests(RenderTextureCamera* camera) { sharedCamera.SetForTests(camera); }

Engine::Image* RenderTextureImage::rawImage() {
    if (!_rawImage) _rawImage = GetComponent<Engine::Image>();
    return _rawImage;
}

Engine::Transform* RenderTextureImage::cameraTransform() const {
    RenderTextureCamera* camera = renderTextureCamera();
    return camera ? camera->transform() : nullptr;
}

// Looks the image up again rather than caching it as rawImage() does, because this method is
// const. Falls back to this object's own rectangle when there is no image.
Engine::RectTransform* RenderTextureImage::renderRect() const {
    const Engine::Image* image = _rawImage ? _rawImage : GetComponent<Engine::Image>();
    return Engine::RectTransform::Of(image ? image->sceneObject() : sceneObject());
}

Engine::Vector2 RenderTextureImage::RectSize() const {
    const Engine::RectTransform* rect = renderRect();
    if (!rect) return {0.0f, 0.0f};
    const Engine::Rect r = rect->rect();
    return {r.width, r.height};
}

void RenderTextureImage::RegisterRender() {
    RenderedImage::RegisterRender();
    // A static image may have cleared its flag after an earlier draw, so announcing it again has
    // to renew the request.
    if (_static && enabled()) shouldRender = true;
    if (RenderTextureCamera* camera = renderTextureCamera()) camera->RegisterImage(this);
}

void RenderTextureImage::DeregisterRender() {
    RenderedImage::DeregisterRender();
    if (RenderTextureCamera* camera = renderTextureCamera()) camera->DeregisterImage(this);
}

void RenderTextureImage::RefreshStatic() {
    if (_static && enabled()) shouldRender = true;
}

void RenderTextureImage::ResetCameraSettings() { cameraSettings() = CameraSettings::GetDefault(); }

void RenderTextureImage::InitializeAddedObject(Engine::SceneObject* obj) {
    RenderedImage::InitializeAddedObject(obj);
    if (_static && enabled()) shouldRender = true;
}

void RenderTextureImage::OnBeforeRendered(Engine::Camera& renderCamera) {
    RenderedImage::OnBeforeRendered(renderCamera);
    ResizeIfNeeded();
}

void RenderTextureImage::OnAfterRendered() {
    RenderedImage::OnAfterRendered();
    // A static image whose rectangle could not be drawn keeps its request.
    if (_static && shouldRender && _drawable) shouldRender = false;
}

// Leaves _renderTexture null for a rectangle under 1 x 1; a later draw with a usable size creates
// it through ResizeIfNeeded.
void RenderTextureImage::CreateRenderTexture() {
    const Engine::Vector2 size = RectSize();
    if (!Usable(size)) return;
    _renderTexture = std::make_shared<Engine::RenderTexture>(Whole(size.x), Whole(size.y), DepthBits,
                                                             Engine::RenderTextureFormat::Default,
                                                             "RT_Image " + sceneObject()->name());
    if (Engine::Image* image = rawImage()) image->setTexture(_renderTexture);
}

// Example: a 100.7 x 50.2 rectangle gets a 100 x 50 texture on enabling. At the first draw
// _resizedFor is still -1 x -1, so the texture is released and set to 200 x 100; later draws at
// the same size return early. If the rectangle shrinks to 0 x 0, the memory is released and
// _drawable turns false.
void RenderTextureImage::ResizeIfNeeded() {
    const Engine::Vector2 size = RectSize();
    if (size != _resizedFor) _pendingResize = true;
    // Set before the early return so that path also leaves a current value; it is computed again
    // below once the texture is settled.
    _drawable = Usable(size) && (_renderTexture || _pendingResize);
    if (!_pendingResize && _renderTexture && !_renderTexture->isDestroyed()) return;
    if (_renderTexture && !_renderTexture->isDestroyed()) {
        _renderTexture->Release();
        if (Usable(size)) _renderTexture->SetSize(2 * Whole(size.x), 2 * Whole(size.y));
    } else if (Usable(size)) {
        CreateRenderTexture();
    }
    _drawable = Usable(size) && _renderTexture;
    _resizedFor = size;
    _pendingResize = false;
}

// Destroys the texture explicitly, since resetting this pointer alone would keep it alive while
// another shared owner holds it. Calling it again is harmless because the pointer is then null.
void RenderTextureImage::DropTexture() {
    if (!_renderTexture) return;
    _renderTexture->Release();
    _renderTexture->Destroy();
    _renderTexture.reset();
}

void RenderTextureImage::OnEnable() {
    RegisterRender();
    if (!_renderTexture) CreateRenderTexture();
    if (Engine::Image* image = rawImage()) image->setTexture(_renderTexture);
}

void RenderTextureImage::OnDisable() {
    DeregisterRender();
    // The UI image lets go of the texture before it may be destroyed.
    if (Engine::Image* image = rawImage()) image->setTexture(nullptr);
    if (_releaseTextureWhenDisabled) DropTexture();
}

void RenderTextureImage::OnDestroy() {
    RenderedImage::OnDestroy();
    // Needed even after OnDisable, which keeps the texture when _releaseTextureWhenDisabled is
    // off.
    DropTexture();
}

void RenderTextureImage::OnCloned(const Engine::CloneMap& map) {
    RenderedImage::OnCloned(map);
    _rawImage = map.Map(_rawImage);
}

void RenderTextureImage::Reflect(Engine::TypeBuilder<RenderTextureImage>& t) {
    t.Name("RenderTextureImage")
        .Base<RenderedImage>()
        .Field("_releaseTextureWhenDisabled", &RenderTextureImage::_releaseTextureWhenDisabled)
        .Field("_static", &RenderTextureImage::_static)
        .Field("_rawImage", &RenderTextureImage::_rawImage);
}

} // namespace Vellgate::UI::Presentation
