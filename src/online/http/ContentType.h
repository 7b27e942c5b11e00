#pragma once
// A parsed "Content-Type" value: type and subtype lower-cased, parameters
// by name (names ignore case; a later one replaces an earlier), and the
// text encoding its "charset" names (UTF-8 without one; none for a name not
// known, looked up again on every use).

#include "engine/base/AsciiText.h"
#include "engine/base/TextEncoding.h"

#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace Vellgate::Online::Http {

using CaseInsensitiveLess = Engine::AsciiText::LessIgnoreCase;

class ContentType {
public:
    static constexpr const char* Json = "application/json";
    static constexpr const char* Bson = "application/bson";
    static constexpr const char* Jpeg = "image/jpeg";
    static constexpr const char* Png = "image/png";
    static constexpr const char* Txt = "text/plain";
    static constexpr const char* Binary = "application/octet-stream";

    ContentType() : ContentType(std::string_view()) {}
    explicit ContentType(std::string_view text);

    const std::string& type() const { return _type; }
    const std::string& subType() const { return _subType; }
    // Null when the text had no parameters.
    const std::map<std::string, std::string, CaseInsensitiveLess>* parameters() const {
        return _parameters ? &*_parameters : nullptr;
    }
    std::optional<std::string> GetParameter(std::string_view name) const;
    const Engine::TextEncoding* charsetEncoding() const;
    const std::string& ToString() const { return _contentType; }

private:
    std::string _contentType;
    std::optional<std::map<std::string, std::string, CaseInsensitiveLess>> _parameters;
    mutable const Engine::TextEncoding* _charsetEncoding = nullptr;
    std::string _type;
    std::string _subType;
};

} // namespace Vellgate::Online::Http
