#pragma once
// Tracks frame rates for the debug overlay. Least form: the debug issue
// adds the tracking; bound as its own type.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class FpsTracker final {
public:
    static void Reflect(Engine::TypeBuilder<FpsTracker>& t);
};

} // namespace Vellgate::Debug
