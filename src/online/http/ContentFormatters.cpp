#include "online/http/ContentFormatters.h"

#include "engine/base/Errors.h"
#include "online/http/IContentFormatter.h"

namespace Vellgate::Online::Http {

std::shared_ptr<IContentFormatter> ContentFormatters::GetFormatter(const Engine::TypeInfo* type,
                                                                   const ContentType& contentType) const {
    for (const auto& f : _serializers) {
        if (f->CanFormat(type, contentType)) return f;
    }
    return nullptr;
}

std::shared_ptr<IContentFormatter> ContentFormatters::GetParser(const Engine::TypeInfo& type,
                                                                const ContentType& contentType) const {
    for (const auto& f : _serializers) {
        if (f->CanParse(type, contentType)) return f;
    }
    return nullptr;
}

void ContentFormatters::Add(std::shared_ptr<IContentFormatter> formatter) {
    if (!formatter) throw Engine::ArgumentNullError("formatter");
    _serializers.insert(_serializers.begin(), std::move(formatter));
}

} // namespace Vellgate::Online::Http
