#pragma once
// Celebrates a welcome pack as three celebrations in one popup slot: its
// keys, then its coins, then its token pack, each shown by a sub-flow of
// the template (_keyFlow, _coinFlow, _tokenFlow), whatever the order of the
// pack's list. Init picks the rewards from the list (a later match
// replaces an earlier one; a coin bag counts as coins), sets the entry's
// subRewards to the list and initialises the sub-flows (coin, key, token).
// Flow drives them as the popup drives flows: each sub-flow is started and
// its Flow run; then _whiteoutImage goes to this flow's base colour over
// 0.2 s (out-quint), the sub-flows swap at that moment and 0.2 s later it
// fades back to clear over 1 s. The last sub-flow is left running for the
// popup to remove. Taps go to the sub-flow on screen. It pays nothing.
//
// Fails: a reward that is not a welcome pack ("Reward is not WelcomePack,
// check the flow set on: " and the reward kind) or a pack without keys,
// coins or a token pack ("Key, Coin or Token loot not found in
// sub-rewards") is logged at error level (tag "Celebration"); no sub-flow
// is initialised and Flow ends at once, so the popup moves on.

#include "onboarding/AbstractCelebrationFlowBase.h"

#include <array>
#include <memory>

namespace Engine {
class CloneMap;
class Image;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class CurrencyData;
class Loot;
} // namespace Vellgate::Economy

namespace Vellgate::Onboarding {

class WelcomePackCelebrationFlow final : public AbstractCelebrationFlowBase {
public:
    static constexpr const char* NotWelcomePackError = "Reward is not WelcomePack, check the flow set on: ";
    static constexpr const char* MissingLootError = "Key, Coin or Token loot not found in sub-rewards";
    static constexpr float WhiteOutInDuration = 0.2f;
    static constexpr float WhiteOutOutDelay = 0.2f;
    static constexpr float WhiteOutOutDuration = 1.0f;

    WelcomePackCelebrationFlow();
    WelcomePackCelebrationFlow(const WelcomePackCelebrationFlow& other);
    ~WelcomePackCelebrationFlow() override;

    // Designer data.
    AbstractCelebrationFlowBase* _keyFlow = nullptr;
    AbstractCelebrationFlowBase* _coinFlow = nullptr;
    AbstractCelebrationFlowBase* _tokenFlow = nullptr;
    Engine::Image* _whiteoutImage = nullptr;
    // Which currencies are the coins (and the coin bag) and the keys.
    Economy::CurrencyData* _currencyData = nullptr;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    bool ShouldShow(const PresentationObject&) override { return true; }
    Engine::Routine Flow() override;
    void Tap() override;

    // Whether Init found and initialised all three sub-flows.
    bool setUp() const { return _setUp; }
    const std::array<AbstractCelebrationFlowBase*, 3>& flows() const { return _flows; }
    AbstractCelebrationFlowBase* currentSubFlow() const { return _current; }
    const std::shared_ptr<const Economy::Loot>& keyLoot() const { return _keyLoot; }
    const std::shared_ptr<const Economy::Loot>& coinLoot() const { return _coinLoot; }
    const std::shared_ptr<const Economy::Loot>& tokenLoot() const { return _tokenLoot; }

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<WelcomePackCelebrationFlow>& t);

private:
    bool PickRewards();
    void StartWhiteOut();
    static void SetActive(AbstractCelebrationFlowBase* flow, bool active);

    std::shared_ptr<const Economy::Loot> _keyLoot;
    std::shared_ptr<const Economy::Loot> _coinLoot;
    std::shared_ptr<const Economy::Loot> _tokenLoot;
    std::array<AbstractCelebrationFlowBase*, 3> _flows{};
    AbstractCelebrationFlowBase* _current = nullptr;
    bool _hidden = false;
    bool _setUp = false;
};

} // namespace Vellgate::Onboarding
