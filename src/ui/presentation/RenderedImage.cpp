/*
 * Keeps the list of 3D objects an image owns and moves them between two layers around each draw.
 * Objects enter through AddObject, directly or after instantiation, and leave through RemoveObject
 * or Clear. Registration follows enabling and view focus, and subclasses override the virtual
 * steps to reach a real camera.
 */
#include "ui/presentation/RenderedImage.h"

#include "core/util/SceneObjectExtensions.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "engine/ui/RectTransform.h"
#include "ui/presentation/TemplateTransformSetup.h"
#include "ui/presentation/TransformSetup.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

// Uses the camera's parent, making added objects siblings of the camera; with no camera, or a
// camera without a parent, they go under the image.
Engine::Transform* RenderedImage::Holder() const {
    if (Engine::Transform* camera = cameraTransform())
        if (Engine::Transform* parent = camera->parent()) return parent;
    return transform();
}

Engine::RectTransform* RenderedImage::renderRect() const { return Engine::RectTransform::Of(sceneObject()); }

void RenderedImage::AddObject(Engine::SceneObject* obj, const TransformSetup* transformSetup) {
    if (!obj) return;
    obj->transform()->SetParent(Holder(), false);
    if (transformSetup) transformSetup->ApplyTo(*obj->transform());
    const Engine::Handle<Engine::SceneObject> handle = obj;
    // Only the list entry is guarded against duplicates: adding an object twice still reparents,
    // places and initializes it again.
    if (std::find(_addedObjects.begin(), _addedObjects.end(), handle) == _addedObjects.end())
        _addedObjects.push_back(handle);
    InitializeAddedObject(obj);
}

// Returns null when no scene manager is active. The instance is made without a parent first, and
// AddObject then puts it under the holder.
Engine::SceneObject* RenderedImage::InstantiateAndAddObject(const Engine::SceneObject& templateObject,
                                                            const TransformSetup* transformSetup) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    Engine::SceneObject* instance = scenes->Instantiate(templateObject, nullptr);
    AddObject(instance, transformSetup);
    return instance;
}

Engine::SceneObject* RenderedImage::InstantiateAndAddObject(const TemplateTransformSetup& setup) {
    if (!setup.modelTemplate) return nullptr;
    return InstantiateAndAddObject(*setup.modelTemplate, &setup.transformSetup);
}

void RenderedImage::RemoveObject(Engine::SceneObject* addedObject) {
    if (!addedObject) return;
    auto it = std::find(_addedObjects.begin(), _addedObjects.end(), Engine::Handle<Engine::SceneObject>(addedObject));
    // Objects that were not added here are left alone, so a caller cannot destroy a foreign object
    // this way.
    if (it == _addedObjects.end()) return;
    _addedObjects.erase(it);
    if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(addedObject);
}

void RenderedImage::Clear() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    // Handles whose object is already gone yield null and are skipped; the list is emptied in
    // either case.
    for (auto& handle : _addedObjects)
        if (Engine::SceneObject* object = handle.get(); object && scenes) scenes->Destroy(object);
    _addedObjects.clear();
}

// Counts live handles only: with three added and one destroyed elsewhere it returns 2, while the
// list still holds three entries.
int RenderedImage::addedCount() const {
    return static_cast<int>(
        std::count_if(_addedObjects.begin(), _addedObjects.end(), [](const auto& h) { return h.get() != nullptr; }));
}

void RenderedImage::InitializeAddedObject(Engine::SceneObject* obj) {
    Vellgate::Core::Util::SceneObjectExtensions::SetLayerRecursively(obj, NoRenderLayer);
}

void RenderedImage::SetLayer(int layer) {
    for (auto& handle : _addedObjects)
        if (Engine::SceneObject* object = handle.get())
            Vellgate::Core::Util::SceneObjectExtensions::SetLayerRecursively(object, layer);
}

void RenderedImage::OnBeforeRendered(Engine::Camera& renderCamera) {
    _cameraSettings.ApplySettingsToCamera(renderCamera, renderRect());
    SetLayer(RenderLayer);
}

void RenderedImage::OnAfterRendered() { SetLayer(NoRenderLayer); }

void RenderedImage::GainedFocus() {
    // An inactive image is not announced on focus; OnEnable registers it when it becomes active.
    if (sceneObject()->activeInHierarchy()) RegisterRender();
}

void RenderedImage::LostFocus() {
    if (sceneObject()->activeInHierarchy()) DeregisterRender();
}

void RenderedImage::OnDestroy() {
    Core::ViewCallbackReceiver::OnDestroy();
    // Virtual, so a subclass also withdraws from its camera here, before the objects are
    // destroyed.
    DeregisterRender();
    Clear();
}

void RenderedImage::Reflect(Engine::TypeBuilder<RenderedImage>& t) {
    t.Name("RenderedImage").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
