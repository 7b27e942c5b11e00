/*
 * Keeps a request's body and headers consistent and reports its outcome. Bodies arrive through
 * setBytes, directly or from SetBody, which first has a formatter of the web client turn an object
 * into bytes. The status text and the success test are computed on demand from the state, response
 * and exception that the fetch left behind.
 */
#include "online/http/Request.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "online/http/ContentFormatters.h"
#include "online/http/HttpException.h"
#include "online/http/HttpNames.h"
#include "online/http/IContentFormatter.h"
#include "online/http/IResponse.h"
#include "online/http/IWebClient.h"

#include <algorithm>
#include <cctype>

namespace Vellgate::Online::Http {

namespace {

// An exception_ptr can't be inspected directly, so it is rethrown and caught by type, the engine's
// own first to keep its kind name. The pointer must not be null.
void DescribeException(const std::exception_ptr& error, std::string& kind, std::string& message) {
    try {
        std::rethrow_exception(error);
    } catch (const Engine::Exception& e) {
        kind = e.kindName();
        message = e.message();
    } catch (const std::exception& e) {
        kind = "Exception";
        message = e.what();
    } catch (...) {
        kind = "Exception";
        message = "Unknown error";
    }
}

} // namespace

Request::Request(std::shared_ptr<IWebClient> webClient, std::string_view method, Engine::Uri uri,
                 std::optional<std::vector<std::uint8_t>> bytes)
    : _webClient(std::move(webClient)), _method(Engine::AsciiText::ToUpper(method)), _uri(std::move(uri)) {
    if (method.empty()) throw Engine::ArgumentNullError("method");
    // Tests the member, since the parameter has already been moved from.
    if (!_webClient) throw Engine::ArgumentNullError("webClient");
    setBytes(std::move(bytes));
}

void Request::setBytes(std::optional<std::vector<std::uint8_t>> bytes) {
    if (bytes && !bytes->empty()) {
        // The size is read before the move below, which would leave the vector empty and the
        // header at 0.
        _headers.Set(Header::ContentLength, static_cast<std::int64_t>(bytes->size()));
        _bytes = std::move(bytes);
    } else {
        _bytes.reset();
        _headers.Remove(Header::ContentLength);
    }
}

bool Request::isSuccessful() const {
    // Done alone is not enough: a finished exchange with a 404 answer has a response, but not one
    // of the Successful category.
    return _state == RequestState::Done && _response && _response->category() == ResponseCategory::Successful;
}

std::string Request::statusMessage() const {
    // A recorded exception wins over a response; without one, a response reads like "404: Not
    // Found", and with neither the state's name stands alone.
    if (_exception) {
        std::string kind, message;
        DescribeException(_exception, kind, message);
        return std::string(RequestStateExtensions::Name(_state)) + ", " + kind + ": " + message;
    }
    if (_response) return std::to_string(_response->status()) + ": " + _response->message();
    return std::string(RequestStateExtensions::Name(_state));
}

void Request::SetBody(const Engine::TypeInfo* type, const void* value, std::string_view contentType) {
    const ContentType parsed(contentType);
    // Formatters know a null value by its null type, so the type is dropped even if the caller
    // gave one.
    if (value == nullptr) type = nullptr;
    auto formatters = _webClient->contentFormatters();
    auto formatter = formatters ? formatters->GetFormatter(type, parsed) : nullptr;
    // Thrown before the body or headers are touched, so the request keeps what it had.
    if (!formatter) {
        throw HttpException("No formatter configured for " + (type != nullptr ? type->name() : std::string("null")) +
                            " as " + std::string(contentType));
    }
    std::vector<std::uint8_t> buffer;
    formatter->Format(type, value, parsed, buffer);
    // A null value can still make a body: JSON writes "null", giving Content-Length 4. Only a
    // formatter that writes no bytes ends here, and Content-Type is then not set.
    if (buffer.empty()) {
        setBytes(std::nullopt);
        return;
    }
    setBytes(std::move(buffer));
    _headers.setContentType(parsed);
}

const OptionValue* Request::GetOption(std::string_view option) const {
    const auto it = _options.find(option);
    // Nothing erases options and map nodes don't move, so the pointer lasts as long as the
    // request; a later SetOption of the same name changes the value behind it.
    return it != _options.end() ? &it->second : nullptr;
}

void Request::SetOption(std::string_view option, OptionValue value) {
    _options[std::string(option)] = std::move(value);
}

} // namespace Vellgate::Online::Http
