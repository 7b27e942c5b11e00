#pragma once
// A number of particles emitted at once, time seconds after the emission
// begins (after the start delay), once per play.

namespace Engine {

template <class T>
class TypeBuilder;

struct ParticleBurst {
    float time = 0.0f;
    int count = 0;

    static void Reflect(TypeBuilder<ParticleBurst>& t);
};

} // namespace Engine
