#include "online/http/ResponseBuilder.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Gzip.h"
#include "engine/base/InvariantNumber.h"
#include "online/http/HttpException.h"
#include "online/http/HttpNames.h"
#include "online/http/HttpStatus.h"

#include <algorithm>
#include <cctype>

namespace Vellgate::Online::Http {

std::shared_ptr<Response> ResponseBuilder::Build(long code, const std::string& transportError,
                                                 const std::vector<std::pair<std::string, std::string>>& headerPairs,
                                                 const std::vector<std::uint8_t>& received,
                                                 std::shared_ptr<IWebClient> webClient) {
    if (code < 100 || code > 599) {
        throw HttpException(!transportError.empty() ? transportError
                                                    : "Unknown error (response code " + std::to_string(code) + ")");
    }
    std::optional<std::vector<std::uint8_t>> body;
    if (!received.empty()) body = received;
    const auto status = static_cast<std::int32_t>(code);
    Headers headers(headerPairs);
    if (Engine::AsciiText::EqualsIgnoreCase(headers.Get(Header::ContentEncoding), ContentEncoding::Gzip) && body &&
        body->size() >= 2 && (*body)[0] == 0x1F && (*body)[1] == 0x8B) {
        std::int64_t length = 0;
        const bool numeric = Engine::InvariantNumber::TryParseInt64(headers.Get(Header::ContentLength), length);
        // A body the transport already inflated is longer than the length
        // sent and stays as it is.
        if (!numeric || length == static_cast<std::int64_t>(body->size())) {
            try {
                body = Engine::Gzip::Decompress(*body, MaxInflatedBytes);
            } catch (const Engine::Exception& e) {
                throw HttpException(e.message(), std::current_exception());
            }
        }
    }
    return std::make_shared<Response>(status, HttpStatus::ToString(status), std::move(headers), std::move(body), false,
                                      std::move(webClient));
}

} // namespace Vellgate::Online::Http
