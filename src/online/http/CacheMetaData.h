#pragma once
// The record of one cache entry's metadata file: when it was stored or
// last revalidated, and the request and response headers of that exchange
// (blank values left out, names in their nice form). Credentials
// ("Authorization", "Cookie") are never kept.

#include "engine/base/DateTime.h"

#include <map>
#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Online::Http {

struct CacheMetaData {
    Engine::DateTime timestamp;
    std::map<std::string, std::string> requestHeaders;
    std::map<std::string, std::string> responseHeaders;

    static void Reflect(Engine::TypeBuilder<CacheMetaData>& t);
};

} // namespace Vellgate::Online::Http
