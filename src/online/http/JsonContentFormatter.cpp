/*
 * Writes and reads JSON bodies by passing the values to the game's serializer. CanFormat and
 * CanParse share one test on the media type, and neither looks at the value's type, so a type the
 * serializer can't handle shows up only in Format or Parse.
 */
#include "online/http/JsonContentFormatter.h"

#include "engine/base/Errors.h"
#include "engine/base/TextEncoding.h"
#include "online/http/ContentType.h"
#include "persistence/serialization/IJsonSerializer.h"

namespace Vellgate::Online::Http {

namespace {

bool Accepts(const ContentType& contentType) {
    const std::string& sub = contentType.subType();
    // Only the subtype counts, so text/json passes just as application/json does.
    const bool json = sub == "json" || sub == "javascript" || sub == "x-json" || sub == "x-javascript";
    return json && contentType.charsetEncoding() != nullptr;
}

} // namespace

JsonContentFormatter::JsonContentFormatter(std::shared_ptr<Persistence::Serialization::IJsonSerializer> jsonSerializer)
    : _jsonSerializer(std::move(jsonSerializer)) {
    if (!_jsonSerializer) throw Engine::ArgumentNullError("jsonSerializer");
}

const std::string& JsonContentFormatter::accept() const {
    // A static, because the method returns a reference that has to outlive the call.
    static const std::string value = "application/json";
    return value;
}

bool JsonContentFormatter::CanFormat(const Engine::TypeInfo*, const ContentType& contentType) const {
    return Accepts(contentType);
}

bool JsonContentFormatter::CanParse(const Engine::TypeInfo&, const ContentType& contentType) const {
    return Accepts(contentType);
}

void JsonContentFormatter::Format(const Engine::TypeInfo* type, const void* value, const ContentType&,
                                  std::vector<std::uint8_t>& output) const {
    std::string text;
    // The serializer needs a real type and object, so a missing one is written here as the four
    // bytes of the JSON literal null.
    if (type == nullptr || value == nullptr) {
        text = "null";
    } else {
        _jsonSerializer->WriteJsonValue(*type, value, text);
    }
    // Appends, so bytes already in output stay in front.
    output.insert(output.end(), text.begin(), text.end());
}

void JsonContentFormatter::Parse(const Engine::TypeInfo& type, const ContentType&, std::span<const std::uint8_t> input,
                                 void* target) const {
    const Engine::TextEncoding* encoding = &Engine::TextEncoding::Utf8();
    // The size test keeps a body of zero or one byte from being read past its end; it decodes as
    // UTF-8. A body starting FF FE is little-endian, so 7B 00 after it is "{"; FE FF means
    // big-endian, with 00 7B for the same character.
    if (input.size() >= 2 && input[0] == 0xFF && input[1] == 0xFE)
        encoding = Engine::TextEncoding::GetByName("utf-16le");
    if (input.size() >= 2 && input[0] == 0xFE && input[1] == 0xFF)
        encoding = Engine::TextEncoding::GetByName("utf-16be");
    const std::string text = encoding->Decode(input);
    _jsonSerializer->ReadJsonValue(type, target, text);
}

} // namespace Vellgate::Online::Http
