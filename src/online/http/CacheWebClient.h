#pragma once
// The decorating client right above the innermost one: every GET goes
// through the disk cache (WebCache). A fresh entry is served without
// traffic (the request goes straight to Done, its time unchanged); a stale
// one is revalidated; the outcome then refreshes, replaces, serves or
// drops the entry. Other methods, and requests the cache refuses, go to
// the inner client untouched.
//
// Fails: a null inner client is ArgumentNullError("inner"), a null cache
// ArgumentNullError("webCache").

#include "online/http/WebClientWrapper.h"

namespace Engine {
class Routine;
}

namespace Vellgate::Online::Http {

class IWebCache;

class CacheWebClient : public WebClientWrapper {
public:
    CacheWebClient(std::shared_ptr<IWebClient> inner, std::shared_ptr<IWebCache> webCache);

    void FetchResponse(const std::shared_ptr<IRequest>& request) override;
    Engine::RoutineHandle FetchResponseAsync(std::shared_ptr<IRequest> request) override;

    bool defaultDisableCache() const;
    void setDefaultDisableCache(bool value) { SetDefaultOption(Option::DisableCache, value); }
    bool defaultUseCacheOnError() const;
    void setDefaultUseCacheOnError(bool value) { SetDefaultOption(Option::UseCacheOnError, value); }

private:
    Engine::Routine FetchResponseRoutine(std::shared_ptr<IRequest> request);

    std::shared_ptr<IWebCache> _webCache;
};

} // namespace Vellgate::Online::Http
