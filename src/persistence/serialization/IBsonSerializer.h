#pragma once
// BSON form of the object serializer: one document per object.

#include <cstdint>
#include <span>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Persistence::Serialization {

class IBsonSerializer {
public:
    virtual ~IBsonSerializer() = default;
    // Appends one document; value null is ArgumentNullError "obj".
    virtual void WriteBsonObject(const Engine::TypeInfo& type, const void* value,
                                 std::vector<std::uint8_t>& writer) = 0;
    virtual void ReadBsonObject(const Engine::TypeInfo& type, void* target, std::span<const std::uint8_t> reader) = 0;
};

} // namespace Vellgate::Persistence::Serialization
