// Lists every problem in a content folder and fails when there is one, so CI
// rejects unknown fields, wrong types and dangling references before a
// player meets them.
//
// The game's types and components are registered first, as the game does at
// start-up, so every asset, template and scene reads exactly as it will in
// play; templates need a live scene manager, hence the runtime.

#include "app/root/GameTypes.h"
#include "app/root/ViewClasses.h"
#include "crew/CharacterParameterStore.h"
#include "crew/TalentData.h"
#include "economy/PurchaseData.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/assets/ContentCheck.h"
#include "engine/loop/HeadlessClock.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/render/ImageTexture.h"
#include "engine/runtime/Runtime.h"
#include "hideout/missions/MissionContentCheck.h"
#include "hideout/vaults/VaultContentCheck.h"
#include "level/art/ReleaseDataCheck.h"
#include "level/art/TrainMeshesCheck.h"
#include "level/chunks/ChunkPassabilityCheck.h"
#include "level/chunks/LevelChunkTemplateCheck.h"
#include "level/generation/LevelChunkCatalogueCheck.h"
#include "level/generation/NormalRunLevelGenerationDataCheck.h"
#include "liveops/services/events/BonusEventDataCheck.h"
#include "liveops/services/events/ChallengeEventDataCheck.h"
#include "liveops/services/progression/ProgressionRewardsCheck.h"
#include "liveops/services/progression/SeasonPassParametersCheck.h"
#include "localization/LocalizationChecks.h"
#include "localization/TextKeyUses.h"
#include "onboarding/OnboardingKeyCheck.h"
#include "onboarding/celebrations/CelebrationContentCheck.h"
#include "ui/presentation/assignees/CrewModelTemplateCheck.h"
#include "ui/run/DevelopmentEntryPointsCheck.h"

#include <cstdio>
#include <exception>
#include <filesystem>
#include <memory>
#include <string_view>

// The exit code is what CI acts on: 0 when the list of problems stays empty, 1 when the path is
// not a folder, a check finds a problem or an exception is caught, and 2 when only the usage text
// is printed. Usage, problems and errors go to stderr, while notes and the closing "is fine" line
// go to stdout.
int main(int argc, char** argv) {
    // Asking for help shares the path of a wrong argument count, so it also ends with 2 and checks
    // nothing. Another single argument, even one that starts with a dash, is taken as the folder.
    if (argc > 2 || (argc == 2 && (std::string_view(argv[1]) == "-h" || std::string_view(argv[1]) == "--help"))) {
        std::fprintf(stderr, "usage: vellgate-content-check [content-dir]\n");
        return 2;
    }
    const std::filesystem::path root = argc == 2 ? argv[1] : Engine::AssetDatabase::DefaultRoot;
    // is_directory is false for a path that does not exist as well as for a plain file, so both
    // stop here, before a runtime is built.
    if (!std::filesystem::is_directory(root)) {
        std::fprintf(stderr, "vellgate-content-check: %s is not a folder\n", root.string().c_str());
        return 1;
    }
    try {
        // Declared before the database, so it is destroyed after it and stays alive through all
        // the checks below.
        Engine::Runtime runtime(std::make_unique<Engine::HeadlessClock>());
        Engine::AssetDatabase database(root);
        // Has to run before the first check. It fills two registries: the shared default type
        // registry and the component registry reached through this database, so a second database
        // would need its own call.
        Vellgate::App::Root::RegisterGameTypes(Engine::TypeRegistry::Default(), database.components());
        // Gathers the findings of all the checks. A finding does not stop the later checks, and
        // nothing is printed until the last one has run, so one run shows everything, in the order
        // the checks are called.
        auto problems = Engine::ContentCheck::Run(database);
        // English must hold every text built code looks up.
        for (auto& problem :
             Vellgate::Localization::LocalizationChecks::Run(database, Vellgate::Localization::LookedUpTextKeys())) {
            problems.push_back(std::move(problem));
        }
        // The blocks from here on have one shape: run a check over the same database and move its
        // findings to the end of the list. A new check belongs above the printing loop; between
        // that loop and the final test it would raise the count and fail the run without its
        // messages being shown.
        for (auto& problem : Vellgate::Level::LevelChunkTemplateCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Level::Generation::NormalRunLevelGenerationDataCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Level::Generation::LevelChunkCatalogueCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Level::ChunkPassabilityCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Engine::ImageTexture::CheckPictures(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Level::Art::TrainMeshesCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Level::Art::ReleaseDataCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::LiveOps::Events::ChallengeEventDataCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::LiveOps::Events::BonusEventDataCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::LiveOps::Progression::SeasonPassParametersCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::LiveOps::Progression::ProgressionRewardsCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        // Here the check is a static function of the data type itself, not of a separate check
        // class, as with TalentData and PurchaseData below. Its findings count the same.
        for (auto& problem : Vellgate::Crew::CharacterParameterStore::Check(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::App::Root::CheckViewClasses(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Crew::TalentData::Check(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Hideout::Missions::MissionContentCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Hideout::Vaults::VaultContentCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Economy::PurchaseData::Check(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::Onboarding::OnboardingKeyCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::UI::Presentation::CrewModelTemplateCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (auto& problem : Vellgate::UI::Run::DevelopmentEntryPointsCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        // This is the failing half of the celebration check. DesignerGaps of the same class yields
        // only notes further down, so moving a finding from one to the other changes the exit
        // code.
        for (auto& problem : Vellgate::Onboarding::CelebrationContentCheck::Run(database)) {
            problems.push_back(std::move(problem));
        }
        for (const auto& problem : problems) {
            std::fprintf(stderr, "%s\n", problem.message.c_str());
        }
        // Gaps the game gets round at run time: reported, not failed.
        for (const auto& gap : Vellgate::Onboarding::CelebrationContentCheck::DesignerGaps(database)) {
            // Gaps are not added to the problems, so a folder with gaps alone still exits with 0.
            // They are printed before the verdict, whether or not there are problems.
            std::printf("note: %s\n", gap.message.c_str());
        }
        // The count is of list entries: two findings from one check and one from another give "3
        // problem(s)", and something reported by two checks counts twice.
        if (!problems.empty()) {
            std::fprintf(stderr, "vellgate-content-check: %zu problem(s) in %s\n", problems.size(),
                         root.string().c_str());
            return 1;
        }
        std::printf("vellgate-content-check: %s is fine\n", root.string().c_str());
        return 0;
    } catch (const std::exception& error) {
        // An exception ends the run with its own message. If a check throws, the problems gathered
        // before it are not listed, because printing starts only after the last check.
        std::fprintf(stderr, "vellgate-content-check: %s\n", error.what());
        return 1;
    }
}
