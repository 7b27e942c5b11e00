#pragma once
// Typed access to an IStorage. TryLoad turns every failure (missing entry,
// envelope error, parse or conversion error) into false with obj reset to
// T's default; Load and Save pass every error on.

#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/IStorage.h"

#include <string_view>

namespace Vellgate::Persistence::Storage {

class StorageExtensions {
public:
    template <class T>
    static void Save(IStorage& storage, std::string_view name, const T& obj) {
        storage.Save(name, Engine::TypeRegistry::Default().Get<T>(), &obj);
    }
    template <class T>
    static T Load(IStorage& storage, std::string_view name) {
        T result{};
        storage.Load(Engine::TypeRegistry::Default().Get<T>(), name, &result);
        return result;
    }
    template <class T>
    static bool TryLoad(IStorage& storage, std::string_view name, T& obj) {
        // A missing item is the common case (a first start, an anchor never
        // written): answered without an exception, whose unwinding would
        // bring unwind tables from all over the executable into memory.
        if (!storage.ItemExists(name)) {
            obj = T{};
            return false;
        }
        try {
            T loaded{};
            storage.Load(Engine::TypeRegistry::Default().Get<T>(), name, &loaded);
            obj = std::move(loaded);
            return true;
        } catch (...) {
            obj = T{};
            return false;
        }
    }
};

} // namespace Vellgate::Persistence::Storage
