/*
 * Scans the asset database for celebration data that loads but would not play in full, and returns
 * each finding as a file with a message. Run picks piggy-bank and mission kinds by type name and
 * checks the parts their celebrations rely on. DesignerGaps walks the loot folder and then the
 * flow folder, comparing reward kinds with their flows and flow characters with the crew. Both
 * skip an asset whose load throws a standard exception, so one broken file does not hide findings
 * in the others.
 */
#include "onboarding/celebrations/CelebrationContentCheck.h"

#include "core/util/AssetFolder.h"
#include "crew/CharacterParameterStore.h"
#include "crew/CharacterParameters.h"
#include "economy/LootParameters.h"
#include "economy/MissionAssignmentLootParameters.h"
#include "economy/OpenPiggyBankLootParameters.h"
#include "engine/animation/Animator.h"
#include "engine/animation/AnimatorControllerAsset.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "onboarding/ICelebrateable.h"
#include "onboarding/celebrations/BlueprintCelebrationFlow.h"
#include "onboarding/celebrations/CurrencyCelebrationFlow.h"
#include "onboarding/celebrations/FirstRunCelebrationFlow.h"
#include "onboarding/celebrations/MissionCelebrationFlow.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimation.h"
#include "onboarding/celebrations/PiggyBankCelebrationAnimationEvents.h"
#include "onboarding/celebrations/ResearchTokenCelebrationFlow.h"
#include "onboarding/celebrations/TokenCelebrationFlow.h"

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
        // Captures file by reference and puts it in front of the text, so it serves only the
        // current pass of the loop.
        auto problem = [&](const std::string& what) { problems.push_back({file, file + ": " + what}); };
        const Engine::SceneObject* model = kind ? kind->uiTemplate() : nullptr;
        const auto* animation = model ? model->GetComponentInChildren<PiggyBankCelebrationAnimation>(true) : nullptr;
        if (!animation) {
            problem("the celebration model has no PiggyBankCelebrationAnimation");
            continue;
        }
        const Engine::Animator* animator = animation->_piggyBankAnimator;
        // The runtime controller is preferred, and the animator's controller asset is asked only
        // when there is none. A missing animator leaves the controller null, which the clip lookup
        // below carries on as a null clip.
        std::shared_ptr<const Engine::AnimatorController> controller =
            animator ? animator->runtimeAnimatorController() : nullptr;
        if (!controller && animator && animator->_controllerAsset)
            controller = animator->_controllerAsset->controller();
        const auto* clip = controller ? controller->FindClip(animation->_openingClipName) : nullptr;
        // A missing animator, a missing controller and a missing clip all end here with the same
        // message, so the cause may lie further up than the clip name.
        if (!clip) {
            problem("the piggy bank's animator has no opening clip '" + animation->_openingClipName + "'");
            continue;
        }
        // Each event is looked for on its own by function name, so a clip that raises neither
        // gives two problems, and a clip with no events counts as raising neither.
        for (const char* name :
             {PiggyBankCelebrationAnimationEvents::OpenedEvent, PiggyBankCelebrationAnimationEvents::OpeningEndedEvent})
            if (std::none_of(clip->events.begin(), clip->events.end(),
                             [name](const auto& event) { return event.functionName == name; }))
                problem("the opening clip '" + clip->name + "' raises no " + name);
    }
    for (const std::string& path :
         Engine::ContentCheck::AssetPathsOfType(database, "MissionAssignmentLootParameters")) {
        const std::string file = database.FileFor(path).generic_string();
        std::shared_ptr<Economy::MissionAssignmentLootParameters> kind;
        try {
            kind = database.Load<Economy::MissionAssignmentLootParameters>(path);
        } catch (const std::exception&) {
            continue;
        }
        // The cast also filters: a mission kind with no flow, or with a flow of another class, is
        // passed over without a problem.
        const auto* flow = kind ? dynamic_cast<const MissionCelebrationFlow*>(kind->flow()) : nullptr;
        if (!flow) continue;
        // The order matters, because the loop below chooses the required size by index: large and
        // small first, then the medium pair.
        const std::pair<const char*, std::size_t> arrays[] = {
            {"_largeAssigneeRenders", flow->_largeAssigneeRenders.size()},
            {"_smallAssigneeRenders", flow->_smallAssigneeRenders.size()},
            {"_mediumAssigneeRenders", flow->_mediumAssigneeRenders.size()},
            {"_mediumSmallAssigneeRenders", flow->_mediumSmallAssigneeRenders.size()}};
        for (std::size_t i = 0; i < 4; ++i) {
            // Indexes 0 and 1 need MaxAssignees slots, 2 and 3 need two. A medium array with one
            // slot is therefore reported as having 1 where a mission needs 2, while longer arrays
            // pass.
            const std::size_t needed = i < 2 ? MissionCelebrationFlow::MaxAssignees : 2;
            if (arrays[i].second < needed)
                problems.push_back({file, file + ": the mission celebration's " + arrays[i].first + " has " +
                                              std::to_string(arrays[i].second) + " slots, a mission needs " +
                                              std::to_string(needed)});
        }
    }
    return problems;
}

namespace {

constexpr const char* LootFolder = "Economy/Loot";
constexpr const char* FlowFolder = "Onboarding/Celebrations";
constexpr const char* CharacterStore = "Crew/CharacterParameterStore";

// Whether the flow starts its tweens on the model the content module shows
// for the reward kind.
bool AnimatesTheKindsModel(const AbstractCelebrationFlowBase* flow) {
    // A token flow with its own model template does not depend on the kind's model, so the answer
    // turns on that field alone and the casts below are not reached.
    if (const auto* token = dynamic_cast<const TokenCelebrationFlow*>(flow))
        return token->_tokenRenderSetup.modelTemplate == nullptr;
    // The casts accept derived classes too, so a robot blueprint flow counts as a blueprint flow.
    return dynamic_cast<const CurrencyCelebrationFlow*>(flow) || dynamic_cast<const BlueprintCelebrationFlow*>(flow) ||
           dynamic_cast<const ResearchTokenCelebrationFlow*>(flow);
}

} // namespace

std::vector<Engine::ContentProblem> CelebrationContentCheck::DesignerGaps(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> gaps;
    for (const std::string& stem : Core::Util::AssetStemsIn(database, LootFolder)) {
        const std::string path = std::string(LootFolder) + "/" + stem;
        std::shared_ptr<Economy::LootParameters> kind;
        try {
            kind = database.Load<Economy::LootParameters>(path);
        } catch (const std::exception&) {
            continue; // not a reward kind, or left to the general check
        }
        // A side cast from the reward kind to the interface; a null or uncelebrated kind gives
        // null and so a null flow.
        const auto* celebrated = dynamic_cast<const ICelebrateable*>(kind.get());
        const AbstractCelebrationFlowBase* flow = celebrated ? celebrated->flow() : nullptr;
        // The flow is tested first, and that also guards kind, since a null kind has no flow. What
        // remains is a kind without a UI model whose flow would animate one.
        if (!flow || kind->uiTemplate() || !AnimatesTheKindsModel(flow)) continue;
        const std::string file = database.FileFor(path).generic_string();
        gaps.push_back({file, file + ": its flow " + flow->sceneObject()->name() +
                                  " animates the reward's model, but the kind shows only its icon; the model's "
                                  "tweens are skipped"});
    }
    // Holds the characters as pointers for the identity test below. If the store does not load,
    // the list stays empty and each first-run or token template found below is listed as a gap.
    std::vector<const Crew::CharacterParameters*> crew;
    try {
        if (auto store = database.Load<Crew::CharacterParameterStore>(CharacterStore))
            crew.assign(store->GetCharacterParameters().begin(), store->GetCharacterParameters().end());
    } catch (const std::exception&) {
        // the general check names the store
    }
    for (const std::string& stem : Core::Util::AssetStemsIn(database, FlowFolder)) {
        const std::string path = std::string(FlowFolder) + "/" + stem;
        Engine::SceneObject* root = nullptr;
        try {
            // The file's type is asked first, so only templates are loaded; for other types root
            // stays null and the file is skipped.
            if (database.TypeOfFile(path) == "Template") root = database.LoadTemplate(path);
        } catch (const std::exception&) {
            continue;
        }
        if (!root) continue;
        const Crew::CharacterParameters* character = nullptr;
        // The first-run component takes precedence if a root carries both; a template with neither
        // has no character to check.
        if (const auto* firstRun = root->GetComponent<FirstRunCelebrationFlow>()) character = firstRun->_character;
        else if (const auto* token = root->GetComponent<TokenCelebrationFlow>()) character = token->_character;
        else continue;
        // Compares addresses, not ids, so a separate object with a crew member's id would still be
        // listed. A null character falls through and is reported as "(none)".
        if (character && std::find(crew.begin(), crew.end(), character) != crew.end()) continue;
        const std::string file = database.FileFor(path).generic_string();
        gaps.push_back({file, file + ": its character " + (character ? character->id() : std::string("(none)")) +
                                  " is not one of the crew's; the flow shows no model"});
    }
    return gaps;
}

} // namespace Vellgate::Onboarding
