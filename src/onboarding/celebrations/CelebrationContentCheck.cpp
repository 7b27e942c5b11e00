#include "onboarding/celebrations/CelebrationContentCheck.h"

#include "economy/OpenPiggyBankLootParameters.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"

#include <algorithm>
#include <memory>
#include <string>

namespace Vellgate::Onboarding {

std::vector<Engine::ContentProblem> CelebrationContentCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "OpenPiggyBankLootParameters")) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<Economy::OpenPiggyBankLootParameters> kind;
        try {
            kind = database.Load<Economy::OpenPiggyBankLootParameters>(path);
        } catch (const std::exception&) {
            continue; // the general check names a file that does not load
        }
        auto problem = [&](const std::string& what) { problems.push_back({file, file + ": " + what}); };
        const Engine::SceneObject* model = kind ? kind->uiTemplate() : nullptr;
        const auto* animation = model ? model->GetComponentInChildren<PiggyBankCelebrationAnimation>(true) : nullptr;
        if (!animation) {
            problem("the celebration model has no PiggyBankCelebrationAnimation");
            continue;
        }
        const Engine::Animator* animator = animation->_piggyBankAnimator;
        std::shared_ptr<const Engine::AnimatorController> controller =
            animator ? animator->runtimeAnimatorController() : nullptr;
        if (!controller && animator && animator->_controllerAsset)
            controller = animator->_controllerAsset->controller();
        const auto* clip = controller ? controller->FindClip(animation->_openingClipName) : nullptr;
        if (!clip) {
            problem("the piggy bank's animator has no opening clip '" + animation->_openingClipName + "'");
            continue;
        }
        for (const char* name :
             {PiggyBankCelebrationAnimationEvents::OpenedEvent, PiggyBankCelebrationAnimationEvents::OpeningEndedEvent})
            if (std::none_of(clip->events.begin(), clip->events.end(),
                             [name](const auto& event) { return event.functionName == name; }))
                problem("the opening clip '" + clip->name + "' raises no " + name);
    }
    return problems;
}

} // namespace Vellgate::Onboarding
