#pragma once
// Type-erased access to a std::optional<T>: the nullable form of a stored
// value, so that "null" round-trips.

namespace Engine {

class TypeInfo;

class OptionalAdapter {
public:
    explicit OptionalAdapter(const TypeInfo& valueType) : _valueType(&valueType) {}
    virtual ~OptionalAdapter() = default;

    const TypeInfo& valueType() const noexcept { return *_valueType; }

    virtual bool HasValue(const void* optional) const = 0;
    // The held value, or null when empty.
    virtual void* Value(void* optional) const = 0;
    const void* Value(const void* optional) const { return Value(const_cast<void*>(optional)); }
    virtual void Reset(void* optional) const = 0;
    // Replaces the content with a default-constructed value; returns it.
    virtual void* Emplace(void* optional) const = 0;

private:
    const TypeInfo* _valueType;
};

} // namespace Engine
