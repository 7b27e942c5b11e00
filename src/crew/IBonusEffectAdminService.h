#pragma once
// The write side of the bonus-effect service. Only the talents' and
// perks' toggles call it, and never add one effect twice; the service
// keeps the effects (owned by their toggles) in activation order.

namespace Vellgate::Crew {

class IBonusEffect;

class IBonusEffectAdminService {
public:
    virtual ~IBonusEffectAdminService() = default;
    // Appends the effect.
    virtual void ActivateEffect(const IBonusEffect& effect) = 0;
    // Removes its first occurrence; nothing when it is absent.
    virtual void DeactivateEffect(const IBonusEffect& effect) = 0;
};

} // namespace Vellgate::Crew
