#pragma once
// engine/json/Value.h under the serializer's names (ValueFwd.h).

#include "engine/json/Value.h"
#include "persistence/serialization/ValueFwd.h"
