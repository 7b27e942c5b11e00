// Both JSON modes must answer any input with a tree or an engine error,
// and a tree they produce must write and read back.
#include "engine/base/Errors.h"
#include "engine/json/JsonParser.h"
#include "engine/json/JsonWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

using namespace Engine::Json;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (bool strict : {false, true}) {
        JsonParseOptions options;
        options.strict = strict;
        Value tree;
        try {
            tree = JsonParser::Parse(text, options);
        } catch (const Engine::Exception&) {
            continue;
        }
        std::string out;
        JsonWriter writer(out, true);
        writer.WriteValue(tree);
        JsonParseOptions reread;
        reread.strict = true;
        (void)JsonParser::Parse(out, reread);
    }
    return 0;
}
