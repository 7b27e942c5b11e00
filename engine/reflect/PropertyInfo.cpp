/*
 * Stores a property's type-erased accessors and runs them, turning a missing one into an
 * InvalidOperationError that carries the property's name.
 */
#include "engine/reflect/PropertyInfo.h"

#include "engine/base/Errors.h"

namespace Engine {

PropertyInfo::PropertyInfo(std::string name, const TypeInfo& type, const TypeInfo& declaringType, Getter getter,
                           Setter setter, const FieldInfo::Key& getterKey, std::size_t getterKeySize)
    : _name(std::move(name)), _type(&type), _declaringType(&declaringType), _getter(std::move(getter)),
      _setter(std::move(setter)), _getterKey(getterKey), _getterKeySize(getterKeySize) {}

std::shared_ptr<void> PropertyInfo::Get(const void* object) const {
    if (!_getter) throw InvalidOperationError(_name + " has no public getter.");
    return _getter(object);
}

void PropertyInfo::Set(void* object, const void* value) const {
    if (!_setter) throw InvalidOperationError(_name + " has no public setter.");
    // The value is passed on unchecked: setters made by TypeBuilder cast it to the property's
    // type, so it must point to one.
    _setter(object, value);
}

} // namespace Engine
