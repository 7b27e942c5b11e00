#pragma once
// A registered property: a getter and, optionally, a setter member function
// of the declaring type. Get returns a boxed copy of the value; Set copies
// from a value of the property's type and fails with InvalidOperationError
// "<name> has no public setter." when there is no setter.

#include "engine/reflect/FieldInfo.h"

#include <cstring>
#include <functional>
#include <memory>
#include <string>

namespace Engine {

class TypeInfo;

class PropertyInfo {
public:
    using Getter = std::function<std::shared_ptr<void>(const void* object)>;
    using Setter = std::function<void(void* object, const void* value)>;

    PropertyInfo(std::string name, const TypeInfo& type, const TypeInfo& declaringType, Getter getter, Setter setter,
                 const FieldInfo::Key& getterKey, std::size_t getterKeySize);

    const std::string& name() const noexcept { return _name; }
    const TypeInfo& type() const noexcept { return *_type; }
    const TypeInfo& declaringType() const noexcept { return *_declaringType; }
    bool hasGetter() const noexcept { return static_cast<bool>(_getter); }
    bool hasSetter() const noexcept { return static_cast<bool>(_setter); }

    std::shared_ptr<void> Get(const void* object) const;
    void Set(void* object, const void* value) const;

    // True when the property was registered with exactly this getter.
    template <class P>
    bool Is(P getter) const noexcept {
        static_assert(sizeof(P) <= sizeof(FieldInfo::Key));
        return sizeof(P) == _getterKeySize && std::memcmp(&getter, _getterKey.data(), sizeof(P)) == 0;
    }

private:
    std::string _name;
    const TypeInfo* _type;
    const TypeInfo* _declaringType;
    Getter _getter;
    Setter _setter;
    FieldInfo::Key _getterKey{};
    std::size_t _getterKeySize;
};

} // namespace Engine
