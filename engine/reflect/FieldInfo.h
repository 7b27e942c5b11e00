#pragma once
// A registered field of a record, data asset, component or service: its
// stored name, exact type (std::optional<int> stays std::optional<int>),
// the type that registered it, and access through type-erased pointers.
// Address and Set take a pointer to an object of the declaring type (use
// TypeInfo::ForEachField or TypeInfo::CastTo from a derived object); a
// static field ignores it.
//
// A field counts as public unless its name starts with '_' (the project's
// naming of private and protected members); a const member is read-only.
// Set copies from a value of the field's type and fails with
// InvalidOperationError "<name> is readonly." on a read-only field.

#include <array>
#include <cstring>
#include <string>

namespace Engine {

class TypeInfo;

class FieldInfo {
public:
    using AddressFn = void* (*)(const FieldInfo&, void* object);
    // Bytes of the member pointer (or variable address) that registered the
    // field; lets a member pointer be matched to its FieldInfo.
    using Key = std::array<unsigned char, 16>;

    FieldInfo(std::string name, const TypeInfo& type, const TypeInfo& declaringType, bool isReadOnly, bool isStatic,
              AddressFn address, const Key& key, std::size_t keySize);

    const std::string& name() const noexcept { return _name; }
    const TypeInfo& type() const noexcept { return *_type; }
    const TypeInfo& declaringType() const noexcept { return *_declaringType; }
    bool isPublic() const noexcept { return _name.empty() || _name[0] != '_'; }
    bool isReadOnly() const noexcept { return _isReadOnly; }
    bool isStatic() const noexcept { return _isStatic; }

    void* Address(void* object) const { return _address(*this, object); }
    const void* Address(const void* object) const { return _address(*this, const_cast<void*>(object)); }
    void Set(void* object, const void* value) const;

    // True when this field was registered from exactly this member pointer.
    template <class P>
    bool Is(P member) const noexcept {
        static_assert(sizeof(P) <= sizeof(Key));
        return sizeof(P) == _keySize && std::memcmp(&member, _key.data(), sizeof(P)) == 0;
    }
    const Key& key() const noexcept { return _key; }

private:
    std::string _name;
    const TypeInfo* _type;
    const TypeInfo* _declaringType;
    bool _isReadOnly;
    bool _isStatic;
    AddressFn _address;
    Key _key{};
    std::size_t _keySize;
};

} // namespace Engine
