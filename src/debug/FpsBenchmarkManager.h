#pragma once
// Runs the frame-rate benchmark from the debug menu. Least form: the debug
// issue adds the benchmark; bound as its own type.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class FpsBenchmarkManager final {
public:
    static void Reflect(Engine::TypeBuilder<FpsBenchmarkManager>& t);
};

} // namespace Vellgate::Debug
