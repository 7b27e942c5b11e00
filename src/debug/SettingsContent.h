#pragma once
// The list of settings, shown in two places: compact in the settings popup
// (only the four switches: sound effects, music, high-quality graphics,
// high frame rate; no footer; the entries' layout's bottom padding
// _compactViewBottomPadding) and full in the player profile's settings
// tab (also support, privacy and, for a player who was an adult the first
// time the list was shown, the consent popup; the footer; padding 0).
// The support entry is built again at every refresh: while the registry's
// support popup is enabled (the downloaded settings allow codes) it has no
// subtitle and no link icon and opens that popup, else it opens the
// support page.
// Each place holds its own instance.
//
// Loaded (once, by the owner) builds the footer ("SettingsFooterTitle"
// with {0} the product name and {1} the version, then " (flavour)" for a
// non-empty build flavour; "SettingsFooterCopyright") and the six first
// entries from the _settingsEntry template under _entriesLayout. Showing
// adds the consent entry at the first showing for an adult, refreshes the
// entries, hides the separator of the last active one, shows the footer in
// the full view only, aligns the layouts at the end of the frame, counts
// footer taps from 0 and keeps the settings as they are now. Hid hands the
// settings at showing and now to ISettingsAnalytics::LogSettings (only
// for a list shown since it was last hidden). Three footer-title taps
// within one showing (FooterTitleClicked) open the diagnostics popup
// (the popup registry's secretPopup) and count from 0 again.
//
// The application's side (switches, pages, footer facts) comes from
// ISettingsServices, the age from IAgeGate, both through the view
// services, found on first use.

#include "analytics/SettingsSnapshot.h"
#include "engine/base/Subscription.h"
#include "engine/scene/Behaviour.h"

#include <memory>
#include <vector>

namespace Engine {
class Button;
class CloneMap;
class Label;
class RectTransform;
class SceneObject;
class Transform;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Localization {
class IStrings;
}

namespace Vellgate::UI::Core {
class IUISystem;
class VerticalLayout;
} // namespace Vellgate::UI::Core

namespace Vellgate::Debug {

class ISettingsServices;
class SettingsEntry;

class SettingsContent : public Engine::Behaviour {
public:
    static constexpr int ClicksToShowSecretPopup = 3;

    SettingsContent() = default;
    // A copy (an instantiated template) takes the designer data only.
    SettingsContent(const SettingsContent& other);

    Engine::SceneObject* _footerContainer = nullptr;
    Engine::Label* _footerTitle = nullptr;
    Engine::Button* _footerTitleButton = nullptr;
    Engine::Label* _footerCopyright = nullptr;
    SettingsEntry* _settingsEntry = nullptr;
    UI::Core::VerticalLayout* _entriesLayout = nullptr;
    Engine::Transform* _debugButtonAnchor = nullptr;
    Engine::RectTransform* _debugButtonTemplate = nullptr;
    int _compactViewBottomPadding = 20;

    void Loaded(Localization::IStrings& strings, UI::Core::IUISystem& uiSystem);
    void Showing(bool compactView);
    void Hid();
    void FooterTitleClicked();
    void AddDebugButton();

    const std::vector<SettingsEntry*>& settingsEntries() const { return _settingsEntries; }
    int footerClicks() const { return _footerClicks; }
    bool isShown() const { return _isShown; }

    std::unique_ptr<Engine::Component> Clone() const override;
    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<SettingsContent>& t);

private:
    ISettingsServices& services();
    std::string Text(const char* key) const;
    SettingsEntry* AddEntry();
    void BuildFooter();
    void Refresh(bool compactView);
    void AlignAtEndOfFrame();
    Analytics::SettingsSnapshot Snapshot();

    std::vector<SettingsEntry*> _settingsEntries;
    std::shared_ptr<ISettingsServices> _services;
    Localization::IStrings* _strings = nullptr;
    UI::Core::IUISystem* _uiSystem = nullptr;
    int _footerClicks = 0;
    bool _shownFirstTime = false;
    bool _isShown = false;
    Analytics::SettingsSnapshot _cachedSettingsSnapshot;
    Analytics::SettingsSnapshot _newSettingsSnapshot;
    Engine::Subscription _footerClicked;
};

} // namespace Vellgate::Debug
