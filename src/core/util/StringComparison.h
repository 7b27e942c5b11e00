#pragma once
// How two texts are compared. The culture-sensitive kinds compare like
// their ordinal counterparts: the game's texts are compared for identity,
// and there is no linguistic collation in the engine.

namespace Vellgate::Core::Util {

enum class StringComparison {
    CurrentCulture = 0,
    CurrentCultureIgnoreCase = 1,
    InvariantCulture = 2,
    InvariantCultureIgnoreCase = 3,
    Ordinal = 4,
    OrdinalIgnoreCase = 5,
};

} // namespace Vellgate::Core::Util
