/*
 * Scans the JSON templates under the database's UI folder for developer read-outs and for a pause
 * popup with a debug button template. Run finds and parses the files and passes each template's
 * root to Walk, which descends through the children and appends a problem for each hit to one
 * shared list. An empty list means nothing was found, which is also the result when the folder
 * does not exist.
 */
#include "ui/run/DevelopmentEntryPointsCheck.h"

#include "engine/assets/AssetDatabase.h"
#include "engine/json/JsonParser.h"
#include "engine/json/Value.h"
#include "engine/json/ValueDictionary.h"

#include <array>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>

namespace Vellgate::UI::Run {

namespace {

// Compared with the component's type string, so these must match the names the read-outs register
// in their Reflect methods; a type renamed only there would no longer be found.
constexpr std::array<std::string_view, 4> ReadoutTypes = {"PlayerSpeedInGameElement", "DistanceInGameElement",
                                                          "DurationInGameElement", "CharacterPositionIngameElement"};

// Gives null for a non-dictionary, a missing key or a value that is not a string. The pointer
// refers into the dictionary and is valid only while that value lives.
const std::string* StringAt(const Engine::Json::Value& dictionary, std::string_view key) {
    const Engine::Json::Value* found = dictionary.isDictionary() ? dictionary.Find(key) : nullptr;
    return found && found->isString() ? &found->asString() : nullptr;
}

// Walks a template's objects, naming each by its path of object names.
void Walk(const Engine::Json::Value& object, const std::string& path, const std::string& file,
          std::vector<Engine::ContentProblem>& problems) {
    if (!object.isDictionary()) return;
    const std::string* name = StringAt(object, "name");
    // An empty path marks the root. A root "Hud" with a child "Top" gives "Hud/Top", and an
    // unnamed child gives "Hud/?".
    const std::string here = path.empty() ? (name ? *name : std::string("?")) : path + "/" + (name ? *name : "?");
    if (const Engine::Json::Value* components = object.Find("components"); components && components->isList()) {
        for (const Engine::Json::Value& component : components->asList()) {
            const std::string* type = StringAt(component, "type");
            if (!type) continue;
            for (std::string_view readout : ReadoutTypes)
                if (*type == readout)
                    problems.push_back({file, file + ": " + here + " places the development read-out " + *type +
                                                  ", which only the dev and qa builds show; remove it."});
            if (*type != "PausePopup") continue;
            const Engine::Json::Value* fields = component.Find("fields");
            const Engine::Json::Value* debug =
                fields && fields->isDictionary() ? fields->Find("_debugButtonTemplate") : nullptr;
            // An explicit null counts as no template, the same as a missing field.
            if (debug && !debug->isNull())
                problems.push_back({file, file + ": " + here +
                                              " gives the pause popup a debug button template; the debug button "
                                              "exists only in the dev and qa builds, remove it."});
        }
    }
    if (const Engine::Json::Value* children = object.Find("children"); children && children->isList())
        for (const Engine::Json::Value& child : children->asList())
            Walk(child, here, file, problems);
}

} // namespace

std::vector<Engine::ContentProblem> DevelopmentEntryPointsCheck::Run(const Engine::AssetDatabase& database) {
    std::vector<Engine::ContentProblem> problems;
    const std::filesystem::path folder = database.root() / "UI";
    std::error_code error;
    // The error_code form reports a missing folder as false instead of throwing.
    if (!std::filesystem::is_directory(folder, error)) return problems;
    for (const auto& entry : std::filesystem::recursive_directory_iterator(folder, error)) {
        if (!entry.is_regular_file() || entry.path().extension() != ".json") continue;
        std::ifstream in(entry.path(), std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        const std::string file = entry.path().generic_string();
        // The try sits inside the loop, so one unreadable document does not stop the files after
        // it from being checked.
        try {
            const Engine::Json::Value document = Engine::Json::JsonParser::Parse(text.str());
            const std::string* type = StringAt(document, "type");
            // StringAt returns null for a document that is not a dictionary, so the Find below
            // runs only on dictionaries.
            if (!type || *type != "Template") continue;
            if (const Engine::Json::Value* root = document.Find("root")) Walk(*root, "", file, problems);
        } catch (const std::exception&) {
            // A file that does not parse is the asset check's to report.
        }
    }
    return problems;
}

} // namespace Vellgate::UI::Run
