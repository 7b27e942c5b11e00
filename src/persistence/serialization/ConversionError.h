#pragma once
// A value of the untyped tree that could not be converted into a member or
// type: "Error assigning <member>. Could not convert <value> to <type>",
// the cause attached as inner error. An InvalidDataError, so callers that
// treat any broken data alike need not know it.

#include "engine/base/Errors.h"

namespace Vellgate::Persistence::Serialization {

class ConversionError : public Engine::InvalidDataError {
public:
    using Engine::InvalidDataError::InvalidDataError;
    const char* kindName() const noexcept override { return "ConversionError"; }
};

} // namespace Vellgate::Persistence::Serialization
