/*
 * Stores an object as BSON by converting between the serializer's byte vector and the stream
 * supplied by the base class.
 */
#include "persistence/storage/BsonFileStorage.h"

#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Stream.h"
#include "persistence/serialization/IBsonSerializer.h"

#include <vector>

namespace Vellgate::Persistence::Storage {

BsonFileStorage::BsonFileStorage(std::shared_ptr<IDirectory> directory,
                                 std::shared_ptr<Serialization::IBsonSerializer> bsonSerializer)
    : BaseFileStorage(std::move(directory)), _bsonSerializer(std::move(bsonSerializer)) {
    // The base constructor runs first, so when both arguments are null the error names directory.
    if (!_bsonSerializer) throw Engine::ArgumentNullError("bsonSerializer");
}

void BsonFileStorage::WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) {
    std::vector<std::uint8_t> bytes;
    // The document is built completely in memory first, so a serializer error leaves the stream
    // without any bytes from this call.
    _bsonSerializer->WriteBsonObject(type, obj, bytes);
    outputStream.Write(bytes);
    outputStream.Flush();
}

void BsonFileStorage::ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) {
    const auto bytes = Core::Streams::StreamExtensions::ReadAllBytes(inputStream);
    _bsonSerializer->ReadBsonObject(type, target, bytes);
}

} // namespace Vellgate::Persistence::Storage
