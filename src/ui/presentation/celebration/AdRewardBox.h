#pragma once
// The extra box of a vault's overview that a watched video fills. Init
// hides its inner reward box and remembers the vault service and the
// vault's kind; OnRewarded plays its unlock effect (_effectDuration s):
// at the apex (_apexDelay s) it has the vault service roll one loot from a
// fresh vault of the same type, pay it and write the save, shows it in the
// inner box, and calls onRevealed when the effect ends.
//
// Paid at most once per Init: a second OnRewarded does nothing. A payout
// that fails is logged (tag "AdRewardBox"), the box stays empty and
// onRevealed still runs.

#include "engine/scene/Behaviour.h"

#include <functional>
#include <memory>
#include <optional>

namespace Engine {
class CloneMap;
class SceneObject;
class Transform;
class Tween;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Economy {
class Loot;
class VaultLootParameters;
} // namespace Vellgate::Economy

namespace Vellgate::Hideout::Vaults {
class VaultService;
}

namespace Vellgate::UI::Presentation {

class RewardBox;

class AdRewardBox : public Engine::Behaviour {
public:
    AdRewardBox();
    AdRewardBox(const AdRewardBox& other);
    ~AdRewardBox() override;

    // Designer data.
    RewardBox* _rewardBox = nullptr;
    Engine::SceneObject* _rewardBoxShine = nullptr;
    Engine::Transform* _contentImage = nullptr;
    float _apexDelay = 0.35f;
    float _effectDuration = 0.7f;

    void Init(std::weak_ptr<Hideout::Vaults::VaultService> vaultService, const Economy::VaultLootParameters* vaultLoot);
    void OnRewarded(std::function<void()> onRevealed);

    Engine::SceneObject* rewardBoxShine() const { return _rewardBoxShine; }
    Engine::Transform* contentImage() const { return _contentImage; }
    bool rewarded() const { return _rewarded; }
    // The loot the video paid, once the apex has passed.
    const std::optional<Economy::Loot>& paidLoot() const;

    void OnDestroy() override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AdRewardBox>& t);

private:
    void Apex();

    std::weak_ptr<Hideout::Vaults::VaultService> _vaultService;
    const Economy::VaultLootParameters* _vaultLoot = nullptr;
    bool _rewarded = false;
    std::unique_ptr<std::optional<Economy::Loot>> _paid;
    std::shared_ptr<Engine::Tween> _effect;
};

} // namespace Vellgate::UI::Presentation
