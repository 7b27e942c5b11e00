#pragma once
// The plain tab of a tab collection, a record its collection owns: its
// content is a list of objects switched on while it is active.

#include "ui/core/ITab.h"

#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::UI::Core {

class SimpleTab : public ITab {
public:
    Engine::Button* _inactiveTabButton = nullptr;
    Engine::SceneObject* _activeTab = nullptr;
    std::vector<Engine::SceneObject*> _content;
    bool _isAvailable = true;

    Engine::SceneObject* activeTab() const override { return _activeTab; }
    Engine::Button* selectTabButton() const override { return _inactiveTabButton; }
    bool isAvailable() const override { return _isAvailable; }
    const std::vector<Engine::SceneObject*>& content() const { return _content; }
    void SetTabActive(bool active) override;

    void OnCloned(const Engine::CloneMap& map);
    static void Reflect(Engine::TypeBuilder<SimpleTab>& t);
};

} // namespace Vellgate::UI::Core
