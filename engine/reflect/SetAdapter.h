#pragma once
// Type-erased access to a std::set<T> or Engine::OrderedSet<T>. Elements
// are passed by address of a T; Insert copies.

#include <cstddef>
#include <functional>

namespace Engine {

class TypeInfo;

class SetAdapter {
public:
    SetAdapter(const TypeInfo& elementType, bool keepsInsertionOrder)
        : _elementType(&elementType), _keepsInsertionOrder(keepsInsertionOrder) {}
    virtual ~SetAdapter() = default;

    const TypeInfo& elementType() const noexcept { return *_elementType; }
    bool keepsInsertionOrder() const noexcept { return _keepsInsertionOrder; }

    virtual std::size_t Size(const void* set) const = 0;
    virtual void Clear(void* set) const = 0;
    virtual void ForEach(const void* set, const std::function<void(const void* element)>& visit) const = 0;
    // False when the element was already there.
    virtual bool Insert(void* set, const void* element) const = 0;
    virtual bool Contains(const void* set, const void* element) const = 0;

private:
    const TypeInfo* _elementType;
    bool _keepsInsertionOrder;
};

} // namespace Engine
