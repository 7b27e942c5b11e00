#pragma once
// engine/json/JsonParser.h under the serializer's names (ValueFwd.h).

#include "engine/json/JsonParser.h"
#include "persistence/serialization/ValueFwd.h"
