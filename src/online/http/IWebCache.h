#pragma once
// A disk cache of GET answers; null when the request may not use it.
// Remove drops a URI's entry (an answer its reader refused must not be
// served again without asking).

#include <memory>

namespace Engine {
class Uri;
}

namespace Vellgate::Online::Http {

class IRequest;
class IRequestCache;

class IWebCache {
public:
    virtual ~IWebCache() = default;
    virtual std::unique_ptr<IRequestCache> GetRequestCache(const std::shared_ptr<IRequest>& request) = 0;
    virtual void Remove(const Engine::Uri& uri) = 0;
};

} // namespace Vellgate::Online::Http
