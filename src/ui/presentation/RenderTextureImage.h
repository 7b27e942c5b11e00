#pragma once
// A rendered image drawn by the shared render-texture camera into a render
// texture that a UI image of the canvas shows (its own image unless one is
// set), so the picture can be masked, tinted and faded like any image.
//
// The texture: "RT_Image " + the object's name, 16-bit depth, made at the
// image's rectangle size (whole units) when the image is enabled without
// one. At the image's first draw and at the first draw after its rectangle
// changed size it is resized in place to twice the rectangle (whole units,
// then doubled); one made at a draw (none held) keeps the rectangle's
// size until the next change. A rectangle under 1 x 1 at a draw releases
// the texture's memory without resizing it and skips that image's draw
// (every other image goes on drawing; the shared camera stays on).
//
// Disabled: withdrawn from the camera, the UI image shows nothing, and the
// texture is destroyed unless _releaseTextureWhenDisabled is off (then it
// is kept and shown again). Destroyed: the texture goes too.
//
// Static images draw only on request: shouldRender is set when announced
// while enabled, for each added object while enabled and on
// RefreshStatic, and cleared after one draw. Others draw every frame while
// announced with objects.

#include "engine/base/Math.h"
#include "ui/presentation/RenderedImage.h"

#include <memory>

namespace Engine {
class Image;
class RenderTexture;
} // namespace Engine

namespace Vellgate::UI::Presentation {

class RenderTextureCamera;

class RenderTextureImage : public RenderedImage {
public:
    static constexpr int DepthBits = 16;

    bool _releaseTextureWhenDisabled = true;
    bool _static = false;
    Engine::Image* _rawImage = nullptr;
    bool shouldRender = true;

    Engine::Image* rawImage();
    const std::shared_ptr<Engine::RenderTexture>& renderTexture() const { return _renderTexture; }
    // Whether the last resize left a rectangle of at least 1 x 1 to draw.
    bool drawable() const { return _drawable; }

    Engine::Transform* cameraTransform() const override;
    Engine::RectTransform* renderRect() const override;
    void RegisterRender() override;
    void DeregisterRender() override;
    void InitializeAddedObject(Engine::SceneObject* obj) override;
    void OnBeforeRendered(Engine::Camera& renderCamera) override;
    void OnAfterRendered() override;

    void RefreshStatic();
    void ResetCameraSettings();
    void ResizeIfNeeded();

    static RenderTextureCamera* renderTextureCamera();
    static void SetCameraForTests(RenderTextureCamera* camera);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<RenderTextureImage>& t);

protected:
    void OnEnable() override;
    void OnDisable() override;
    void OnDestroy() override;

private:
    void CreateRenderTexture();
    void DropTexture();
    Engine::Vector2 RectSize() const;

    std::shared_ptr<Engine::RenderTexture> _renderTexture;
    bool _pendingResize = true;
    bool _drawable = false;
    Engine::Vector2 _resizedFor{-1.0f, -1.0f};
};

} // namespace Vellgate::UI::Presentation
