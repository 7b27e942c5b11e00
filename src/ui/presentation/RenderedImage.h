#pragma once
// A UI element that shows 3D objects through a render camera shared by
// every image of its kind. The image owns its added objects (a set:
// removing or clearing destroys them). All images' objects sit in one
// place beside the camera and never see each other: an added object and
// its descendants stay on NoRenderLayer (21) except while its own image
// renders (OnBeforeRendered moves them to RenderLayer, 20, after putting
// the image's camera settings on the camera; OnAfterRendered moves them
// back). Objects destroyed by other code are skipped by the moves but
// still count for hasObjects until removed or cleared.
//
// Rendering: the image is announced to its camera while enabled and its
// view has focus (a popup over the view withdraws it; closing the popup
// announces it again, models kept). The camera passes give the camera,
// the rectangle and the announcing; in this form the image keeps only
// whether it is announced, and without a camera its objects sit under the
// image itself.

#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/View.h"
#include "ui/core/ViewCallbackReceiver.h"
#include "ui/presentation/CameraSettings.h"

#include <vector>

namespace Engine {
class Camera;
class RectTransform;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Presentation {

struct TemplateTransformSetup;
struct TransformSetup;

class RenderedImage : public Core::ViewCallbackReceiver {
public:
    static constexpr int RenderLayer = 20;
    static constexpr int NoRenderLayer = 21;

    // Takes obj in: under the camera's holder with its local values kept,
    // placed by transformSetup when given, on NoRenderLayer. An object
    // already added stays once (placed and put on the layer again).
    void AddObject(Engine::SceneObject* obj, const TransformSetup* transformSetup);
    // An instance of templateObject (its own local values), added.
    Engine::SceneObject* InstantiateAndAddObject(const Engine::SceneObject& templateObject,
                                                 const TransformSetup* transformSetup);
    Engine::SceneObject* InstantiateAndAddObject(const TemplateTransformSetup& setup);
    // Destroys addedObject when it was added here; otherwise nothing.
    void RemoveObject(Engine::SceneObject* addedObject);
    // Destroys every object added here.
    void Clear();
    bool hasObjects() const { return !_addedObjects.empty(); }
    // The added objects that still exist.
    int addedCount() const;
    CameraSettings& cameraSettings() { return _cameraSettings; }
    bool renderRegistered() const { return _renderRegistered; }

    // The transform of the camera that renders the image (null: none yet).
    virtual Engine::Transform* cameraTransform() const { return nullptr; }
    // The rectangle the image renders into.
    virtual Engine::RectTransform* renderRect() const;
    virtual void RegisterRender() { _renderRegistered = true; }
    virtual void DeregisterRender() { _renderRegistered = false; }
    virtual void InitializeAddedObject(Engine::SceneObject* obj);
    virtual void OnBeforeRendered(Engine::Camera& renderCamera);
    virtual void OnAfterRendered();

    void GainedFocus() override;
    void LostFocus() override;

    static void Reflect(Engine::TypeBuilder<RenderedImage>& t);

protected:
    void OnEnable() override { RegisterRender(); }
    void OnDisable() override { DeregisterRender(); }
    void OnDestroy() override;

private:
    Engine::Transform* Holder() const;
    void SetLayer(int layer);

    std::vector<Engine::Handle<Engine::SceneObject>> _addedObjects;
    CameraSettings _cameraSettings;
    bool _renderRegistered = false;
};

} // namespace Vellgate::UI::Presentation
