#pragma once
// Debris thrown by a power-glove punch. Least form: it keeps the direction
// and speed it was last thrown with.

#include "engine/base/Math.h"
#include "rendering/VFX.h"

namespace Vellgate::Rendering {

class GibVFX : public VFX {
public:
    void SetDirection(Engine::Vector3 direction, float speed) {
        _direction = direction;
        _speed = speed;
    }
    Engine::Vector3 direction() const { return _direction; }
    float speed() const { return _speed; }

private:
    Engine::Vector3 _direction{0.0f};
    float _speed = 0.0f;
};

} // namespace Vellgate::Rendering
