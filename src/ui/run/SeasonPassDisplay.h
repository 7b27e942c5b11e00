#pragma once
// The compact season-pass strip (of the game-over screen): the tier the
// player is in as a badge, the XP bar of that tier in two layers (the
// regular XP in front, the multiplier's behind) with "gained/needed", and
// the season bank once every tier is done.
//
// Init once when the owner loads; Showing(gainedXp, gainedXpFromMultiplier)
// at each showing draws the state before the run (the season's XP minus
// both gains, never below 0); AnimateXpCountUp (a routine the owner waits
// for) then counts the run's XP up tier by tier on scaled time: the regular
// XP fills both bars, the multiplier's XP the back bar alone; each tier
// completed on the way bounces and flashes the badge (its number changes at
// the bounce's Apex1) and the bars start again at 0. Past the last tier the
// count goes on in bank steps (bank entry's XP - last tier's XP each) up to
// the bank's cap, where "SeasonBankFull" shows with both bars full.
//
// A tier is one distinct XP requirement across the free and the premium
// track. Without a running season the strip says "SeasonPassExpired" with
// empty bars and no badge, and the count-up ends at once. Without a bank
// entry, or with a bank step of 0 or less, there are no bank steps: a
// season done reads as full.

#include "engine/routines/Routine.h"
#include "engine/scene/Behaviour.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::LiveOps::Progression {
class ISeasonPassService;
}
namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class UISlider;
namespace Tweens {
class UIBounceAndFlashTween;
}
} // namespace Vellgate::UI::Core

namespace Vellgate::UI::Run {

class SeasonPassDisplay : public Engine::Behaviour {
public:
    // What the badge shows.
    enum class Badge { Hidden, Tier, Bank, Full };

    Engine::Image* _backgroundImage = nullptr;
    Core::UISlider* _additionalXPSlider = nullptr;
    Core::UISlider* _regularXPSlider = nullptr;
    Engine::Label* _xpAmount = nullptr;
    Engine::Label* _tier = nullptr;
    float _baseCountUpDuration = 1.0f;
    float _endDelay = 0.0f;
    bool _anchorToBottom = false;
    float _animateInDuration = 0.0f;
    Core::Tweens::UIBounceAndFlashTween* _bounceAndFlashEffect = nullptr;
    Engine::Image* _tierImage = nullptr;
    Engine::SceneObject* _bankIcon = nullptr;
    Engine::SceneObject* _bankFullIcon = nullptr;
    float _tierFadeDuration = 0.5f;

    SeasonPassDisplay() = default;
    // A copy (an instantiated template) takes the designer data only.
    SeasonPassDisplay(const SeasonPassDisplay& other);

    void Init(std::shared_ptr<LiveOps::Progression::ISeasonPassService> seasonPassService,
              const Localization::IStrings* strings);
    void Showing(int gainedXp, int gainedXpFromMultiplier);
    Engine::Routine AnimateXpCountUp();
    void SetActive(bool active);

    // The badge as the strip shows it now: what, and the tier number.
    Badge badge() const { return _badge; }
    int badgeTier() const { return _badgeTier; }
    std::uint64_t xpBeforeRun() const { return _xpBeforeRun; }
    std::uint64_t xpAfterRun() const { return _xpAfterRun; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SeasonPassDisplay>& t);

private:
    struct Step {
        int index = 0;
        std::int64_t requiredXp = 0;
    };
    struct Season {
        std::vector<std::int64_t> tiers; // distinct requirements, increasing
        std::int64_t last = 0;           // the last regular tier's requirement
        std::int64_t bankStep = 0;       // 0: no bank steps
        std::int64_t bankCap = 0;
        std::optional<std::int64_t> completeXp; // the whole season, bank included
        std::uint64_t xpInSeason = 0;
    };

    std::optional<Season> ReadSeason() const;
    void UpdateTierIcon(int tier, int tierCount, bool isFull);
    void SetBars(float regular, float additional);
    void SetAmount(float value, std::int64_t max);
    void SetText(const std::string& text);
    Engine::Routine Fill(Core::UISlider* front, Core::UISlider* back, float from, float to, std::int64_t max);
    Engine::Routine FadeTier();

    std::shared_ptr<LiveOps::Progression::ISeasonPassService> _seasonPassService;
    const Localization::IStrings* _strings = nullptr;
    std::uint64_t _xpAfterRun = 0;
    std::uint64_t _xpBeforeRun = 0;
    int _regularXpGained = 0;
    int _multiplierXpGained = 0;
    float _regularXpHandleSize = 0.0f;
    Badge _badge = Badge::Hidden;
    int _badgeTier = 0;
};

} // namespace Vellgate::UI::Run
