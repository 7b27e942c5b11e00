#pragma once
// The one response type; parsing asks its web client's formatters.

#include "online/http/Headers.h"
#include "online/http/IResponse.h"

#include <memory>

namespace Vellgate::Online::Http {

class IWebClient;

class Response : public IResponse {
public:
    Response(std::int32_t status, std::string message, Headers headers, std::optional<std::vector<std::uint8_t>> bytes,
             bool isFromCache, std::shared_ptr<IWebClient> webClient);
    // Status 200 "OK".
    Response(Headers headers, std::optional<std::vector<std::uint8_t>> bytes, bool isFromCache,
             std::shared_ptr<IWebClient> webClient);

    std::int32_t status() const override { return _status; }
    const std::string& message() const override { return _message; }
    const std::optional<std::vector<std::uint8_t>>& bytes() const override { return _bytes; }
    const IHeaders& headers() const override { return _headers; }
    ResponseCategory category() const override { return CategoryOf(_status); }
    bool isFromCache() const override { return _isFromCache; }
    void GetBody(const Engine::TypeInfo& type, void* target) const override;

private:
    std::shared_ptr<IWebClient> _webClient;
    std::int32_t _status;
    std::string _message;
    std::optional<std::vector<std::uint8_t>> _bytes;
    Headers _headers;
    bool _isFromCache;
};

} // namespace Vellgate::Online::Http
