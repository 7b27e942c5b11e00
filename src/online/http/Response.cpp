#include "online/http/Response.h"

#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "online/http/HttpException.h"
#include "online/http/HttpNames.h"
#include "online/http/IContentFormatter.h"
#include "online/http/IContentFormatters.h"
#include "online/http/IWebClient.h"

namespace Vellgate::Online::Http {

Response::Response(std::int32_t status, std::string message, Headers headers,
                   std::optional<std::vector<std::uint8_t>> bytes, bool isFromCache,
                   std::shared_ptr<IWebClient> webClient)
    : _webClient(std::move(webClient)), _status(status), _message(std::move(message)), _bytes(std::move(bytes)),
      _headers(std::move(headers)), _isFromCache(isFromCache) {}

Response::Response(Headers headers, std::optional<std::vector<std::uint8_t>> bytes, bool isFromCache,
                   std::shared_ptr<IWebClient> webClient)
    : Response(200, "OK", std::move(headers), std::move(bytes), isFromCache, std::move(webClient)) {}

void Response::GetBody(const Engine::TypeInfo& type, void* target) const {
    if (!_bytes) throw Engine::InvalidOperationError("No data");
    const std::string text = _headers.Get(Header::ContentType);
    const ContentType contentType(text);
    auto formatters = _webClient ? _webClient->contentFormatters() : nullptr;
    auto parser = formatters ? formatters->GetParser(type, contentType) : nullptr;
    if (!parser) throw HttpException("No parser configured for " + type.name() + " as " + text);
    parser->Parse(type, contentType, *_bytes, target);
}

} // namespace Vellgate::Online::Http
