/*
 * Loads each skin asset the database lists and collects a problem for every one whose model
 * template lacks a CharacterUIAnimation or whose load throws, so one bad asset does not end the
 * scan.
 */
#include "ui/presentation/assignees/CrewModelTemplateCheck.h"

#include "crew/CharacterSkinParameters.h"
#include "engine/assets/AssetDatabase.h"
#include "engine/scene/SceneObject.h"
#include "rendering/CharacterUIAnimation.h"

#include <exception>
#include <string>

namespace Vellgate::UI::Presentation {

std::vector<Engine::ContentProblem> CrewModelTemplateCheck::Run(Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    for (const std::string& path : Engine::ContentCheck::AssetPathsOfType(database, "CharacterSkinParameters")) {
        const std::string file = database.FileFor(path).generic_string();
        try {
            const auto skin = database.Load<Crew::CharacterSkinParameters>(path);
            // A skin that loads as null or has no template set adds no problem; only a template
            // that is present is tested.
            const Engine::SceneObject* model = skin ? skin->uiCharacterTemplate : nullptr;
            if (model && !model->GetComponent<::Vellgate::Rendering::CharacterUIAnimation>())
                problems.push_back({file, file + ": uiCharacterTemplate " + model->name() +
                                              " is not a character model (it has no CharacterUIAnimation)"});
        } catch (const std::exception& failure) {
            // The exception's own text becomes the problem, and the loop goes on with the next
            // path.
            problems.push_back({file, failure.what()});
        }
    }
    return problems;
}

} // namespace Vellgate::UI::Presentation
