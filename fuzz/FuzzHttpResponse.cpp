// Response building must answer any status, header lines and body with a
// response or an HttpException, and every reader of the response (content
// type, typed header reads, body as text, the printable form) must cope.
#include "engine/base/Errors.h"
#include "online/http/ContentType.h"
#include "online/http/IHeaders.h"
#include "online/http/ResponseBuilder.h"
#include "online/http/Util.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

using namespace Vellgate::Online::Http;

// Input: two bytes of status, then header lines ("name: value\n") up to an
// empty line, then the body.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size < 2) return 0;
    const long code = static_cast<long>(data[0]) * 4 + data[1] % 4;
    const std::string_view rest(reinterpret_cast<const char*>(data + 2), size - 2);
    std::vector<std::pair<std::string, std::string>> headers;
    std::size_t pos = 0;
    while (pos < rest.size()) {
        const std::size_t eol = rest.find('\n', pos);
        const std::string_view line =
            rest.substr(pos, eol == std::string_view::npos ? std::string_view::npos : eol - pos);
        pos = eol == std::string_view::npos ? rest.size() : eol + 1;
        if (line.empty()) break;
        const std::size_t colon = line.find(':');
        if (colon == std::string_view::npos) continue;
        headers.emplace_back(std::string(line.substr(0, colon)), std::string(line.substr(colon + 1)));
    }
    const std::vector<std::uint8_t> body(rest.begin() + static_cast<std::ptrdiff_t>(pos), rest.end());
    try {
        auto response = ResponseBuilder::Build(code, "", headers, body, nullptr);
        const IHeaders& h = response->headers();
        (void)h.contentType().charsetEncoding();
        (void)h.Get("Retry-After", std::optional<Engine::DateTime>(), true);
        (void)h.Get("Content-Length", std::int64_t{-1});
        std::int32_t total = 0;
        (void)Util::ContentAsString(response->bytes(), h, 7, total);
        (void)Util::PrintableContent(response->bytes(), h, 100, 4);
    } catch (const Engine::Exception&) {
        // HttpException for a bad status or gzip; ArgumentError for a
        // repeated header name (the transport merges those first).
    }
    return 0;
}
