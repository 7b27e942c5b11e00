/*
 * Remembers the local position at Awake and places the object relative to it on every enable, so
 * repeated enabling never adds up offsets.
 */
#include "interactables/RandomizedPosition.h"

#include "core/util/HRandom.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Interactables {

void RandomizedPosition::Awake() { _originalPosition = transform()->localPosition(); }

void RandomizedPosition::OnEnable() {
    // With x offsets from -1 to 3, a fraction of 0.25 gives -1 + 4 * 0.25 = 0, the original x.
    const auto t = static_cast<float>(Core::Util::HRandom::NextDouble());
    transform()->setLocalPosition(_originalPosition + _minOffset + (_maxOffset - _minOffset) * t);
}

void RandomizedPosition::Reflect(Engine::TypeBuilder<RandomizedPosition>& t) {
    t.Name("RandomizedPosition")
        .Base<Engine::Behaviour>()
        .Field("_minOffset", &RandomizedPosition::_minOffset)
        .Field("_maxOffset", &RandomizedPosition::_maxOffset);
}

} // namespace Vellgate::Interactables
