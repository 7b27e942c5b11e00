#pragma once
// The parts of the milestone reward banner that the HUD's milestone
// feedback animator moves, sizes and plays: the banner, its fade group,
// the squashed scale group and its label, the glow, the star particles,
// where the flying icon starts, the designer's sizes and five sounds
// (definitions by name), and the reward being shown.
//
// The in-run payout feedback that shows a milestone's payload links it
// here (SetPayout): its loot type and its payout step, the action the
// milestone manager credited to the run's ledger, and its flying icons for
// coins and for vaults. Without a link the designer's _lootParameters and
// _movingIcon stand and there is no payout step.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <string>

namespace Engine {
class CanvasGroup;
class CloneMap;
class ParticleSystem;
class RectTransform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class LootParameters;
}

namespace Vellgate::UI::Core {

class MovingIcon;

class MilestoneIngameFeedbackReferences : public Engine::Behaviour {
public:
    Engine::RectTransform* rectTransform = nullptr;
    Engine::RectTransform* scaleGroup = nullptr;
    Engine::RectTransform* flashBackground = nullptr;
    Engine::RectTransform* movingIconSource = nullptr;
    Engine::RectTransform* label = nullptr;
    Engine::ParticleSystem* starparticles = nullptr;
    Engine::CanvasGroup* canvasGroup = nullptr;
    MovingIcon* _movingIcon = nullptr;
    Economy::LootParameters* _lootParameters = nullptr;
    std::string _startVaultAudio;
    std::string _addVaultAudio;
    std::string _stashFullAudio;
    std::string _startCoinsAudio;
    std::string _addCoinsAudio;
    float startHeight = 0.0f;
    float endHeight = 0.0f;
    float glowInitialSize = 0.0f;
    float glowMidWidth = 0.0f;
    float glowBigWidth = 0.0f;
    float glowFinalWidth = 0.0f;

    // The shown payload's reward (none clears the link).
    void SetPayout(const Economy::LootParameters* lootType, std::function<void()> onPayoutLoot,
                   MovingIcon* coinsIcon = nullptr, MovingIcon* vaultsIcon = nullptr);
    void ClearPayout() { SetPayout(nullptr, nullptr); }
    const std::function<void()>& onPayoutLoot() const { return _onPayoutLoot; }
    const Economy::LootParameters* milestoneLootType() const { return _linked ? _payoutLootType : _lootParameters; }
    MovingIcon* GetMovingIcon(bool coins) const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<MilestoneIngameFeedbackReferences>& t);

private:
    bool _linked = false;
    const Economy::LootParameters* _payoutLootType = nullptr;
    std::function<void()> _onPayoutLoot;
    MovingIcon* _coinsIcon = nullptr;
    MovingIcon* _vaultsIcon = nullptr;
};

} // namespace Vellgate::UI::Core
