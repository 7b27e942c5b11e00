#pragma once
// engine/json/JsonWriter.h under the serializer's names (ValueFwd.h).

#include "engine/json/JsonWriter.h"
#include "persistence/serialization/ValueFwd.h"
