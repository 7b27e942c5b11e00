#pragma once
// engine/json/ValueDictionary.h under the serializer's names (ValueFwd.h).

#include "engine/json/ValueDictionary.h"
#include "persistence/serialization/ValueFwd.h"
