#pragma once
// The season bank's cell at the end of the season pass list: the banked
// amount (its opacity lower while it is 0) and the most the bank pays
// ("SeasonPassBankMaxAmountFormat" with the maximum). While the list has a
// next tier the bank shows locked; otherwise unlocked, with
// "SeasonPassBankPassText" and its pointer when the season's premium is
// owned, else "SeasonPassBankNoPassText". The lock icon shows without
// premium; the glitter plays only with it (checked when the cell is
// enabled and at Init). The bank is paid elsewhere: the cell claims
// nothing.

#include "engine/scene/Behaviour.h"
#include "ui/core/LabelLocalization.h"

#include <vector>

namespace Engine {
class CloneMap;
class Label;
class ParticleSystem;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine
namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::UI::Core {
class SetGraphicColor;
}

namespace Vellgate::LiveOps::Views {

class SeasonBankRewardCell : public Engine::Behaviour {
public:
    SeasonBankRewardCell() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonBankRewardCell(const SeasonBankRewardCell& other)
        : Engine::Behaviour(other), _lockedState(other._lockedState), _unlockedState(other._unlockedState),
          _lockIcon(other._lockIcon), _subTextPointer(other._subTextPointer), _subText(other._subText),
          _amountLabel(other._amountLabel), _maxAmountLabel(other._maxAmountLabel),
          _amountColorSetter(other._amountColorSetter), _amountOpacityEmpty(other._amountOpacityEmpty),
          _amountOpacityNotEmpty(other._amountOpacityNotEmpty), _glitterEffect(other._glitterEffect),
          _localizations(other._localizations) {}

    // Designer data.
    Engine::SceneObject* _lockedState = nullptr;
    Engine::SceneObject* _unlockedState = nullptr;
    Engine::SceneObject* _lockIcon = nullptr;
    Engine::SceneObject* _subTextPointer = nullptr;
    Engine::Label* _subText = nullptr;
    Engine::Label* _amountLabel = nullptr;
    Engine::Label* _maxAmountLabel = nullptr;
    UI::Core::SetGraphicColor* _amountColorSetter = nullptr;
    float _amountOpacityEmpty = 0.5f;
    float _amountOpacityNotEmpty = 1.0f;
    Engine::ParticleSystem* _glitterEffect = nullptr;
    std::vector<UI::Core::LabelLocalization> _localizations;

    void Init(bool upcoming, Progression::ISeasonPassService* service, const Localization::IStrings* strings);
    void DisplayLockedState();
    void DisplayUnlockedState(bool hasSeasonPass);

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonBankRewardCell>& t);

protected:
    void OnEnable() override;

private:
    void UpdateGlitter();

    Progression::ISeasonPassService* _seasonPassService = nullptr;
    const Localization::IStrings* _strings = nullptr;
};

} // namespace Vellgate::LiveOps::Views
