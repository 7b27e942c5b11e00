/*
 * Writes a field through its address function and its type's copy operation, refusing read-only
 * fields before the object is touched. Both types are kept by address and must outlive the field.
 */
#include "engine/reflect/FieldInfo.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"

namespace Engine {

FieldInfo::FieldInfo(std::string name, const TypeInfo& type, const TypeInfo& declaringType, bool isReadOnly,
                     bool isStatic, AddressFn address, const Key& key, std::size_t keySize)
    : _name(std::move(name)), _type(&type), _declaringType(&declaringType), _isReadOnly(isReadOnly),
      _isStatic(isStatic), _address(address), _key(key), _keySize(keySize) {}

void FieldInfo::Set(void* object, const void* value) const {
    if (_isReadOnly) throw InvalidOperationError(_name + " is readonly.");
    _type->Copy(Address(object), value);
}

} // namespace Engine
