#pragma once
// The serializer's untyped tree is the program's one JSON tree
// (engine/json); these are its names here, declared only, for headers.

#include "engine/json/JsonFwd.h"

namespace Vellgate::Persistence::Serialization {

using Engine::Json::Decimal;
using Engine::Json::JsonParseOptions;
using Engine::Json::JsonParser;
using Engine::Json::JsonWriter;
using Engine::Json::Value;
using Engine::Json::ValueDictionary;
using Engine::Json::ValueKind;

} // namespace Vellgate::Persistence::Serialization
