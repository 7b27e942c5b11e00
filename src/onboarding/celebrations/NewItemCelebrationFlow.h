#pragma once
// Reveals a newly unlocked item (the vault room's upgrades force it with
// the room's override model): headline = _overrideHeadlineKey's text when
// _overrideHeadline is set, else the reward kind's singular name; flavour
// = _overrideFlavorTextKey's text when _overrideFlavorText is set, else
// the reward's unlocked description; the unlock-type label from its key.
// The model spins (no bobbing) unless it carries a model animator, which
// plays its big celebration. Flow: 0.3 s, headline, flavour and the
// rendered image grow in, then the first counted tap clears the model.
//
// NewItemBlueprintCelebrationFlow shows one copy of the override model
// per _blueprintTransformSetups entry, each at its own placement and
// spinning; its payload path is the new item's.

#include "onboarding/celebrations/RevealCelebrationFlowBase.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/tweens/UIRotationTween.h"
#include "ui/presentation/TemplateTransformSetup.h"

#include <vector>

namespace Vellgate::Onboarding {

class NewItemCelebrationFlow : public RevealCelebrationFlowBase {
public:
    NewItemCelebrationFlow();
    NewItemCelebrationFlow(const NewItemCelebrationFlow& other);
    ~NewItemCelebrationFlow() override;

    // Designer data.
    UI::Core::Tweens::UIRotationTween _rotationTween;
    bool _overridePayloadTemplate = false;
    UI::Presentation::TemplateTransformSetup _overrideTemplateTransformSetup;
    UI::Core::LabelLocalization _unlockTypeText;
    bool _overrideHeadline = false;
    Localization::StringIDKey _overrideHeadlineKey;
    bool _overrideFlavorText = false;
    Localization::StringIDKey _overrideFlavorTextKey;

    void Init(std::shared_ptr<PresentationObject> payload) override;
    Engine::Routine Flow() override;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<NewItemCelebrationFlow>& t);

protected:
    virtual void SetupOverrideLoot();
    virtual void SetupPayloadLoot(const Economy::Loot& reward);
    // Its big celebration, else the spin.
    void Animate(Engine::SceneObject* instance);
};

class NewItemBlueprintCelebrationFlow final : public NewItemCelebrationFlow {
public:
    std::vector<UI::Presentation::TransformSetup> _blueprintTransformSetups;

    // The copies shown, in placement order.
    const std::vector<Engine::SceneObject*>& copies() const { return _copies; }

    static void Reflect(Engine::TypeBuilder<NewItemBlueprintCelebrationFlow>& t);

protected:
    void SetupOverrideLoot() override;

private:
    std::vector<Engine::SceneObject*> _copies;
};

} // namespace Vellgate::Onboarding
