#include "online/http/CacheWebClient.h"

#include "core/app/RoutineUtil.h"
#include "engine/base/Errors.h"
#include "engine/routines/Routine.h"
#include "online/http/IRequest.h"
#include "online/http/IRequestCache.h"
#include "online/http/IWebCache.h"

namespace Vellgate::Online::Http {

namespace {
bool ReadBool(const std::optional<OptionValue>& value, bool fallback) {
    if (value)
        if (const bool* flag = std::get_if<bool>(&*value)) return *flag;
    return fallback;
}
} // namespace

CacheWebClient::CacheWebClient(std::shared_ptr<IWebClient> inner, std::shared_ptr<IWebCache> webCache)
    : WebClientWrapper(std::move(inner)), _webCache(std::move(webCache)) {
    if (!_webCache) throw Engine::ArgumentNullError("webCache");
}

bool CacheWebClient::defaultDisableCache() const {
    return ReadBool(GetDefaultOption(Option::DisableCache), Option::DefaultDisableCache);
}

bool CacheWebClient::defaultUseCacheOnError() const {
    return ReadBool(GetDefaultOption(Option::UseCacheOnError), Option::DefaultUseCacheOnError);
}

void CacheWebClient::FetchResponse(const std::shared_ptr<IRequest>& request) {
    if (!request) throw Engine::ArgumentNullError("request");
    auto cache = _webCache->GetRequestCache(request);
    if (!cache) {
        inner()->FetchResponse(request);
        return;
    }
    if (cache->valid()) {
        cache->CompleteRequest();
        return;
    }
    cache->PrepareRequest();
    inner()->FetchResponse(request);
    cache->CompleteRequest();
}

Engine::RoutineHandle CacheWebClient::FetchResponseAsync(std::shared_ptr<IRequest> request) {
    if (!request) throw Engine::ArgumentNullError("request");
    return Core::App::RoutineUtil::StartRoutine(FetchResponseRoutine(std::move(request)));
}

Engine::Routine CacheWebClient::FetchResponseRoutine(std::shared_ptr<IRequest> request) {
    auto cache = _webCache->GetRequestCache(request);
    if (!cache) {
        co_yield inner()->FetchResponseAsync(request);
        co_return;
    }
    if (cache->valid()) {
        cache->CompleteRequest();
        co_return;
    }
    cache->PrepareRequest();
    co_yield inner()->FetchResponseAsync(request);
    cache->CompleteRequest();
}

} // namespace Vellgate::Online::Http
