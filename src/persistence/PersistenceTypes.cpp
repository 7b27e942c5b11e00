/*
 * Registers the file system, the serializer and the file storage with the type registry, so they
 * can be looked up there only after RegisterPersistenceTypes has run.
 */
#include "persistence/PersistenceTypes.h"

#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/Serializer.h"
#include "persistence/storage/FileStorage.h"
#include "persistence/storage/SafeFileSystem.h"

namespace Vellgate::Persistence {

void RegisterPersistenceTypes(Engine::TypeRegistry& registry) {
    registry.Register<Storage::SafeFileSystem>();
    registry.Register<Serialization::Serializer>();
    registry.Register<Storage::FileStorage>();
}

} // namespace Vellgate::Persistence
