/*
 * Moves objects between memory and streams as JSON text. Both overrides hand the conversion to the
 * shared serializer and pass the whole text in one piece.
 */
#include "persistence/storage/JsonFileStorage.h"

#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Stream.h"
#include "persistence/serialization/IJsonSerializer.h"

#include <string>

namespace Vellgate::Persistence::Storage {

JsonFileStorage::JsonFileStorage(std::shared_ptr<IDirectory> directory,
                                 std::shared_ptr<Serialization::IJsonSerializer> jsonSerializer)
    : BaseFileStorage(std::move(directory)), _jsonSerializer(std::move(jsonSerializer)) {
    // Tests the member because the parameter has already been moved from and would be null here.
    if (!_jsonSerializer) throw Engine::ArgumentNullError("jsonSerializer");
}

void JsonFileStorage::WriteObject(const Engine::TypeInfo& type, const void* obj, Engine::Stream& outputStream) {
    std::string text;
    // The text is complete before the first byte is written, so a serializer that throws leaves
    // the stream untouched.
    _jsonSerializer->WriteJsonValue(type, obj, text);
    outputStream.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
    outputStream.Flush();
}

void JsonFileStorage::ReadObject(const Engine::TypeInfo& type, void* target, Engine::Stream& inputStream) {
    // Must outlive the call below, whose string_view points into this buffer.
    const auto bytes = Core::Streams::StreamExtensions::ReadAllBytes(inputStream);
    _jsonSerializer->ReadJsonValue(type, target,
                                   std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
}

} // namespace Vellgate::Persistence::Storage
