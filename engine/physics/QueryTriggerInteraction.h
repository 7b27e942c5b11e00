#pragma once
// Whether a query reports trigger colliders (it does unless told otherwise).

namespace Engine {

enum class QueryTriggerInteraction {
    Collide,
    Ignore,
};

} // namespace Engine
