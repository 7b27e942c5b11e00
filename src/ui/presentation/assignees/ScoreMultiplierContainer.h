#pragma once
// The player profile's score-multiplier block: the title, the current and
// the next multiplier through "ScoreMultiplierXFormat", one token slot per
// token the next level needs (lit up to the tokens owned) and the progress
// text "owned/needed". With a level carousel, its unlocked box is labelled
// with the current multiplier, the current box with the next one (and the
// progress) and the locked and joker boxes with the two after it. Setup
// reads everything once; missing designer references are skipped.

#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}
namespace Vellgate::Run {
class IMultiplierService;
}
namespace Vellgate::UI::Core {
class ColorAsset;
class FitChildrenInRect;
class SetGraphicColor;
class SynchronizedLabels;
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Presentation {

class LevelUpRewardContainer;
class ScoreTokenSlot;

class ScoreMultiplierContainer : public Engine::Behaviour {
public:
    Core::SynchronizedLabels* _currentMultiplierText = nullptr;
    Core::SynchronizedLabels* _nextMultiplierText = nullptr;
    Engine::Label* _headerLabel = nullptr;
    Engine::Label* _progressionText = nullptr;
    std::vector<ScoreTokenSlot*> _scoreTokenSlots;
    Core::FitChildrenInRect* _tokenSlotLayout = nullptr;
    Core::SetGraphicColor* _scoreTokenTab = nullptr;
    Core::ColorAsset* _sky = nullptr;
    LevelUpRewardContainer* _levelRewards = nullptr;

    void Setup(const ::Vellgate::Run::IMultiplierService& multiplierService, const Localization::IStrings& strings);

    static void Reflect(Engine::TypeBuilder<ScoreMultiplierContainer>& t);
    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
};

} // namespace Vellgate::UI::Presentation
