#pragma once
// engine/json/Decimal.h under the serializer's names (ValueFwd.h).

#include "engine/json/Decimal.h"
#include "persistence/serialization/ValueFwd.h"
