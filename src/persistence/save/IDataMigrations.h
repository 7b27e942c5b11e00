#pragma once
// The migration registry as the save game sees it: bring the file of a
// record type at a path up to that type's current version, in place.

#include "engine/reflect/TypeBuilder.h"

#include <functional>
#include <memory>
#include <string_view>

namespace Vellgate::Persistence::Storage {
class SafeFileSystem;
}

namespace Vellgate::Persistence::Save {

class IDataMigrations {
public:
    virtual ~IDataMigrations() = default;
    virtual void Migrate(const Engine::TypeInfo& type, const Storage::SafeFileSystem& fileSystem,
                         std::string_view dataPath) = 0;

    template <class T>
    void Migrate(const Storage::SafeFileSystem& fileSystem, std::string_view dataPath) {
        Migrate(Engine::TypeRegistry::Default().Get<T>(), fileSystem, dataPath);
    }
};

// Builds a new registry at each call; the save game calls it only when a
// load needs a migration.
using DataMigrationsFactory = std::function<std::shared_ptr<IDataMigrations>()>;

} // namespace Vellgate::Persistence::Save
