#pragma once
// What a fetch produced: immutable once built.

#include "online/http/ResponseCategory.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Online::Http {

class IHeaders;

class IResponse {
public:
    virtual ~IResponse() = default;
    virtual std::int32_t status() const = 0;
    virtual const std::string& message() const = 0;
    virtual const std::optional<std::vector<std::uint8_t>>& bytes() const = 0;
    virtual const IHeaders& headers() const = 0;
    virtual ResponseCategory category() const = 0;
    virtual bool isFromCache() const = 0;
    // Parses the body into target, an object of the given type.
    virtual void GetBody(const Engine::TypeInfo& type, void* target) const = 0;
};

} // namespace Vellgate::Online::Http
