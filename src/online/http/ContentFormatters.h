#pragma once
// The ordered formatter list: the formatter added last is asked first.

#include "online/http/IContentFormatters.h"

#include <vector>

namespace Vellgate::Online::Http {

class ContentFormatters : public IContentFormatters {
public:
    std::shared_ptr<IContentFormatter> GetFormatter(const Engine::TypeInfo* type,
                                                    const ContentType& contentType) const override;
    std::shared_ptr<IContentFormatter> GetParser(const Engine::TypeInfo& type,
                                                 const ContentType& contentType) const override;
    // Null is ArgumentNullError("formatter").
    void Add(std::shared_ptr<IContentFormatter> formatter) override;
    const std::vector<std::shared_ptr<IContentFormatter>>& formatters() const { return _serializers; }

private:
    std::vector<std::shared_ptr<IContentFormatter>> _serializers;
};

} // namespace Vellgate::Online::Http
