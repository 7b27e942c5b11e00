#pragma once
// Room tokens: hideout rooms are upgraded with them.

#include "economy/CurrencyParameters.h"

namespace Vellgate::Economy {

class RoomTokenParameters final : public CurrencyParametersOf<RoomTokenParameters> {
public:
    static void Reflect(Engine::TypeBuilder<RoomTokenParameters>& t);
};

} // namespace Vellgate::Economy
