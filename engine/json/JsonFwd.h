#pragma once
// The JSON tree's types, declared only, for headers that pass them by
// reference.

#include <cstdint>

namespace Engine::Json {

enum class ValueKind : std::uint8_t;
class Decimal;
class Value;
class ValueDictionary;
class JsonParser;
class JsonWriter;
struct JsonParseOptions;

} // namespace Engine::Json
