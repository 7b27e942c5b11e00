#pragma once
// The markers of the bonus-XP weekend that the save remembers; stored by name.

#include <cstdint>

namespace Vellgate::LiveOps::Events {

enum class BonusXpWeekendTag : std::int32_t {
    ButtonSeen = 0,
    PopupSeen = 1,
};

template <class Builder>
void ReflectBonusXpWeekendTag(Builder& t) {
    t.Name("BonusXpWeekendTag")
        .Value("ButtonSeen", BonusXpWeekendTag::ButtonSeen)
        .Value("PopupSeen", BonusXpWeekendTag::PopupSeen);
}

} // namespace Vellgate::LiveOps::Events
