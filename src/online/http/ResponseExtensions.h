#pragma once
// Tests and parses of a response's body.
//
// Fails: ParseJson of a null or empty body is FormatError "Response data is
// null or empty."; ParseBson of a null body FormatError "Response bytes are
// null."; Parse raises what GetBody raises. The Try forms raise nothing.

#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "online/http/IResponse.h"

#include <memory>
#include <optional>
#include <string>

namespace Engine {
class Texture;
}

namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
class IBsonSerializer;
} // namespace Vellgate::Persistence::Serialization

namespace Vellgate::Online::Http {

class ResponseExtensions {
public:
    ResponseExtensions() = delete;

    // "Content-Type" contains "json" or "javascript", case-sensitive.
    static bool IsJson(const IResponse& response);
    static bool IsBson(const IResponse& response);
    static bool IsTexture(const IResponse& response);
    // Null for no body or one that does not decode as PNG or JPEG.
    static std::unique_ptr<Engine::Texture> AsTexture(const IResponse& response);
    static std::optional<std::string> AsString(const IResponse& response);

    static void ParseJson(const IResponse& response, const Engine::TypeInfo& type, void* target,
                          Persistence::Serialization::IJsonSerializer& jsonSerializer);
    static void ParseBson(const IResponse& response, const Engine::TypeInfo& type, void* target,
                          Persistence::Serialization::IBsonSerializer& bsonSerializer);

    template <class T>
    static T ParseJson(const IResponse& response, Persistence::Serialization::IJsonSerializer& jsonSerializer) {
        T result{};
        ParseJson(response, Engine::TypeRegistry::Default().Get<T>(), &result, jsonSerializer);
        return result;
    }
    template <class T>
    static T ParseBson(const IResponse& response, Persistence::Serialization::IBsonSerializer& bsonSerializer) {
        T result{};
        ParseBson(response, Engine::TypeRegistry::Default().Get<T>(), &result, bsonSerializer);
        return result;
    }
    template <class T>
    static bool TryParseJson(const IResponse& response, T& result,
                             Persistence::Serialization::IJsonSerializer& jsonSerializer) {
        try {
            result = ParseJson<T>(response, jsonSerializer);
            return true;
        } catch (...) {
            result = T{};
            return false;
        }
    }
    template <class T>
    static bool TryParseBson(const IResponse& response, T& result,
                             Persistence::Serialization::IBsonSerializer& bsonSerializer) {
        try {
            result = ParseBson<T>(response, bsonSerializer);
            return true;
        } catch (...) {
            result = T{};
            return false;
        }
    }
    template <class T>
    static T Parse(const IResponse& response) {
        T result{};
        response.GetBody(Engine::TypeRegistry::Default().Get<T>(), &result);
        return result;
    }
    template <class T>
    static bool TryParse(const IResponse& response, T& result) {
        try {
            result = Parse<T>(response);
            return true;
        } catch (...) {
            result = T{};
            return false;
        }
    }
};

} // namespace Vellgate::Online::Http
