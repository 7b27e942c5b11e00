/*
 * Maps each storage call to one file: the directory resolves the name, and the file does the work.
 * Save and Load pass a callback that forwards the stream to the subclass's WriteObject or
 * ReadObject, so the file layer decides when the codec runs.
 */
#include "persistence/storage/BaseFileStorage.h"

#include "engine/base/Errors.h"
#include "persistence/storage/IDirectory.h"
#include "persistence/storage/IFile.h"

namespace Vellgate::Persistence::Storage {

BaseFileStorage::BaseFileStorage(std::shared_ptr<IDirectory> directory) : _directory(std::move(directory)) {
    // Tests the member because the parameter has been moved from and is null by now.
    if (!_directory) throw Engine::ArgumentNullError("directory");
}

void BaseFileStorage::Save(std::string_view name, const Engine::TypeInfo& type, const void* obj) {
    _directory->File(name)->Save([&](Engine::Stream& s) { WriteObject(type, obj, s); });
}

void BaseFileStorage::Load(const Engine::TypeInfo& type, std::string_view name, void* target) {
    _directory->File(name)->Load([&](Engine::Stream& s) { ReadObject(type, target, s); });
}

bool BaseFileStorage::ItemExists(std::string_view name) { return _directory->File(name)->exists(); }

void BaseFileStorage::Delete(std::string_view name) { _directory->File(name)->Delete(); }

bool BaseFileStorage::Revert(std::string_view name) { return _directory->File(name)->Revert(); }

} // namespace Vellgate::Persistence::Storage
