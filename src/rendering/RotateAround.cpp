/*
 * Turns an object about its y axis at a constant rate.
 */
#include "rendering/RotateAround.h"

#include "engine/loop/Time.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/Transform.h"

namespace Vellgate::Rendering {

void RotateAround::Reflect(Engine::TypeBuilder<RotateAround>& t) {
    t.Name("RotateAround").Base<Engine::Behaviour>().Field("speed", &RotateAround::speed);
}

// Scaled by frame time: at speed 40, a 0.02 s frame turns it 0.8 degrees.
void RotateAround::Update() { transform()->Rotate(Engine::Vector3{0.0f, speed * Engine::Time::deltaTime(), 0.0f}); }

} // namespace Vellgate::Rendering
