/*
 * Moves whole files between disk and memory by two routes. WriteAllBytes and ReadAllBytes open the
 * file directly and see its stored bytes; the remaining operations go through the file's Save and
 * Load, and so exchange only the payload. The serializer forms encode or decode within the
 * callback, so their errors are raised while the file layer's operation is under way.
 */
#include "persistence/storage/FileSystemExtensions.h"

#include "core/streams/StreamExtensions.h"
#include "engine/base/Errors.h"
#include "engine/base/Stream.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "persistence/serialization/ISerializer.h"

#include <limits>
#include <string>

namespace Vellgate::Persistence::Storage {

using Core::Streams::StreamExtensions;

void FileSystemExtensions::WriteAllBytes(const IFile& file, std::span<const std::uint8_t> bytes) {
    auto stream = file.OpenWrite(true);
    stream->Write(bytes);
    stream->Dispose();
}

std::vector<std::uint8_t> FileSystemExtensions::ReadAllBytes(const IFile& file) {
    auto stream = file.OpenRead();
    const std::int64_t size = file.GetSize();
    // Checked before the vector is allocated: 2147483647 bytes are accepted, 2147483648 are not.
    if (size > std::numeric_limits<std::int32_t>::max()) throw Engine::OverflowError();
    std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
    if (!bytes.empty()) StreamExtensions::ReadFully(*stream, bytes);
    stream->Dispose();
    return bytes;
}

// Despite the word raw, the bytes become the payload of the file's Save, so LoadRawData is the
// matching reader, while ReadAllBytes would show the stored envelope as well.
void FileSystemExtensions::SaveRawData(const IFile& file, std::span<const std::uint8_t> data) {
    file.Save([&](Engine::Stream& s) { s.Write(data); });
}

void FileSystemExtensions::SaveRawData(const IFile& file, std::span<const std::uint8_t> data, std::int64_t offset,
                                       std::int64_t count) {
    if (offset < 0) throw Engine::ArgumentOutOfRangeError("offset");
    // With 10 bytes of data, offset 4 and count 6 reach exactly 10 and pass, while count 7 reaches
    // 11 and is refused. An offset of 11 with count 0 also fails here, so it is reported as count.
    if (count < 0 || offset + count > static_cast<std::int64_t>(data.size()))
        throw Engine::ArgumentOutOfRangeError("count");
    SaveRawData(file, data.subspan(static_cast<std::size_t>(offset), static_cast<std::size_t>(count)));
}

std::vector<std::uint8_t> FileSystemExtensions::LoadRawData(const IFile& file) {
    std::vector<std::uint8_t> bytes;
    // Assignment replaces the vector, so should the callback run again, only the last payload is
    // kept.
    file.Load([&](Engine::Stream& s) { bytes = StreamExtensions::ReadAllBytes(s); });
    return bytes;
}

void FileSystemExtensions::SaveObject(const IFile& file, const Engine::TypeInfo& type, const void* data,
                                      Serialization::ISerializer& serializer) {
    file.Save([&](Engine::Stream& s) { serializer.WriteObject(type, data, s); });
}

void FileSystemExtensions::LoadObject(const IFile& file, const Engine::TypeInfo& type, void* target,
                                      Serialization::ISerializer& serializer) {
    file.Load([&](Engine::Stream& s) { serializer.ReadObject(type, target, s, true); });
}

void FileSystemExtensions::SaveJsonValue(const IFile& file, const Engine::TypeInfo& type, const void* data,
                                         Serialization::IJsonSerializer& serializer) {
    file.Save([&](Engine::Stream& s) {
        std::string text;
        // Encoding finishes before the first write, so a serializer error leaves the stream
        // without any of the text.
        serializer.WriteJsonValue(type, data, text);
        // The size excludes the string's terminator, so only the JSON text is written.
        s.Write(std::span<const std::uint8_t>(reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
        s.Flush();
    });
}

void FileSystemExtensions::LoadJsonValue(const IFile& file, const Engine::TypeInfo& type, void* target,
                                         Serialization::IJsonSerializer& serializer) {
    file.Load([&](Engine::Stream& s) {
        const auto bytes = StreamExtensions::ReadAllBytes(s);
        // The view points into bytes and has no terminator of its own; it is valid only until this
        // callback returns.
        serializer.ReadJsonValue(type, target,
                                 std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()));
    });
}

void FileSystemExtensions::SaveBsonObject(const IFile& file, const Engine::TypeInfo& type, const void* data,
                                          Serialization::IBsonSerializer& serializer) {
    file.Save([&](Engine::Stream& s) {
        std::vector<std::uint8_t> bytes;
        serializer.WriteBsonObject(type, data, bytes);
        s.Write(bytes);
        s.Flush();
    });
}

void FileSystemExtensions::LoadBsonObject(const IFile& file, const Engine::TypeInfo& type, void* target,
                                          Serialization::IBsonSerializer& serializer) {
    file.Load([&](Engine::Stream& s) {
        const auto bytes = StreamExtensions::ReadAllBytes(s);
        serializer.ReadBsonObject(type, target, bytes);
    });
}

} // namespace Vellgate::Persistence::Storage
