#include "online/http/ContentType.h"

#include "engine/base/AsciiText.h"

#include <algorithm>
#include <cctype>

namespace Vellgate::Online::Http {

ContentType::ContentType(std::string_view text) : _contentType(text) {
    std::size_t start = 0;
    bool first = true;
    while (true) {
        const std::size_t semi = text.find(';', start);
        const std::string_view piece =
            text.substr(start, semi == std::string_view::npos ? std::string_view::npos : semi - start);
        if (first) {
            const std::string lower = Engine::AsciiText::ToLower(piece);
            const std::size_t slash = lower.find('/');
            if (slash == std::string::npos || slash == 0) {
                _type = Engine::AsciiText::ToLower(Engine::AsciiText::Trim(lower));
            } else {
                _type = Engine::AsciiText::Trim(std::string_view(lower).substr(0, slash));
                _subType = Engine::AsciiText::Trim(std::string_view(lower).substr(slash + 1));
            }
            first = false;
        } else {
            if (!_parameters) _parameters.emplace();
            const std::size_t eq = piece.find('=');
            std::string name = eq == std::string_view::npos ? Engine::AsciiText::Trim(piece)
                                                            : Engine::AsciiText::Trim(piece.substr(0, eq));
            std::string value =
                eq == std::string_view::npos ? std::string() : Engine::AsciiText::Trim(piece.substr(eq + 1));
            (*_parameters)[name] = std::move(value);
        }
        if (semi == std::string_view::npos) break;
        start = semi + 1;
    }
}

std::optional<std::string> ContentType::GetParameter(std::string_view name) const {
    if (!_parameters) return std::nullopt;
    const auto it = _parameters->find(name);
    if (it == _parameters->end()) return std::nullopt;
    return it->second;
}

const Engine::TextEncoding* ContentType::charsetEncoding() const {
    if (_charsetEncoding != nullptr) return _charsetEncoding;
    const auto charset = GetParameter("charset");
    _charsetEncoding = charset ? Engine::TextEncoding::GetByName(*charset) : &Engine::TextEncoding::Utf8();
    return _charsetEncoding;
}

} // namespace Vellgate::Online::Http
