#pragma once
// Raw and serialized reads and writes of one IFile. The raw forms see the
// bytes on disk; the others go through the file's Save and Load, so the
// envelope, the salt and the backups apply.
//
// Failures: ReadAllBytes of a file above 2147483647 bytes is OverflowError;
// SaveRawData with a negative offset is ArgumentOutOfRangeError "offset", a
// negative count or a slice past the end "count"; everything else as
// IFile, ISerializer and the envelope describe.

#include "engine/base/MemoryStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/storage/IFile.h"

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Persistence::Serialization {
class ISerializer;
class IJsonSerializer;
class IBsonSerializer;
} // namespace Vellgate::Persistence::Serialization

namespace Vellgate::Persistence::Storage {

class FileSystemExtensions {
public:
    static void WriteAllBytes(const IFile& file, std::span<const std::uint8_t> bytes);
    static std::vector<std::uint8_t> ReadAllBytes(const IFile& file);
    static void SaveRawData(const IFile& file, std::span<const std::uint8_t> data);
    static void SaveRawData(const IFile& file, std::span<const std::uint8_t> data, std::int64_t offset,
                            std::int64_t count);
    static std::vector<std::uint8_t> LoadRawData(const IFile& file);

    static void SaveObject(const IFile& file, const Engine::TypeInfo& type, const void* data,
                           Serialization::ISerializer& serializer);
    static void LoadObject(const IFile& file, const Engine::TypeInfo& type, void* target,
                           Serialization::ISerializer& serializer);
    static void SaveJsonValue(const IFile& file, const Engine::TypeInfo& type, const void* data,
                              Serialization::IJsonSerializer& serializer);
    static void LoadJsonValue(const IFile& file, const Engine::TypeInfo& type, void* target,
                              Serialization::IJsonSerializer& serializer);
    static void SaveBsonObject(const IFile& file, const Engine::TypeInfo& type, const void* data,
                               Serialization::IBsonSerializer& serializer);
    static void LoadBsonObject(const IFile& file, const Engine::TypeInfo& type, void* target,
                               Serialization::IBsonSerializer& serializer);

    template <class T>
    static void SaveObject(const IFile& file, const T& data, Serialization::ISerializer& serializer) {
        SaveObject(file, Engine::TypeRegistry::Default().Get<T>(), &data, serializer);
    }
    template <class T>
    static T LoadObject(const IFile& file, Serialization::ISerializer& serializer) {
        T result{};
        LoadObject(file, Engine::TypeRegistry::Default().Get<T>(), &result, serializer);
        return result;
    }
};

} // namespace Vellgate::Persistence::Storage
