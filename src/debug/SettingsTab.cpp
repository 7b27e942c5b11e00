/*
 * Forwards a tab page's load and activation events to a settings list and a title label, and
 * rebinds both pointers when the page is cloned.
 */
#include "debug/SettingsTab.h"

#include "debug/SettingsContent.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/text/Label.h"
#include "localization/StringID.h"
#include "ui/core/LocalizedText.h"

namespace Vellgate::Debug {

void SettingsTab::OnLoaded() {
    UI::Core::TabPage::OnLoaded();
    // Strings and UI system are dereferenced here, so the list is loaded only when the page has
    // both.
    if (_settings && strings() && uiSystem()) _settings->Loaded(*strings(), *uiSystem());
    if (_title && strings())
        _title->setText(UI::Core::LocalizedText::Of(*strings(), Localization::StringID::SettingsTitle));
}

void SettingsTab::OnActiveChanged(bool active) {
    if (!_settings) return;
    // The argument is the compact-view flag: false here, where SettingsPopup passes true.
    if (active) _settings->Showing(false);
    else _settings->Hid();
}

std::unique_ptr<Engine::Component> SettingsTab::Clone() const {
    return std::unique_ptr<Engine::Component>(new SettingsTab(*this));
}

// Needed after Clone, whose copy still points at the template's list and label.
void SettingsTab::OnCloned(const Engine::CloneMap& map) {
    UI::Core::TabPage::OnCloned(map);
    _settings = map.Map(_settings);
    _title = map.Map(_title);
}

void SettingsTab::Reflect(Engine::TypeBuilder<SettingsTab>& t) {
    t.Name("SettingsTab")
        .Base<UI::Core::TabPage>()
        .Field("_settings", &SettingsTab::_settings)
        .Field("_title", &SettingsTab::_title);
}

} // namespace Vellgate::Debug
