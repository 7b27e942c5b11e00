#include "online/http/BsonContentFormatter.h"

#include "engine/base/Errors.h"
#include "online/http/ContentType.h"
#include "persistence/serialization/IBsonSerializer.h"
#include "persistence/serialization/Serializer.h"

namespace Vellgate::Online::Http {

namespace {

bool Accepts(const Engine::TypeInfo* type, const ContentType& contentType) {
    return contentType.subType() == "bson" && type != nullptr &&
           Persistence::Serialization::Serializer::CanBeBsonObject(*type);
}

} // namespace

BsonContentFormatter::BsonContentFormatter(std::shared_ptr<Persistence::Serialization::IBsonSerializer> bsonSerializer)
    : _bsonSerializer(std::move(bsonSerializer)) {
    if (!_bsonSerializer) throw Engine::ArgumentNullError("bsonSerializer");
}

const std::string& BsonContentFormatter::accept() const {
    static const std::string value = "application/bson";
    return value;
}

bool BsonContentFormatter::CanFormat(const Engine::TypeInfo* type, const ContentType& contentType) const {
    return Accepts(type, contentType);
}

bool BsonContentFormatter::CanParse(const Engine::TypeInfo& type, const ContentType& contentType) const {
    return Accepts(&type, contentType);
}

void BsonContentFormatter::Format(const Engine::TypeInfo* type, const void* value, const ContentType&,
                                  std::vector<std::uint8_t>& output) const {
    _bsonSerializer->WriteBsonObject(*type, value, output);
}

void BsonContentFormatter::Parse(const Engine::TypeInfo& type, const ContentType&, std::span<const std::uint8_t> input,
                                 void* target) const {
    _bsonSerializer->ReadBsonObject(type, target, input);
}

} // namespace Vellgate::Online::Http
