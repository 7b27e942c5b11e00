#pragma once
// One currency collected in a run: its stored identifier and amount, a pair
// stored, as the original pair type was, under "Item1" and "Item2".

#include <string>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct CurrencyPickup {
    std::string Item1;
    int Item2 = 0;

    static void Reflect(Engine::TypeBuilder<CurrencyPickup>& t);
};

} // namespace Vellgate::Persistence::Save
