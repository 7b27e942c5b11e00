/*
 * Plays the celebration of one blueprint reward on top of the general flow, adding a subline and a
 * rotation tween on the reward's model. Presents is the single test of the reward kind, and both
 * ShouldShow and Init ask it. The robot variant overrides only that test and the error text. Init
 * starts the tween and DoEnd kills it, so the two calls belong together.
 */
#include "onboarding/celebrations/BlueprintCelebrationFlow.h"

#include "economy/CurrencyLootParameters.h"
#include "economy/Loot.h"
#include "economy/RobotBlueprintLootParameters.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "onboarding/celebrations/CelebratedCharacter.h"

namespace Vellgate::Onboarding {

namespace {
const Economy::LootParameters* KindOf(const PresentationObject* payload) {
    return payload && payload->reward ? payload->reward->parameters() : nullptr;
}
} // namespace

BlueprintCelebrationFlow::BlueprintCelebrationFlow() = default;

// _modelTweens is left out, so a copy starts without running tweens of its own.
BlueprintCelebrationFlow::BlueprintCelebrationFlow(const BlueprintCelebrationFlow& other)
    : GeneralCelebrationFlow(other), _sublineLocalization(other._sublineLocalization),
      _rotationTween(other._rotationTween) {}

BlueprintCelebrationFlow::~BlueprintCelebrationFlow() = default;

// A null kind casts to null, so a payload without a reward is not presented.
bool BlueprintCelebrationFlow::Presents(const Economy::LootParameters* kind) const {
    return dynamic_cast<const Economy::CurrencyLootParameters*>(kind) != nullptr;
}

bool BlueprintCelebrationFlow::ShouldShow(const PresentationObject& payload) { return Presents(KindOf(&payload)); }

void BlueprintCelebrationFlow::Init(std::shared_ptr<PresentationObject> payload) {
    // The base goes first and takes the payload; the local pointer is then moved from, which is
    // why the kind is read through _payload below.
    GeneralCelebrationFlow::Init(std::move(payload));
    _sublineLocalization.SetLabel(Strings());
    const Economy::LootParameters* kind = KindOf(_payload.get());
    if (!Presents(kind)) {
        CelebratedCharacter::LogError(std::string(WrongKindError()) + (kind ? kind->ToString() : std::string()), this);
        return;
    }
    _modelTweens.Start(RewardModelTweens::ShownModel(_celebrationContentModule), nullptr, &_rotationTween);
}

void BlueprintCelebrationFlow::DoEnd() {
    GeneralCelebrationFlow::DoEnd();
    _modelTweens.Kill();
}

void BlueprintCelebrationFlow::OnCloned(const Engine::CloneMap& map) {
    GeneralCelebrationFlow::OnCloned(map);
    _sublineLocalization.OnCloned(map);
}

void BlueprintCelebrationFlow::Reflect(Engine::TypeBuilder<BlueprintCelebrationFlow>& t) {
    t.Name("BlueprintCelebrationFlow")
        .Base<GeneralCelebrationFlow>()
        .Field("_sublineLocalization", &BlueprintCelebrationFlow::_sublineLocalization)
        .Field("_rotationTween", &BlueprintCelebrationFlow::_rotationTween);
}

bool RobotBlueprintCelebrationFlow::Presents(const Economy::LootParameters* kind) const {
    return dynamic_cast<const Economy::RobotBlueprintLootParameters*>(kind) != nullptr;
}

void RobotBlueprintCelebrationFlow::Reflect(Engine::TypeBuilder<RobotBlueprintCelebrationFlow>& t) {
    t.Name("RobotBlueprintCelebrationFlow").Base<BlueprintCelebrationFlow>();
}

} // namespace Vellgate::Onboarding
