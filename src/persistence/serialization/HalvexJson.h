#pragma once
// The JSON text format of the save files, storage entries and JSON message
// bodies, over the untyped tree: Parser reads (lenient for the program's own
// files, strict for outside data; see JsonParseOptions), Serializer writes
// pure ASCII with two-space indentation and line feeds.

#include "persistence/serialization/JsonParseOptions.h"
#include "persistence/serialization/JsonParser.h"
#include "persistence/serialization/JsonWriter.h"
#include "persistence/serialization/Value.h"

#include <string>
#include <string_view>

namespace Vellgate::Persistence::Serialization {

class HalvexJson {
public:
    using Parser = JsonParser;
    using Serializer = JsonWriter;

    static Value Deserialize(std::string_view reader, bool ignoreCase) {
        JsonParseOptions options;
        options.ignoreCase = ignoreCase;
        return JsonParser::Parse(reader, options);
    }
    static void Serialize(const Value& obj, std::string& writer, bool indent) {
        JsonWriter w(writer, indent);
        w.WriteValue(obj);
    }
    static std::string Serialize(const Value& obj, bool indent) {
        std::string s;
        Serialize(obj, s, indent);
        return s;
    }
};

} // namespace Vellgate::Persistence::Serialization
