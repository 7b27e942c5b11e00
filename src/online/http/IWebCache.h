#pragma once
// A disk cache of GET answers; null when the request may not use it.

#include <memory>

namespace Vellgate::Online::Http {

class IRequest;
class IRequestCache;

class IWebCache {
public:
    virtual ~IWebCache() = default;
    virtual std::unique_ptr<IRequestCache> GetRequestCache(const std::shared_ptr<IRequest>& request) = 0;
};

} // namespace Vellgate::Online::Http
