#pragma once
// Reading one content file: its whole text, and its JSON tree through the
// program's one reader (engine/json) in its strict form (RFC 8259, keys as
// written). Content is ours, but a merge gone wrong can still produce a
// monster; the bounds keep a broken file an error rather than an exhausted
// process. Every content file (assets, scenes, templates, text tables, the
// project settings) goes through here. The tree is the file's only while it
// is read: callers build what the game keeps from it and let it go.
//
// Fails: IOError "Cannot read <display>: <reason>" or "Cannot open
// <display>"; InvalidDataError "<display>: larger than <n> bytes" or
// "<display>: <problem> (line L, column C)" for text that is not JSON
// (nested deeper than <n> levels among them; with refuseRepeatedKeys, a key
// given twice).

#include "engine/json/Value.h"

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Engine {

class ContentFile {
public:
    static constexpr std::uintmax_t MaxSize = 64u * 1024u * 1024u;
    static constexpr int MaxDepth = 128;

    static std::string Read(const std::filesystem::path& file, const std::string& display);
    // The "type" of a file written the usual way, {"type": "Name", ...},
    // from its first bytes alone; none when the file starts otherwise (the
    // caller then reads it whole). IOError as for Read.
    static std::optional<std::string> PeekType(const std::filesystem::path& file, const std::string& display);
    static Json::Value Parse(std::string_view text, const std::string& display, bool refuseRepeatedKeys = false);
    // The kind of a value as content errors name it ("a string", "an object").
    static const char* KindOf(const Json::Value& value);
};

} // namespace Engine
