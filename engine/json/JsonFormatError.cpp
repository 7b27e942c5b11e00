/*
 * Formats the problem with its place; a line of 0 selects the byte offset instead.
 */
#include "engine/json/JsonFormatError.h"

#include <fmt/format.h>

namespace Engine::Json {

std::string JsonFormatError::Located() const {
    if (_line > 0) return fmt::format("{} (line {}, column {})", _problem, _line, _column);
    return fmt::format("{} (byte {})", _problem, _offset);
}

} // namespace Engine::Json
