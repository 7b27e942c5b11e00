#pragma once
// The marker among the runner's components: data triggers (camera theme,
// camera transform, mixer snapshot areas) react only to colliders whose
// scene object carries it. No fields, no behaviour.

#include "engine/scene/Component.h"

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Run {

class DataTriggerDetection final : public Engine::Component {
public:
    DataTriggerDetection() = default;
    DataTriggerDetection(const DataTriggerDetection& other) = default;

    static void Reflect(Engine::TypeBuilder<DataTriggerDetection>& t);
};

} // namespace Vellgate::Run
