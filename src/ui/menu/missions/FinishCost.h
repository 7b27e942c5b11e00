#pragma once
// The finish-now price of a running mission (a plain record in the
// in-progress popup's designer data): the minutes left are rounded up to
// whole blocks of ten (the ten is fixed), and each block costs
// _amountPerMinutes per _minutes of it, rounded half to even in single
// precision; never less than _amountPerMinutes. With the defaults (1 per
// 10 minutes) 95 minutes cost 10, 90 cost 9 and nothing left costs 1.
//
// A _minutes below 1 counts as 1, so a designer's 0 gives a finite price.

#include "economy/records/CurrencyItem.h"

namespace Engine {
template <class T>
class TypeBuilder;
}
namespace Vellgate::Economy {
class CurrencyParameters;
}

namespace Vellgate::UI::Menu::Missions {

class FinishCost {
public:
    Economy::CurrencyParameters* _currency = nullptr;
    int _amountPerMinutes = 1;
    int _minutes = 10;

    Economy::CurrencyParameters* currency() const { return _currency; }
    Economy::CurrencyItem CalculateCost(double minutesLeft) const;

    static void Reflect(Engine::TypeBuilder<FinishCost>& t);
};

} // namespace Vellgate::UI::Menu::Missions
