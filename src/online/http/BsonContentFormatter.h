#pragma once
// BSON bodies (subtype bson) of values the serializer writes as one
// document: records and dictionaries, never null, text, lists or scalars.
//
// Fails: a null serializer is ArgumentNullError("bsonSerializer").

#include "online/http/IContentFormatter.h"

#include <memory>

namespace Vellgate::Persistence::Serialization {
class IBsonSerializer;
}

namespace Vellgate::Online::Http {

class BsonContentFormatter : public IContentFormatter {
public:
    explicit BsonContentFormatter(std::shared_ptr<Persistence::Serialization::IBsonSerializer> bsonSerializer);

    const std::string& accept() const override;
    bool CanFormat(const Engine::TypeInfo* type, const ContentType& contentType) const override;
    bool CanParse(const Engine::TypeInfo& type, const ContentType& contentType) const override;
    void Format(const Engine::TypeInfo* type, const void* value, const ContentType& contentType,
                std::vector<std::uint8_t>& output) const override;
    void Parse(const Engine::TypeInfo& type, const ContentType& contentType, std::span<const std::uint8_t> input,
               void* target) const override;

private:
    std::shared_ptr<Persistence::Serialization::IBsonSerializer> _bsonSerializer;
};

} // namespace Vellgate::Online::Http
