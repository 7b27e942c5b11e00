/*
 * Holds the lookups content reading uses to turn a reflected type or a transform name into
 * functions that make or reach objects; an unregistered key gives null.
 */
#include "engine/assets/ComponentFactory.h"

#include "engine/reflect/TypeInfo.h"

namespace Engine {

void ComponentFactory::Add(const TypeInfo& type, AddFn add) {
    if (add == nullptr) {
        throw ArgumentNullError("add");
    }
    // Keyed by address, so Find needs the same TypeInfo object; adding it again replaces the
    // earlier function.
    _add[&type] = add;
}

ComponentFactory::AddFn ComponentFactory::Find(const TypeInfo& type) const {
    const auto it = _add.find(&type);
    return it == _add.end() ? nullptr : it->second;
}

ComponentFactory::ReferenceFn ComponentFactory::FindTemplateReference(const TypeInfo& type) const {
    const auto it = _templateReferences.find(type.typeIndex());
    return it == _templateReferences.end() ? nullptr : it->second;
}

const ComponentFactory::TransformKind* ComponentFactory::FindTransform(std::string_view name) const {
    const auto it = _transforms.find(name);
    return it == _transforms.end() ? nullptr : &it->second;
}

} // namespace Engine
