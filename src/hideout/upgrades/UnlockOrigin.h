#pragma once
// How a locked powerup upgrade becomes available; the workshop names it on
// the locked card.

#include <cstdint>

namespace Vellgate::Hideout::Upgrades {

enum class UnlockOrigin : std::int32_t { DailySurprise = 0, InRun = 1, Story = 2, Default = 3 };

template <class Builder>
void ReflectUnlockOrigin(Builder& t) {
    t.Name("Vellgate::Hideout::Upgrades::UnlockOrigin")
        .Value("DailySurprise", UnlockOrigin::DailySurprise)
        .Value("InRun", UnlockOrigin::InRun)
        .Value("Story", UnlockOrigin::Story)
        .Value("Default", UnlockOrigin::Default);
}

} // namespace Vellgate::Hideout::Upgrades
