#pragma once
// One row of the assignee stats panel: a description, a value with an
// optional cap after a separator, an optional next value behind an arrow,
// a coloured background and an optional header (icon and label). Showing
// a hidden row shows its content at once; a value that went up is punched.

#include "engine/base/Color.h"
#include "engine/scene/Behaviour.h"

#include <string>

namespace Engine {
class CloneMap;
class Image;
class Label;
class SceneObject;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {
class BaseLayout;
}

namespace Vellgate::UI::Presentation {

class AssigneeStat : public Engine::Behaviour {
public:
    // Designer data.
    Engine::SceneObject* _root = nullptr;
    bool _hasStatCap = false;
    Core::BaseLayout* _layout = nullptr;
    Engine::Label* _description = nullptr;
    Engine::Label* _stat = nullptr;
    Engine::Label* _separator = nullptr;
    Engine::Label* _statCap = nullptr;
    Engine::Label* _upgradeToStat = nullptr;
    Engine::SceneObject* _upgradeToStatArrow = nullptr;
    Engine::Image* _statBackgroundImage = nullptr;
    Engine::Image* _headerIcon = nullptr;
    Engine::Label* _headerLable = nullptr;
    Core::BaseLayout* _headerLayout = nullptr;

    // Nothing when the row's object is in that state already.
    void SetActive(bool active);
    void SetStat(const std::string& value);
    void SetStatCap(const std::string& value);
    void SetStatDescription(const std::string& value);
    void SetStatColor(Engine::Color color);
    // The cap only when given and the row has one.
    void SetStatValues(Engine::Color color, const std::string& description, const std::string& statValue,
                       const std::string* statCapValue = nullptr);
    void SetUpgradeStatVisible(bool visible);
    void SetUpgradeStat(const std::string& value);
    void AnimateStatIncrease();
    void AnimateStatCapIncrease();
    void SetHeaderIcon(const std::string& sprite);
    void SetHeaderLable(const std::string& text);

    bool upgradeStatVisible() const;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<AssigneeStat>& t);

protected:
    void OnEnable() override;

private:
    void Realign();
};

} // namespace Vellgate::UI::Presentation
