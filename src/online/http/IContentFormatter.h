#pragma once
// Turns values of one family of media types into bodies and back.

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Online::Http {

class ContentType;

class IContentFormatter {
public:
    virtual ~IContentFormatter() = default;
    virtual const std::string& accept() const = 0;
    // type null: the value is null.
    virtual bool CanFormat(const Engine::TypeInfo* type, const ContentType& contentType) const = 0;
    virtual bool CanParse(const Engine::TypeInfo& type, const ContentType& contentType) const = 0;
    virtual void Format(const Engine::TypeInfo* type, const void* value, const ContentType& contentType,
                        std::vector<std::uint8_t>& output) const = 0;
    virtual void Parse(const Engine::TypeInfo& type, const ContentType& contentType,
                       std::span<const std::uint8_t> input, void* target) const = 0;
};

} // namespace Vellgate::Online::Http
