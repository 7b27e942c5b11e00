#pragma once
// The player profile's settings page: the settings list in its full view
// (every entry and the footer) while the page is active. Loading hands the
// list the page's strings and UI system and sets the title
// "SettingsTitle"; activating shows the list, deactivating (a page switch,
// a popup opened on top, the profile hidden) hides it, so the settings
// analytics report once per stretch in which the page was shown.

#include "ui/core/TabPage.h"

#include <memory>

namespace Engine {
class CloneMap;
class Label;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Debug {

class SettingsContent;

class SettingsTab : public UI::Core::TabPage {
public:
    SettingsContent* _settings = nullptr;
    Engine::Label* _title = nullptr;

    void OnLoaded() override;
    void OnActiveChanged(bool active) override;

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SettingsTab>& t);
};

} // namespace Vellgate::Debug
