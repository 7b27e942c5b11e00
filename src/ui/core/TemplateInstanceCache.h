#pragma once
// The views of one kind (popups, screens, slide-ins, in-run feedbacks),
// each made once from its template on first request and kept by its exact
// class. A template is used at most once: the field that held it is
// emptied, and a template that is a live scene object is destroyed; one
// of the template store stays with its owner (the content cache), which
// still refers to it.
//
// Fails: an empty template field on a first request throws
// UnassignedReferenceError "Prefab of type {0} was not assigned!" ({0}:
// the view class's full name); nothing is cached, so the next request
// throws again. A template whose instance is not of the class asked for
// throws InvalidCastError.

#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "ui/core/ITemplateInstanceProvider.h"

#include <memory>
#include <string>
#include <typeindex>
#include <utility>
#include <vector>

namespace Vellgate::UI::Core {

template <class TKind>
class TemplateInstanceCache {
public:
    explicit TemplateInstanceCache(std::shared_ptr<ITemplateInstanceProvider<TKind>> provider)
        : _provider(std::move(provider)) {}

    // The field may be typed as the view class or as the kind.
    template <class TView, class TField>
    TView& Get(TField*& templateField) {
        const std::type_index key(typeid(TView));
        for (const auto& [type, view] : _cache)
            if (type == key) return static_cast<TView&>(*view);
        if (!templateField)
            throw Engine::UnassignedReferenceError("Prefab of type " + FullName(key) + " was not assigned!");
        TKind* created = _provider->CreateObject(*templateField);
        auto* view = dynamic_cast<TView*>(created);
        if (!view) throw Engine::InvalidCastError("The template of " + FullName(key) + " made another view.");
        Engine::SceneObject* templateObject = templateField->sceneObject();
        templateField = nullptr;
        if (templateObject && !templateObject->isTemplate())
            if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(templateObject);
        _cache.emplace_back(key, created);
        return *view;
    }

    template <class TView>
    bool Remove() {
        const std::type_index key(typeid(TView));
        for (auto it = _cache.begin(); it != _cache.end(); ++it) {
            if (it->first != key) continue;
            if (Engine::SceneManager* scenes = Engine::SceneManager::active()) scenes->Destroy(it->second);
            _cache.erase(it);
            return true;
        }
        return false;
    }

    void RemoveAll() {
        Engine::SceneManager* scenes = Engine::SceneManager::active();
        for (auto& [type, view] : _cache) {
            if (Engine::SceneObject* object = view->sceneObject()) {
                object->SetActive(false);
                if (scenes) scenes->Destroy(object);
            }
        }
        _cache.clear();
    }

    int count() const { return static_cast<int>(_cache.size()); }

private:
    static std::string FullName(std::type_index type) {
        if (const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(type)) return info->fullName();
        return type.name();
    }

    std::shared_ptr<ITemplateInstanceProvider<TKind>> _provider;
    // In creation order, so clearing is the same every run.
    std::vector<std::pair<std::type_index, TKind*>> _cache;
};

} // namespace Vellgate::UI::Core
