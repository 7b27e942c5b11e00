#pragma once
// Fluent helpers on a request: each With... returns the same request.
// A dump shows "Authorization", "Cookie" and "Set-Cookie" values as
// "<redacted>", so a dump in a log never carries a credential.

#include "engine/base/Errors.h"
#include "engine/base/TextEncoding.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/routines/RoutineHandle.h"
#include "online/http/IRequest.h"
#include "online/http/RequestDumpOption.h"

#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace Engine {
class Routine;
}

namespace Vellgate::Persistence::Serialization {
class IJsonSerializer;
class IBsonSerializer;
} // namespace Vellgate::Persistence::Serialization

namespace Vellgate::Online::Http {

using RequestCompleteHandler = std::function<void(const std::shared_ptr<IRequest>&)>;
using RequestPtr = std::shared_ptr<IRequest>;

class RequestExtensions {
public:
    RequestExtensions() = delete;
    static constexpr std::int32_t DefaultDumpMaxBodyChars = 1000;
    static constexpr std::int32_t DefaultDumpMaxHexLines = 50;

    // The stored value, else the default; a value of another type is InvalidCastError.
    template <class T>
    static T GetOption(const IRequest& request, std::string_view option, T defaultValue) {
        const OptionValue* value = request.GetOption(option);
        if (value == nullptr) return defaultValue;
        if (const T* typed = std::get_if<T>(value)) return *typed;
        throw Engine::InvalidCastError();
    }

    static const RequestPtr& WithContent(const RequestPtr& request, std::optional<std::vector<std::uint8_t>> bytes,
                                         std::string_view contentType);
    // encoding null: UTF-8.
    static const RequestPtr& WithContent(const RequestPtr& request, std::string_view text, std::string_view contentType,
                                         const Engine::TextEncoding* encoding);
    template <class T>
    static const RequestPtr& WithJsonContent(const RequestPtr& request, const T& data,
                                             Persistence::Serialization::IJsonSerializer& jsonSerializer) {
        return WithJsonContent(request, Engine::TypeRegistry::Default().Get<T>(), &data, jsonSerializer);
    }
    static const RequestPtr& WithJsonContent(const RequestPtr& request, const Engine::TypeInfo& type, const void* data,
                                             Persistence::Serialization::IJsonSerializer& jsonSerializer);
    template <class T>
    static const RequestPtr& WithJsonContent(const RequestPtr& request, const T& data) {
        request->SetBody(&Engine::TypeRegistry::Default().Get<T>(), &data, "application/json; charset=utf-8");
        return request;
    }
    template <class T>
    static const RequestPtr& WithBsonContent(const RequestPtr& request, const T& data,
                                             Persistence::Serialization::IBsonSerializer& bsonSerializer) {
        return WithBsonContent(request, Engine::TypeRegistry::Default().Get<T>(), &data, bsonSerializer);
    }
    static const RequestPtr& WithBsonContent(const RequestPtr& request, const Engine::TypeInfo& type, const void* data,
                                             Persistence::Serialization::IBsonSerializer& bsonSerializer);
    template <class T>
    static const RequestPtr& WithBsonContent(const RequestPtr& request, const T& data) {
        request->SetBody(&Engine::TypeRegistry::Default().Get<T>(), &data, "application/bson");
        return request;
    }
    static const RequestPtr& WithHeader(const RequestPtr& request, std::string_view name, std::string_view value);
    static const RequestPtr& WithHeaders(const RequestPtr& request,
                                         const std::vector<std::pair<std::string, std::string>>* pairs);
    static const RequestPtr& WithTimeout(const RequestPtr& request, float seconds);
    static const RequestPtr& WithMinBackOffTime(const RequestPtr& request, float seconds);
    static const RequestPtr& WithMaxBackOffTime(const RequestPtr& request, float seconds);
    static const RequestPtr& WithAcceptGzip(const RequestPtr& request, bool acceptGzip);
    static const RequestPtr& WithAccept(const RequestPtr& request, std::string accept);
    static const RequestPtr& WithMaxRedirectCount(const RequestPtr& request, std::int32_t count);
    static const RequestPtr& WithDisableCache(const RequestPtr& request, bool disableCache);
    static const RequestPtr& WithUseCacheOnError(const RequestPtr& request, bool useCacheOnError);
    static const RequestPtr& WithDebugOutputLimit(const RequestPtr& request, std::int32_t limit);

    static bool IsHttps(const IRequest& request);
    static void FetchResponse(const RequestPtr& request);
    static Engine::RoutineHandle FetchResponseAsync(const RequestPtr& request);
    // Calls onComplete (when given) once, on the main thread, after the
    // request has finished, whatever its outcome.
    static Engine::RoutineHandle FetchResponseAsync(const RequestPtr& request, RequestCompleteHandler onComplete);

    // maxBodyChars 0 means 1000, maxHexLines 0 means 50.
    static std::string CreateDump(const IRequest& request, RequestDumpOption options = RequestDumpOption::All,
                                  std::int32_t maxBodyChars = 0, std::int32_t maxHexLines = 0);

private:
    static Engine::Routine FetchResponseRoutine(RequestPtr request, RequestCompleteHandler onComplete);
};

} // namespace Vellgate::Online::Http
