/*
 * Holds the amount, an end time and two seen flags as a plain record; a fresh one has amount 0 and
 * no end time.
 */
#pragma once
// The piggy bank (user-data key "piggyBankSaveData").

#include "engine/base/DateTime.h"

#include <optional>

namespace Engine {
template <class T>
class TypeBuilder;
}

namespace Vellgate::Persistence::Save {

struct PiggyBankSaveData {
    int amount = 0;
    std::optional<Engine::DateTime> endTime;
    bool infoPopupSeen = false;
    bool newPiggyBankSeen = false;

    static void Reflect(Engine::TypeBuilder<PiggyBankSaveData>& t);
};

} // namespace Vellgate::Persistence::Save
