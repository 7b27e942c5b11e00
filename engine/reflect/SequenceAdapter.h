#pragma once
// Type-erased access to a std::vector<T> (std::vector<bool> is refused at
// registration: its elements have no address). Element addresses are valid
// until the next Append or Clear.

#include <cstddef>

namespace Engine {

class TypeInfo;

class SequenceAdapter {
public:
    explicit SequenceAdapter(const TypeInfo& elementType) : _elementType(&elementType) {}
    virtual ~SequenceAdapter() = default;

    const TypeInfo& elementType() const noexcept { return *_elementType; }

    virtual std::size_t Size(const void* container) const = 0;
    // ArgumentOutOfRangeError "index" past the end.
    virtual void* At(void* container, std::size_t index) const = 0;
    const void* At(const void* container, std::size_t index) const { return At(const_cast<void*>(container), index); }
    virtual void Clear(void* container) const = 0;
    virtual void Reserve(void* container, std::size_t count) const = 0;
    // Appends a default-constructed element and returns its address.
    virtual void* Append(void* container) const = 0;

private:
    const TypeInfo* _elementType;
};

} // namespace Engine
