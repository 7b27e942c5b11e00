/*
 * Finds a held object's registered type by fetching the static pointee and passing it to that
 * type's DynamicType.
 */
#include "engine/reflect/PointerAdapter.h"

#include "engine/reflect/TypeInfo.h"

namespace Engine {

std::pair<const TypeInfo*, void*> PointerAdapter::GetDynamic(const void* pointer) const {
    void* object = Get(pointer);
    if (!object) return {nullptr, nullptr};
    return _pointeeType->DynamicType(object);
}

} // namespace Engine
