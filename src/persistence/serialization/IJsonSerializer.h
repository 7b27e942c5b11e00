#pragma once
// JSON text form of the object serializer.

#include <string>
#include <string_view>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Persistence::Serialization {

class IJsonSerializer {
public:
    virtual ~IJsonSerializer() = default;
    // Appends the JSON of value (null writes null) to writer.
    virtual void WriteJsonValue(const Engine::TypeInfo& type, const void* value, std::string& writer) = 0;
    virtual void ReadJsonValue(const Engine::TypeInfo& type, void* target, std::string_view reader) = 0;
};

} // namespace Vellgate::Persistence::Serialization
