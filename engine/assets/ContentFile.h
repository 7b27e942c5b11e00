#pragma once
// Reading one content file: its whole text, and its JSON tree. Content is
// ours, but a merge gone wrong can still produce a monster; the bounds keep
// a broken file an error rather than an exhausted process. Every content
// file (assets, scenes, templates, text tables, the project settings) goes
// through here.
//
// Fails: IOError "Cannot read <display>: <reason>" or "Cannot open
// <display>"; InvalidDataError "<display>: larger than <n> bytes",
// "<display>: nested deeper than <n> levels" or "<display>: <parse error>".

#include <nlohmann/json_fwd.hpp>

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

namespace Engine {

class ContentFile {
public:
    static constexpr std::uintmax_t MaxSize = 64u * 1024u * 1024u;
    static constexpr int MaxDepth = 128;

    static std::string Read(const std::filesystem::path& file, const std::string& display);
    static nlohmann::json Parse(std::string_view text, const std::string& display);
};

} // namespace Engine
