#include "engine/scene/Component.h"

#include "engine/base/Errors.h"

#include <typeinfo>

namespace Engine {

Component::~Component() = default;

// A copy is a new, unattached component: only the designer-set state (and
// the enabled flag) carries over, never the life-cycle bookkeeping.
Component::Component(const Component& other) : Object(other), _copier(other._copier), _enabled(other._enabled) {}

Transform* Component::transform() const { return _sceneObject ? _sceneObject->transform() : nullptr; }

const std::string& Component::name() const {
    static const std::string none;
    return _sceneObject ? _sceneObject->name() : none;
}

const std::string& Component::tag() const {
    static const std::string none;
    return _sceneObject ? _sceneObject->tag() : none;
}

bool Component::CompareTag(std::string_view tag) const { return _sceneObject && _sceneObject->CompareTag(tag); }

std::unique_ptr<Component> Component::Clone() const {
    if (!_copier)
        throw NotSupportedError(std::string("Component type ") + typeid(*this).name() +
                                " cannot be cloned: give it a copy constructor or override Clone.");
    return _copier(*this);
}

} // namespace Engine
