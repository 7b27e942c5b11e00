#pragma once
// engine/json/JsonParseOptions.h under the serializer's names (ValueFwd.h).

#include "engine/json/JsonParseOptions.h"
#include "persistence/serialization/ValueFwd.h"
