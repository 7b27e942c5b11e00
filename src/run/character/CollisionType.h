#pragma once
// What the runner hit when it died; the end-run sequence picks the revive
// popup's delay by it. Least form: the character issue adds the kinds.

#include <cstdint>

namespace Vellgate::Run::Character {

enum class CollisionType : std::int32_t {
    None = 0,
};

} // namespace Vellgate::Run::Character
