/*
 * Passes the base class's streams straight to a general serializer, with no intermediate buffer in
 * this class.
 */
#include "persistence/storage/FileStorage.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/ISerializer.h"

namespace Vellgate::Persistence::Storage {

FileStorage::FileStorage(std::shared_ptr<IDirectory> directory, std::shared_ptr<Serialization::ISerializer> serializer)
    : BaseFileStorage(std::move(directory)), _serializer(std::move(serializer)) {
    // Reached only after the base constructor has accepted the directory, so a null directory is
    // reported first.
    if (!_serializer) throw Engine::ArgumentNullError("serializer");
}

void FileStorage::WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) {
    // Output is not collected here first, so a serializer error may come after some bytes have
    // reached the stream.
    _serializer->WriteObject(type, obj, outputStream);
}

void FileStorage::ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) {
    _serializer->ReadObject(type, target, inputStream, true);
}

void FileStorage::Reflect(Engine::TypeBuilder<FileStorage>& t) { t.Name("FileStorage").Implements<IStorage>(); }

} // namespace Vellgate::Persistence::Storage
