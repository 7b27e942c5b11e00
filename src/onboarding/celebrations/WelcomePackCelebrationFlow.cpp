/*
 * Plays three child celebrations in turn, for the key, coin and token loot found in one pack. Init
 * splits the pack, hands each child its own payload and records in _setUp whether that worked;
 * Flow does nothing unless it did. Flow then runs one child's routine at a time, and between two
 * children StartWhiteOut covers the screen and reports through _hidden when the swap can happen.
 * Taps go to whichever child is in _current.
 */
#include "onboarding/celebrations/WelcomePackCelebrationFlow.h"

#include "economy/CoinBagParameters.h"
#include "economy/CoinParameters.h"
#include "economy/CurrencyData.h"
#include "economy/CurrencyLootParameters.h"
#include "economy/KeyParameters.h"
#include "economy/Loot.h"
#include "economy/TokenPackLootParameter.h"
#include "economy/WelcomePackLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/WaitUntil.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Image.h"
#include "onboarding/celebrations/CelebratedCharacter.h"
#include "ui/presentation/celebration/CelebrationTweens.h"

namespace Vellgate::Onboarding {

WelcomePackCelebrationFlow::WelcomePackCelebrationFlow() = default;

// Copies designer fields only; the picked loot, the play order and _setUp are filled by the
// clone's own Init.
WelcomePackCelebrationFlow::WelcomePackCelebrationFlow(const WelcomePackCelebrationFlow& other)
    : AbstractCelebrationFlowBase(other), _keyFlow(other._keyFlow), _coinFlow(other._coinFlow),
      _tokenFlow(other._tokenFlow), _whiteoutImage(other._whiteoutImage), _currencyData(other._currencyData) {}

WelcomePackCelebrationFlow::~WelcomePackCelebrationFlow() = default;

void WelcomePackCelebrationFlow::SetActive(AbstractCelebrationFlowBase* flow, bool active) {
    if (flow) flow->sceneObject()->SetActive(active);
}

// Returns true only when the three loots and the three child flows are present, which lets Init
// and Flow use them without null checks.
bool WelcomePackCelebrationFlow::PickRewards() {
    const Economy::Loot* reward = _payload ? _payload->reward.get() : nullptr;
    const auto* pack = reward ? dynamic_cast<const Economy::WelcomePackLootParameters*>(reward->parameters()) : nullptr;
    if (!pack) {
        CelebratedCharacter::LogError(std::string(NotWelcomePackError) +
                                          (reward && reward->parameters() ? reward->parameters()->ToString() : ""),
                                      this);
        return false;
    }
    std::vector<std::shared_ptr<const Economy::Loot>> list;
    // Each loot is copied into its own shared object, because the child payloads need shared
    // ownership and the pack stores plain values.
    for (const Economy::Loot& loot : pack->loot())
        list.push_back(std::make_shared<const Economy::Loot>(loot));
    // Changes the payload itself, and does so even if the check below then fails.
    _payload->subRewards = list;
    // Without currency data these are null. The test on type below keeps a loot with no currency
    // type from matching them.
    const Economy::CurrencyParameters* coins = _currencyData ? _currencyData->coinParameters() : nullptr;
    const Economy::CurrencyParameters* coinBag = _currencyData ? _currencyData->coinBagParameters() : nullptr;
    const Economy::CurrencyParameters* keys = _currencyData ? _currencyData->keyParameters() : nullptr;
    for (const auto& loot : list) {
        if (const auto* currency = dynamic_cast<const Economy::CurrencyLootParameters*>(loot->parameters())) {
            const Economy::CurrencyParameters* type = currency->currencyType();
            // Currencies are compared by address, not by content. Coins and coin bags share one
            // slot and a later match replaces an earlier one, so a pack with both celebrates
            // whichever comes last.
            if (type && (type == coins || type == coinBag)) _coinLoot = loot;
            else if (type && type == keys) _keyLoot = loot;
        } else if (dynamic_cast<const Economy::TokenPackLootParameter*>(loot->parameters())) {
            _tokenLoot = loot;
        }
    }
    if (!_keyLoot || !_coinLoot || !_tokenLoot || !_keyFlow || !_coinFlow || !_tokenFlow) {
        CelebratedCharacter::LogError(MissingLootError, this);
        return false;
    }
    return true;
}

void WelcomePackCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    AbstractCelebrationFlowBase::Init(std::move(payload));
    if (_whiteoutImage) _whiteoutImage->setColor(Engine::Color::Clear);
    // This is the play order: keys, coins, tokens.
    _flows = {_keyFlow, _coinFlow, _tokenFlow};
    // PickRewards writes these only on a match, so loot left from an earlier pack would otherwise
    // pass its completeness check.
    _keyLoot.reset();
    _coinLoot.reset();
    _tokenLoot.reset();
    _current = nullptr;
    _setUp = PickRewards();
    if (_setUp) {
        _coinFlow->Init(std::make_shared<PresentationObject>(_coinLoot));
        _keyFlow->Init(std::make_shared<PresentationObject>(_keyLoot));
        _tokenFlow->Init(std::make_shared<PresentationObject>(_tokenLoot));
    }
    // Runs after a failed setup too, so the key flow's object is the one left active either way.
    for (AbstractCelebrationFlowBase* flow : _flows)
        SetActive(flow, false);
    SetActive(_keyFlow, true);
}

// Covers the screen and then clears it, running beside Flow. _hidden turns true once the cover is
// complete.
void WelcomePackCelebrationFlow::StartWhiteOut() {
    _hidden = false;
    if (!_whiteoutImage) {
        // With nothing to animate the cover counts as done at once; otherwise Flow would wait
        // forever.
        _hidden = true;
        return;
    }
    auto cover = UI::Presentation::CelebrationTweens::Colour(*_whiteoutImage, baseColor(), WhiteOutInDuration);
    if (!cover) {
        _hidden = true;
        _whiteoutImage->setColor(Engine::Color::Clear);
        return;
    }
    cover->SetEase(Engine::Ease::OutQuint);
    Engine::Image* image = _whiteoutImage;
    cover->OnComplete([this, image] {
        // Fires at full cover, so Flow can swap children unseen. The delay on the clearing tween
        // leaves time for that swap.
        _hidden = true;
        if (auto clear = UI::Presentation::CelebrationTweens::Colour(*image, Engine::Color::Clear, WhiteOutOutDuration))
            clear->SetDelay(WhiteOutOutDelay);
    });
}

Engine::Routine WelcomePackCelebrationFlow::Flow() {
    if (!_setUp) co_return;
    AbstractCelebrationFlowBase* previous = nullptr;
    for (std::size_t i = 0; i < _flows.size(); ++i) {
        AbstractCelebrationFlowBase* flow = _flows[i];
        if (previous) {
            // StartWhiteOut reset _hidden at the end of the previous turn, so this waits for the
            // new cover. The old child is ended only behind it.
            co_yield Engine::WaitUntil([this] { return _hidden; });
            previous->DoEnd();
            SetActive(previous, false);
        }
        SetActive(flow, true);
        _current = flow;
        flow->DoStart();
        co_yield flow->Flow();
        previous = flow;
        // The last child has no successor: at i = 2 the test is 3 < 3, so no cover starts and that
        // child stays active.
        if (i + 1 < _flows.size()) StartWhiteOut();
    }
}

void WelcomePackCelebrationFlow::Tap() {
    // Null until Flow starts its first child, so earlier taps are ignored. During a whiteout it is
    // still the outgoing child.
    if (_current) _current->Tap();
}

// _currencyData is not mapped, so clones compare against the same currency objects as the source.
void WelcomePackCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    AbstractCelebrationFlowBase::OnCloned(map);
    _keyFlow = map.Map(_keyFlow);
    _coinFlow = map.Map(_coinFlow);
    _tokenFlow = map.Map(_tokenFlow);
    _whiteoutImage = map.Map(_whiteoutImage);
}

void WelcomePackCelebrationFlow::Reflect(Engine::TypeBuilder<WelcomePackCelebrationFlow>& t) {
    t.Name("WelcomePackCelebrationFlow")
        .Base<AbstractCelebrationFlowBase>()
        .Field("_keyFlow", &WelcomePackCelebrationFlow::_keyFlow)
        .Field("_coinFlow", &WelcomePackCelebrationFlow::_coinFlow)
        .Field("_tokenFlow", &WelcomePackCelebrationFlow::_tokenFlow)
        .Field("_whiteoutImage", &WelcomePackCelebrationFlow::_whiteoutImage)
        .Field("_currencyData", &WelcomePackCelebrationFlow::_currencyData);
}

} // namespace Vellgate::Onboarding
