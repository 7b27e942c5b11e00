#pragma once
// Type-erased access to a std::map<K, V> or Engine::OrderedMap<K, V>.
// Iteration follows the map's own order (key order, or insertion order for
// OrderedMap). Keys and values are passed by address of a K or V.

#include <cstddef>
#include <functional>
#include <utility>

namespace Engine {

class TypeInfo;

class MapAdapter {
public:
    MapAdapter(const TypeInfo& keyType, const TypeInfo& valueType, bool keepsInsertionOrder)
        : _keyType(&keyType), _valueType(&valueType), _keepsInsertionOrder(keepsInsertionOrder) {}
    virtual ~MapAdapter() = default;

    const TypeInfo& keyType() const noexcept { return *_keyType; }
    const TypeInfo& valueType() const noexcept { return *_valueType; }
    bool keepsInsertionOrder() const noexcept { return _keepsInsertionOrder; }

    virtual std::size_t Size(const void* map) const = 0;
    virtual void Clear(void* map) const = 0;
    virtual void ForEach(const void* map,
                         const std::function<void(const void* key, const void* value)>& visit) const = 0;
    virtual void ForEach(void* map, const std::function<void(const void* key, void* value)>& visit) const = 0;
    // The value under the key, default-constructed and entered when absent;
    // second is true when it was entered.
    virtual std::pair<void*, bool> Insert(void* map, const void* key) const = 0;
    // The value under the key, or null.
    virtual void* Find(void* map, const void* key) const = 0;
    virtual bool Erase(void* map, const void* key) const = 0;

private:
    const TypeInfo* _keyType;
    const TypeInfo* _valueType;
    bool _keepsInsertionOrder;
};

} // namespace Engine
