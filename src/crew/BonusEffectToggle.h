#pragma once
// Switches one talent's or perk's effect on and off: it owns the effect for
// as long as it lives (one per wrapper, for the application's life) and
// keeps the saved active flag under the wrapper's id.
//
// Built with the id active in the save, it adds its effect to the
// bonus-effect service at once and reads active, writing nothing. Activate
// on an active toggle and Deactivate on an inactive one do nothing;
// otherwise they add (remove) the effect and set talentsActivated[id] to
// true (false; the entry stays). Neither writes the save file: the flags go
// with the save game's next write. Destroyed while active, it takes its
// effect out of the service and leaves the save as it is.
//
// Fails: a null effect or service is an ArgumentNullError for "bonusEffect"
// or "bonusEffectService".

#include <memory>
#include <string>

namespace Vellgate::Crew {

class IBonusEffect;
class IBonusEffectAdminService;
class ITalentSaveData;

class BonusEffectToggle {
public:
    BonusEffectToggle(std::string id, std::unique_ptr<IBonusEffect> bonusEffect, ITalentSaveData& saveGame,
                      std::shared_ptr<IBonusEffectAdminService> bonusEffectService);
    ~BonusEffectToggle();
    BonusEffectToggle(const BonusEffectToggle&) = delete;
    BonusEffectToggle& operator=(const BonusEffectToggle&) = delete;

    void Activate();
    void Deactivate();
    bool active() const { return _active; }
    const std::string& id() const { return _id; }
    const IBonusEffect& bonusEffect() const { return *_bonusEffect; }

private:
    std::string _id;
    std::unique_ptr<IBonusEffect> _bonusEffect;
    ITalentSaveData* _saveGame;
    std::shared_ptr<IBonusEffectAdminService> _bonusEffectService;
    bool _active = false;
};

} // namespace Vellgate::Crew
