#pragma once
// Parses JSON text into the untyped tree (Value): objects become
// ValueDictionary (ignoring key case when asked; a repeated key replaces the
// value and keeps its first spelling), arrays lists, integers without point
// or exponent Int64 (UInt64 when above the signed range, Double beyond
// that), other numbers Double. Only the first complete value is read.
//
// Lenient mode follows the stored-file rules of JsonParseOptions: malformed
// containers give null. Errors even in lenient mode (FormatError): input
// that ends right after white space where a value is expected, a cut-off
// or non-hexadecimal "\u" escape, nesting deeper than maxDepth. Strict mode
// turns every malformed input into a FormatError.

#include "engine/json/JsonParseOptions.h"
#include "engine/json/Value.h"

#include <string_view>

namespace Engine::Json {

class ICodePointReader;

class JsonParser {
public:
    // Text is UTF-8; a leading byte-order mark is skipped.
    static Value Parse(std::string_view text, const JsonParseOptions& options = {});
    // Reads from a character reader, consuming no more characters than the
    // value needs (plus the white space before it).
    static Value Parse(ICodePointReader& reader, const JsonParseOptions& options = {});
};

} // namespace Engine::Json
