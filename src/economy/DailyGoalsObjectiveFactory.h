#pragma once
// The data asset of one daily goal: its required count, description keys,
// icon, group and the onboarding step it waits for. Each goal kind derives
// a factory that makes its goal over a saved progress record. The goal's
// id is the asset's name.

#include "localization/StringIDKey.h"

#include <memory>
#include <string>
#include <string_view>

namespace Engine {
class AssetDatabase;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Onboarding {
class OnboardingSaveKey;
}

namespace Vellgate::Economy {

class DailyGoalsObjective;
class DailyGoalsObjectiveGroup;
struct DailyGoalsProgress;

class DailyGoalsObjectiveFactory {
public:
    virtual ~DailyGoalsObjectiveFactory() = default;

    Onboarding::OnboardingSaveKey* _requiredOnboarding = nullptr;
    Localization::StringIDKey _displayDescriptionKeySingular;
    Localization::StringIDKey _displayDescriptionKeyPlural;
    Engine::SceneObject* _iconTemplate = nullptr;
    int _requiredProgress = 1;
    DailyGoalsObjectiveGroup* _group = nullptr;

    // The goal's text in analytics.
    virtual std::string missionAnalyticsId() const = 0;
    // False makes the goal Locked.
    virtual bool isAvailable() const;
    std::shared_ptr<DailyGoalsObjective> Create(DailyGoalsProgress& progress) { return CreateObjective(progress); }

    const std::string& id() const { return _id; }
    void setName(std::string value) { _id = std::move(value); }
    int requiredProgress() const { return _requiredProgress; }
    DailyGoalsObjectiveGroup* group() const { return _group; }
    Engine::SceneObject* iconTemplate() const { return _iconTemplate; }
    const std::string& displayDescriptionKeySingular() const { return _displayDescriptionKeySingular.key(); }
    const std::string& displayDescriptionKeyPlural() const { return _displayDescriptionKeyPlural.key(); }
    // For the asset editor: the singular key matters only for a count of 1, the plural one only above.
    bool singularKeyValid() const { return _requiredProgress > 1 || !_displayDescriptionKeySingular.key().empty(); }
    bool pluralKeyValid() const { return _requiredProgress == 1 || !_displayDescriptionKeyPlural.key().empty(); }

    // Names every factory stored directly in folder after its file (the goal's id).
    static void LoadAll(Engine::AssetDatabase& database, std::string_view folder);

    static void Reflect(Engine::TypeBuilder<DailyGoalsObjectiveFactory>& t);

protected:
    virtual std::shared_ptr<DailyGoalsObjective> CreateObjective(DailyGoalsProgress& progress) = 0;
    // format with its one "{0}" replaced by the required count.
    std::string AnalyticsId(std::string_view format) const;

private:
    std::string _id;
};

} // namespace Vellgate::Economy
