#pragma once
// The HTTP disk cache: one body file and one ".metadata" file per request
// URI, named by the SHA-1 of the URI's text (40 upper-case hex digits), so
// each distinct query is its own entry. Freshness comes from "Expires"
// alone; a stale entry is revalidated with "If-None-Match" and
// "If-Modified-Since"; "Vary" decides whether an entry fits a request.
//
// Only plain GETs use it: not with the option DisableCache, and never a
// request carrying "Authorization" or "Cookie" (an answer to credentials
// must not land on disk or be served to another session). When a private
// folder is given (the cache folder's path on disk), the folder is kept
// 0700 and every file written is made 0600.
//
// Every file failure is logged ("[Http] ") and never reaches the caller.
//
// Fails: a null directory or serializer is ArgumentNullError
// ("cacheDirectory", "serializer").

#include "online/http/ClearCacheFlags.h"
#include "online/http/IWebCache.h"

#include <filesystem>
#include <memory>
#include <string>

namespace Vellgate::Persistence::Serialization {
class ISerializer;
}
namespace Vellgate::Persistence::Storage {
class IDirectory;
}

namespace Vellgate::Online::Http {

class WebCache : public IWebCache {
public:
    static constexpr const char* MetaDataSuffix = ".metadata";

    WebCache(std::shared_ptr<Persistence::Storage::IDirectory> cacheDirectory,
             std::shared_ptr<Persistence::Serialization::ISerializer> serializer,
             std::filesystem::path privateFolder = {});

    std::unique_ptr<IRequestCache> GetRequestCache(const std::shared_ptr<IRequest>& request) override;
    void Remove(const Engine::Uri& uri) override;
    void Clear(ClearCacheFlags flags, double olderThanSeconds);

    // The entry name of a URI text.
    static std::string EntryName(const std::string& uriText);
    // False for requests that must not use the cache at all.
    static bool MayUse(const IRequest& request);

private:
    class RequestCache;

    std::shared_ptr<Persistence::Storage::IDirectory> _cacheDirectory;
    std::shared_ptr<Persistence::Serialization::ISerializer> _serializer;
    std::filesystem::path _privateFolder;
};

} // namespace Vellgate::Online::Http
