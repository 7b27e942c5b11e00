/*
 * Stores what a caller prepares and what a fetch reports, mostly through plain accessors. The
 * exceptions are setBytes and SetBody, which update headers along with the body. Members are not
 * locked, so calls from several threads need outside ordering.
 */
#pragma once
// The one request type. Made by a web client's CreateRequest; the body is
// never an empty array (empty counts as none) and keeps "Content-Length" in
// step with it.
//
// Fails: a null web client is ArgumentNullError("webClient"); an empty
// method ArgumentNullError("method").

#include "online/http/Headers.h"
#include "online/http/IRequest.h"

#include <map>

namespace Vellgate::Online::Http {

class Request : public IRequest {
public:
    Request(std::shared_ptr<IWebClient> webClient, std::string_view method, Engine::Uri uri,
            std::optional<std::vector<std::uint8_t>> bytes);

    std::shared_ptr<IWebClient> webClient() const override { return _webClient; }
    const std::string& method() const override { return _method; }
    const std::optional<std::vector<std::uint8_t>>& bytes() const override { return _bytes; }
    void setBytes(std::optional<std::vector<std::uint8_t>> bytes) override;
    const Engine::Uri& uri() const override { return _uri; }
    void setUri(Engine::Uri uri) override { _uri = std::move(uri); }
    // Gives direct write access, but leave Content-Length to setBytes, which sets or removes it
    // with each new body.
    Headers& headers() override { return _headers; }
    const Headers& headers() const override { return _headers; }
    RequestState state() const override { return _state; }
    void setState(RequestState state) override { _state = state; }
    std::shared_ptr<IResponse> response() const override { return _response; }
    void setResponse(std::shared_ptr<IResponse> response) override { _response = std::move(response); }
    std::exception_ptr exception() const override { return _exception; }
    void setException(std::exception_ptr exception) override { _exception = exception; }
    // Looks at the state alone, so setting a response or an exception does not finish the request.
    bool isFinished() const override { return RequestStateExtensions::IsFinalState(_state); }
    bool isSuccessful() const override;
    std::string statusMessage() const override;
    Engine::TimeSpan time() const override { return _time; }
    void setTime(Engine::TimeSpan time) override { _time = time; }
    void SetBody(const Engine::TypeInfo* type, const void* value, std::string_view contentType) override;
    const OptionValue* GetOption(std::string_view option) const override;
    void SetOption(std::string_view option, OptionValue value) override;

private:
    // std::less<> lets find take a string_view without building a std::string.
    std::map<std::string, OptionValue, std::less<>> _options;
    // Empty, or holding at least one byte; assign through setBytes to keep it so.
    std::optional<std::vector<std::uint8_t>> _bytes;
    // Shared ownership keeps the client alive as long as the request, which SetBody relies on for
    // its formatters.
    std::shared_ptr<IWebClient> _webClient;
    // Upper case from the constructor on and without a setter, so "get" is stored as "GET".
    std::string _method;
    Engine::Uri _uri;
    std::shared_ptr<IResponse> _response;
    // Null while no failure is recorded; statusMessage() tests this before the response.
    std::exception_ptr _exception;
    RequestState _state = RequestState::None;
    Headers _headers;
    Engine::TimeSpan _time = Engine::TimeSpan::Zero;
};

} // namespace Vellgate::Online::Http
