#pragma once
// JSON bodies over the game's serializer: subtypes json, javascript,
// x-json, x-javascript with a known charset. Writes UTF-8 without a BOM
// whatever the charset says; reads UTF-8 unless a UTF-16 BOM says otherwise.
//
// Fails: a null serializer is ArgumentNullError("jsonSerializer").

#include "online/http/IContentFormatter.h"

#include <memory>

namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
}

namespace Vellgate::Online::Http {

class JsonContentFormatter : public IContentFormatter {
public:
    explicit JsonContentFormatter(std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer);

    const std::string& accept() const override;
    bool CanFormat(const Engine::TypeInfo* type, const ContentType& contentType) const override;
    bool CanParse(const Engine::TypeInfo& type, const ContentType& contentType) const override;
    void Format(const Engine::TypeInfo* type, const void* value, const ContentType& contentType,
                std::vector<std::uint8_t>& output) const override;
    void Parse(const Engine::TypeInfo& type, const ContentType& contentType, std::span<const std::uint8_t> input,
               void* target) const override;

private:
    std::shared_ptr<Persistence::Serialization::IJsonSerializer> _jsonSerializer;
};

} // namespace Vellgate::Online::Http
