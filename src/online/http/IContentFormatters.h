/*
 * Looks up, for a value's type and a media type, the formatter that writes or reads the body.
 */
#pragma once

#include <memory>

namespace Engine {
class TypeInfo;
}

namespace Vellgate::Online::Http {

class ContentType;
class IContentFormatter;

class IContentFormatters {
public:
    virtual ~IContentFormatters() = default;
    // Null when none fits.
    virtual std::shared_ptr<IContentFormatter> GetFormatter(const Engine::TypeInfo* type,
                                                            const ContentType& contentType) const = 0;
    // Takes the type by reference: unlike GetFormatter, whose null type stands for a null value,
    // parsing needs a target type.
    virtual std::shared_ptr<IContentFormatter> GetParser(const Engine::TypeInfo& type,
                                                         const ContentType& contentType) const = 0;
    virtual void Add(std::shared_ptr<IContentFormatter> formatter) = 0;
};

} // namespace Vellgate::Online::Http
