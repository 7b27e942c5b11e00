#pragma once
// The marker among the runner's components: data triggers (camera theme,
// camera transform, mixer snapshot areas) react only to colliders whose
// scene object carries it. No fields, no behaviour.

#include "engine/scene/Component.h"

namespace Vellgate::Run {

class DataTriggerDetection final : public Engine::Component {
public:
    DataTriggerDetection() = default;
    DataTriggerDetection(const DataTriggerDetection& other) = default;
};

} // namespace Vellgate::Run
