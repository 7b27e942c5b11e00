#pragma once
// A real UI root and UI system over the shipped layer names, a render
// pipeline on the null back end (it keeps every camera's pass of a frame),
// and the two shared image cameras under one holder, as the auxiliary
// cameras place them: their camera components off, so they draw only when
// told.

#include "../core/UIFixture.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/Resources.h"
#include "engine/render/Camera.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/NullRenderBackend.h"
#include "engine/render/PrimitiveType.h"
#include "engine/render/RenderPipeline.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "ui/core/MaterialResources.h"
#include "ui/core/UIResources.h"
#include "ui/core/UIRoot.h"
#include "ui/presentation/ImageRenderCamera.h"
#include "ui/presentation/RenderTextureCamera.h"
#include "ui/presentation/RenderTextureImage.h"
#include "ui/presentation/UI3DCamera.h"
#include "ui/presentation/UI3DImage.h"

namespace Vellgate::UI::Presentation::Testing {

class PresentationFixture : public Core::Testing::UIFixture {
protected:
    // drawing: the back end the pipeline hands its frames to (the window's
    // for pictures); none: the null back end, which keeps them.
    explicit PresentationFixture(Engine::IRenderBackend* drawing = nullptr)
        : pipeline(runtime.loop(), drawing ? drawing : &backend) {
        Engine::Screen::Device device;
        device.width = 270;
        device.height = 480;
        Engine::Screen::Configure(device);
        Engine::Resources::Install(std::make_shared<Engine::AssetDatabase>(*Engine::AssetDatabase::FindDefaultRoot()));
        Engine::SceneObject* rootObject = Engine::SceneObject::Create("UIRoot");
        root = rootObject->AddComponent<Core::UIRoot>();
        root->EnsureParts();
        uiResources.materials = &materials;
        ui->Init(&uiResources, root);
        SetImageCameraUISystemForTests(ui.get());
        Engine::SceneObject* holder = Engine::SceneObject::Create("AuxCameras");
        holder->transform()->setPosition({0.0f, -500.0f, 0.0f});
        ui3D = Camera<UI3DCamera>("UI3DCamera", holder);
        textures = Camera<RenderTextureCamera>("RenderTextureCamera", holder);
        UI3DImage::SetCameraForTests(ui3D);
        RenderTextureImage::SetCameraForTests(textures);
        runtime.RunFrame(); // the cameras' first frame: they hook in
    }
    ~PresentationFixture() override {
        UI3DImage::SetCameraForTests(nullptr);
        RenderTextureImage::SetCameraForTests(nullptr);
        SetImageCameraUISystemForTests(nullptr);
        Engine::Resources::ResetForTests();
        Engine::Screen::ResetForTests();
    }

    template <class T>
    static T* Camera(const char* name, Engine::SceneObject* holder) {
        Engine::SceneObject* object = Engine::SceneObject::Create(name, holder->transform());
        auto* camera = object->AddComponent<Engine::Camera>();
        camera->setEnabled(false);
        camera->setCullingMask(1u << 20);
        return object->AddComponent<T>();
    }
    static int Layer(const char* name) { return Engine::Resources::current().projectSettings().NameToLayer(name); }
    Engine::Transform* canvas() const { return root->rootCanvas()->sceneObject()->transform(); }
    // A rectangle under the canvas from anchorMin to anchorMax of it.
    Engine::RectTransform* Area(const char* name, Engine::Vector2 anchorMin, Engine::Vector2 anchorMax,
                                Engine::Transform* parent = nullptr) {
        Engine::SceneObject* object = Engine::RectTransform::Create(name, parent ? parent : canvas());
        auto* rect = Engine::RectTransform::Of(object);
        rect->setAnchorMin(anchorMin);
        rect->setAnchorMax(anchorMax);
        rect->setSizeDelta({0.0f, 0.0f});
        return rect;
    }
    // A cube model three units in front of the image's camera.
    Engine::SceneObject* Model(RenderedImage& image, const char* name) {
        Engine::SceneObject* model = Engine::SceneObject::Create(name);
        auto* renderer = model->AddComponent<Engine::MeshRenderer>();
        renderer->setMesh(Engine::Mesh::Primitive(Engine::PrimitiveType::Cube));
        renderer->setSharedMaterial(material);
        TransformSetup setup;
        setup.position = {0.0f, 0.0f, 3.0f};
        image.AddObject(model, &setup);
        return model;
    }
    // The passes of the last frame drawn by camera.
    std::vector<Engine::CameraPass> PassesOf(const Engine::Camera& camera) const {
        std::vector<Engine::CameraPass> passes;
        for (const Engine::CameraPass& c : backend.lastList().cameras)
            if (c.cameraId == camera.instanceId()) passes.push_back(c);
        return passes;
    }

    Engine::NullRenderBackend backend;
    Engine::RenderPipeline pipeline;
    Core::MaterialResources materials;
    Core::UIResources uiResources;
    Core::UIRoot* root = nullptr;
    UI3DCamera* ui3D = nullptr;
    RenderTextureCamera* textures = nullptr;
    std::shared_ptr<Engine::Material> material = std::make_shared<Engine::Material>("Model", "Model");
};

} // namespace Vellgate::UI::Presentation::Testing
