/*
 * Pays one extra reward from a vault and reveals it in a box part-way through a timed effect. Init
 * arms the element and hides the box; OnRewarded then schedules Apex, which pays and shows the
 * loot, followed by the caller's callback. The paid loot stays readable through paidLoot, which is
 * empty until a payment succeeds.
 */
#include "ui/presentation/celebration/AdRewardBox.h"

#include "core/logging/Log.h"
#include "economy/Loot.h"
#include "economy/VaultLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/Sequence.h"
#include "engine/tween/TweenManager.h"
#include "hideout/vaults/VaultService.h"
#include "ui/presentation/celebration/RewardBox.h"

#include <algorithm>

namespace Vellgate::UI::Presentation {

namespace {
const ::Vellgate::Core::Logging::Log& BoxLog() {
    static const auto log = ::Vellgate::Core::Logging::Log::Create("AdRewardBox");
    return *log;
}
} // namespace

// Both constructors allocate the optional, so _paid itself is not null and paidLoot can
// dereference it; "nothing paid" is the empty optional inside.
AdRewardBox::AdRewardBox() : _paid(std::make_unique<std::optional<Economy::Loot>>()) {}

// The copy gets its own empty result and no vault, so it needs its own Init before it can pay.
AdRewardBox::AdRewardBox(const AdRewardBox& other)
    : Engine::Behaviour(other), _rewardBox(other._rewardBox), _rewardBoxShine(other._rewardBoxShine),
      _contentImage(other._contentImage), _apexDelay(other._apexDelay), _effectDuration(other._effectDuration),
      _paid(std::make_unique<std::optional<Economy::Loot>>()) {}

AdRewardBox::~AdRewardBox() = default;

const std::optional<Economy::Loot>& AdRewardBox::paidLoot() const { return *_paid; }

// Clears the flag and the previous result, so the element can pay again. The service is held
// weakly and may be gone by the apex.
void AdRewardBox::Init(std::weak_ptr<Hideout::Vaults::VaultService> vaultService,
                       const Economy::VaultLootParameters* vaultLoot) {
    _vaultService = std::move(vaultService);
    _vaultLoot = vaultLoot;
    _rewarded = false;
    _paid->reset();
    if (_rewardBox) _rewardBox->sceneObject()->SetActive(false);
}

void AdRewardBox::OnRewarded(std::function<void()> onRevealed) {
    // One payment per Init: a repeated call returns here, and its callback is dropped without
    // being run.
    if (_rewarded) return;
    _rewarded = true;
    Engine::TweenManager* tweens = Engine::TweenManager::active();
    // Without tweens there is no effect to wait for, so payment and callback happen at once, in
    // the same order.
    if (!tweens) {
        Apex();
        if (onRevealed) onRevealed();
        return;
    }
    const Engine::Handle<AdRewardBox> self = this;
    auto effect = tweens->CreateSequence();
    effect->InsertCallback(_apexDelay, [self] {
        if (self) self->Apex();
    });
    // The larger time keeps the callback from coming before the payment: with an apex at 0.6 s and
    // an effect of 0.4 s it is set to 0.6 s, not 0.4 s.
    effect->InsertCallback(std::max(_effectDuration, _apexDelay), [self, onRevealed = std::move(onRevealed)] {
        if (self && onRevealed) onRevealed();
    });
    _effect = effect;
}

// On failure the box stays hidden and paidLoot stays empty, but the callback from OnRewarded still
// runs, so the caller must check paidLoot.
void AdRewardBox::Apex() {
    const std::shared_ptr<Hideout::Vaults::VaultService> vaults = _vaultService.lock();
    if (!vaults || !_vaultLoot) {
        BoxLog().Error("No vault to roll the extra reward from", sceneObject());
        return;
    }
    // Caught here so that a failed payment does not escape into the tween update or the caller of
    // OnRewarded.
    try {
        *_paid = vaults->PayAdExtraLoot(_vaultLoot->vaultType());
    } catch (const std::exception& error) {
        BoxLog().Error(std::string("The extra reward could not be paid: ") + error.what(), sceneObject());
        return;
    }
    if (_rewardBox) {
        _rewardBox->sceneObject()->SetActive(true);
        _rewardBox->SetLoot(**_paid);
    }
}

void AdRewardBox::OnDestroy() {
    // A box destroyed before its apex pays nothing.
    if (_effect) _effect->Kill();
    _effect.reset();
}

void AdRewardBox::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _rewardBox = map.Map(_rewardBox);
    _rewardBoxShine = map.Map(_rewardBoxShine);
    _contentImage = map.Map(_contentImage);
}

void AdRewardBox::Reflect(Engine::TypeBuilder<AdRewardBox>& t) {
    t.Name("AdRewardBox")
        .Base<Engine::Behaviour>()
        .Field("_rewardBox", &AdRewardBox::_rewardBox)
        .Field("_rewardBoxShine", &AdRewardBox::_rewardBoxShine)
        .Field("_contentImage", &AdRewardBox::_contentImage)
        .Field("_apexDelay", &AdRewardBox::_apexDelay)
        .Field("_effectDuration", &AdRewardBox::_effectDuration);
}

} // namespace Vellgate::UI::Presentation
