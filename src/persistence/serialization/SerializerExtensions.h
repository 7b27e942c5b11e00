/*
 * Turns typed calls into the serializers' type-erased ones: each template looks up the type record
 * for T in the default registry and passes it along with the object's address. The record and the
 * address must describe the same T, because the pointer alone does not carry the type. Readers
 * fill a local result and return it by value, so an exception from the serializer reaches the
 * caller without a partly filled object.
 */
#pragma once
// Typed forms of the serializer's operations. T must be known to the
// default type registry (records registered through their Reflect).

#include "engine/base/MemoryStream.h"
#include "engine/reflect/TypeBuilder.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/IJsonSerializer.h"
#include "persistence/serialization/ISerializer.h"

#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace Vellgate::Persistence::Serialization {

class SerializerExtensions {
public:
    template <class T>
    static void WriteObject(ISerializer& serializer, const T& value, Engine::Stream& outputStream) {
        serializer.WriteObject(Engine::TypeRegistry::Default().Get<T>(), &value, outputStream);
    }
    template <class T>
    static T Deserialize(ISerializer& serializer, std::span<const std::uint8_t> data) {
        // Wraps the bytes in a stream so that in-memory data takes the same ReadObject path as
        // stream input.
        Engine::MemoryStream stream(data);
        // T must be constructible from empty braces; members the reader leaves alone keep their
        // initial values.
        T result{};
        serializer.ReadObject(Engine::TypeRegistry::Default().Get<T>(), &result, stream, true);
        return result;
    }
    template <class T>
    static T ReadObject(ISerializer& serializer, Engine::Stream& inputStream) {
        T result{};
        serializer.ReadObject(Engine::TypeRegistry::Default().Get<T>(), &result, inputStream, true);
        return result;
    }
    // T comes first because the caller must name it, while V is deduced from the value.
    template <class T, class V>
    static T ConvertValue(ISerializer& serializer, const V& value) {
        T result{};
        serializer.ConvertValue(Engine::TypeRegistry::Default().Get<T>(), &result, value);
        return result;
    }
};

class JsonSerializerExtensions {
public:
    template <class T>
    static std::string ToJson(IJsonSerializer& serializer, const T& value) {
        std::string text;
        serializer.WriteJsonValue(Engine::TypeRegistry::Default().Get<T>(), &value, text);
        return text;
    }
    template <class T>
    static T FromJson(IJsonSerializer& serializer, std::string_view json) {
        T result{};
        serializer.ReadJsonValue(Engine::TypeRegistry::Default().Get<T>(), &result, json);
        return result;
    }
};

class BsonSerializerExtensions {
public:
    template <class T>
    static std::vector<std::uint8_t> ToBson(IBsonSerializer& serializer, const T& value) {
        std::vector<std::uint8_t> bytes;
        serializer.WriteBsonObject(Engine::TypeRegistry::Default().Get<T>(), &value, bytes);
        return bytes;
    }
    template <class T>
    static T FromBson(IBsonSerializer& serializer, std::span<const std::uint8_t> data) {
        T result{};
        serializer.ReadBsonObject(Engine::TypeRegistry::Default().Get<T>(), &result, data);
        return result;
    }
};

} // namespace Vellgate::Persistence::Serialization
