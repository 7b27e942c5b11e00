#pragma once
// The balancing spreadsheets the debug menu reads. Least form: the debug
// issue adds the sheets; bound as its own type.

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Debug {

class Spreadsheets final {
public:
    static void Reflect(Engine::TypeBuilder<Spreadsheets>& t);
};

} // namespace Vellgate::Debug
