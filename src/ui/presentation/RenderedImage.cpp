#include "ui/presentation/RenderedImage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/SceneManager.h"
#include "ui/presentation/TransformSetup.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

Engine::SceneObject* RenderedImage::InstantiateAndAddObject(const Engine::SceneObject& templateObject,
                                                            const TransformSetup* transformSetup) {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!scenes) return nullptr;
    Engine::SceneObject* instance = scenes->Instantiate(templateObject, transform());
    if (transformSetup) {
        Engine::Transform* t = instance->transform();
        t->setLocalPosition(transformSetup->position);
        t->setLocalEulerAngles(transformSetup->rotation);
        t->setLocalScale(transformSetup->scale);
    }
    _added.emplace_back(instance);
    return instance;
}

void RenderedImage::RemoveObject(Engine::SceneObject* addedObject) {
    if (!addedObject) return;
    auto it = std::find(_added.begin(), _added.end(), Engine::Handle<Engine::SceneObject>(addedObject));
    if (it == _added.end()) return;
    _added.erase(it);
    if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(addedObject);
}

void RenderedImage::Clear() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    for (auto& handle : _added)
        if (Engine::SceneObject* object = handle.get(); object && scenes) scenes->Destroy(object);
    _added.clear();
}

int RenderedImage::addedCount() const {
    return static_cast<int>(
        std::count_if(_added.begin(), _added.end(), [](const auto& h) { return h.get() != nullptr; }));
}

void RenderedImage::Reflect(Engine::TypeBuilder<RenderedImage>& t) {
    t.Name("RenderedImage").Base<Engine::Behaviour>();
}

} // namespace Vellgate::UI::Presentation
