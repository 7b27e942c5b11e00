/*
 * Tells BSON and JSON payloads apart, with explicitly fixed numeric values.
 */
#pragma once

namespace Vellgate::Persistence::Serialization {

enum class SerializerFormat { Bson = 0, Json = 1 };

} // namespace Vellgate::Persistence::Serialization
