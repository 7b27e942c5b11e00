#pragma once
// Type-erased access to a std::shared_ptr<T> (owning) or a T* (a reference
// to an object owned elsewhere: another asset, a scene object). The pointee
// type is the static T; DynamicType gives the registered type of the object
// actually held, which is how a polymorphic record held by
// std::shared_ptr<Base> is written with its own fields.
//
// Emplace makes a new object of a registered type derived from T (owning
// pointers only: NotSupportedError on a T*; ArgumentError when the type is
// not a T or cannot be default-constructed). Assign points at an existing
// object given as a pointer to `targetType` (ArgumentError when that is not
// a T); a T* does not keep the target alive.

#include <memory>
#include <utility>

namespace Engine {

class TypeInfo;

class PointerAdapter {
public:
    PointerAdapter(const TypeInfo& pointeeType, bool isOwning) : _pointeeType(&pointeeType), _isOwning(isOwning) {}
    virtual ~PointerAdapter() = default;

    const TypeInfo& pointeeType() const noexcept { return *_pointeeType; }
    bool isOwning() const noexcept { return _isOwning; }

    // The pointee as a T, or null.
    virtual void* Get(const void* pointer) const = 0;
    // The registered type of the held object and its address as that type;
    // {null, null} when the pointer is null.
    std::pair<const TypeInfo*, void*> GetDynamic(const void* pointer) const;
    virtual void Reset(void* pointer) const = 0;
    // The new object, as `type`.
    virtual void* Emplace(void* pointer, const TypeInfo& type) const = 0;
    virtual void Assign(void* pointer, const std::shared_ptr<void>& target, const TypeInfo& targetType) const = 0;

private:
    const TypeInfo* _pointeeType;
    bool _isOwning;
};

} // namespace Engine
