#pragma once
// A rendered image drawn by the shared UI 3D camera straight into the
// screen area of its target rectangle (its own rectangle when none is
// set), clipped by an optional mask rectangle, in the frame of the UI
// camera of its own object's layer: before that camera's UI (pass Before)
// or after it (After, the default). No texture is involved.
//
// The shared camera is found through the view services on first use and
// again once the one found has been destroyed; without one the image is
// announced nowhere and its objects sit under the image.

#include "engine/scene/Handle.h"
#include "ui/presentation/RenderedImage.h"
#include "ui/presentation/UI3DRenderPass.h"

namespace Vellgate::UI::Presentation {

class UI3DCamera;

class UI3DImage : public RenderedImage {
public:
    UI3DRenderPass renderPass() const { return _renderPass; }
    void setRenderPass(UI3DRenderPass value) { _renderPass = value; }
    Engine::RectTransform* targetRect() const;
    void setTargetRect(Engine::RectTransform* value) { _targetRect = value; }
    Engine::RectTransform* maskRect() const { return _maskRect; }
    void setMaskRect(Engine::RectTransform* value) { _maskRect = value; }

    Engine::Transform* cameraTransform() const override;
    Engine::RectTransform* renderRect() const override { return targetRect(); }
    void RegisterRender() override;
    void DeregisterRender() override;

    // The shared camera (null: none bound); tests hand their own.
    static UI3DCamera* ui3DCamera();
    static void SetCameraForTests(UI3DCamera* camera);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<UI3DImage>& t);

    UI3DRenderPass _renderPass = UI3DRenderPass::After;
    Engine::RectTransform* _targetRect = nullptr;
    Engine::RectTransform* _maskRect = nullptr;
};

} // namespace Vellgate::UI::Presentation
