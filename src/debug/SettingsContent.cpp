/*
 * Builds a list of settings rows from one template, fills it with callbacks into the services, and
 * reports what changed between showing and hiding. Loaded must come first: it stores the strings
 * and the UI system that the row texts and popup lookups read later. Showing then refreshes rows,
 * edges, padding and layouts and takes a snapshot, and Hid takes a second one and passes both to
 * the analytics. The rows' callbacks capture this object and ask the services at each call, so no
 * setting's value is cached here apart from the two snapshots.
 */
#include "debug/SettingsContent.h"

#include "analytics/ISettingsAnalytics.h"
#include "core/app/RoutineUtil.h"
#include "debug/ISettingsServices.h"
#include "debug/SettingsEntry.h"
#include "debug/SupportPopup.h"
#include "engine/base/TextFormat.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/routines/Routine.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/scene/Transform.h"
#include "engine/text/Label.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "localization/StringID.h"
#include "online/IAgeGate.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/IUISystem.h"
#include "ui/core/LocalizedText.h"
#include "ui/core/Popup.h"
#include "ui/core/PopupResources.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/ViewServices.h"

namespace Vellgate::Debug {

namespace {

// The handle is taken by value so that it lives in the coroutine's own frame. It is asked again
// after the wait, because the layout may be gone by the end of the frame.
Engine::Routine AlignAtEndOfFrameRoutine(Engine::Handle<UI::Core::BaseLayout> layout) {
    co_yield Engine::Yield::EndOfFrame;
    if (UI::Core::BaseLayout* l = layout.get()) l->Align();
}

// A popup of the registry, shown when it is bound.
void ShowPopup(UI::Core::IUISystem* ui, const char* name) {
    if (!ui) return;
    // A name that is not bound, or that is bound to something other than a Popup, gives null from
    // the cast, and the tap then does nothing.
    if (auto* popup = dynamic_cast<UI::Core::Popup*>(ui->popups().TryGetBound(name))) popup->Show();
}

// The registry's support popup, made on first use; none when it is not bound.
SupportPopup* FindSupportPopup(UI::Core::IUISystem* ui) {
    return ui ? dynamic_cast<SupportPopup*>(ui->popups().TryGetBound("supportPopup")) : nullptr;
}

} // namespace

// Members left out here start from their initializers: no entries, no subscription, not yet shown.
// A clone therefore needs its own Loaded. The copied pointers still refer to the template's
// objects until OnCloned maps them.
SettingsContent::SettingsContent(const SettingsContent& other)
    : Engine::Behaviour(other), _footerContainer(other._footerContainer), _footerTitle(other._footerTitle),
      _footerTitleButton(other._footerTitleButton), _footerCopyright(other._footerCopyright),
      _settingsEntry(other._settingsEntry), _entriesLayout(other._entriesLayout),
      _debugButtonAnchor(other._debugButtonAnchor), _debugButtonTemplate(other._debugButtonTemplate),
      _compactViewBottomPadding(other._compactViewBottomPadding) {}

ISettingsServices& SettingsContent::services() {
    // Looked up on the first call and kept from then on. The services have to be registered by
    // that time, since the result is dereferenced at once.
    if (!_services) _services = UI::Core::ViewServices::Get<ISettingsServices>();
    return *_services;
}

std::string SettingsContent::Text(const char* key) const {
    // Before Loaded has set the strings, the key itself serves as the text.
    return _strings ? UI::Core::LocalizedText::Of(*_strings, key) : std::string(key);
}

void SettingsContent::Loaded(Localization::IStrings& strings, UI::Core::IUISystem& uiSystem) {
    // Only the addresses are kept, so both objects must outlive this list. They are set before
    // anything else because BuildFooter and the entries below already call Text. A second call
    // would append the same entries again.
    _strings = &strings;
    _uiSystem = &uiSystem;
    if (_footerTitleButton) _footerClicked = _footerTitleButton->onClick().Subscribe([this] { FooterTitleClicked(); });
    BuildFooter();

    using Localization::StringID;
    // Title and subtitle are resolved once, here, while the state is passed as a function, so the
    // slider can follow a setting that was changed elsewhere. Among the payloads built in this
    // class, only these set allowInCompactView.
    auto switchEntry = [this](const char* title, const char* subtitle, std::function<bool()> state,
                              std::function<void()> tap) {
        SettingsEntryPayload payload;
        payload.allowInCompactView = true;
        payload.showSlideButton = true;
        payload.title = Text(title);
        payload.subtitle = subtitle ? Text(subtitle) : std::string();
        payload.getSlideButtonState = std::move(state);
        payload.onButtonTapped = std::move(tap);
        if (SettingsEntry* entry = AddEntry()) entry->Init(std::move(payload));
    };
    switchEntry(
        StringID::SettingsSoundEffectTitle, nullptr, [this] { return services().soundEffects(); },
        [this] { services().ToggleSoundEffects(); });
    switchEntry(
        StringID::SettingsMusicTitle, nullptr, [this] { return services().music(); },
        [this] { services().ToggleMusic(); });
    // The service offers a setter here instead of a toggle, so the tap writes the opposite of the
    // value just read. With the setting off, the tap stores true, and the entry, which asks for
    // the state after the tap, moves its slider to 1.
    switchEntry(
        StringID::SettingsHighQualityGraphics, StringID::SettingsHighQualityGraphicsSubtitle,
        [this] { return services().highQualityGraphics(); },
        [this] { services().setHighQualityGraphics(!services().highQualityGraphics()); });
    switchEntry(
        StringID::SettingsFrameRate, StringID::SettingsFrameRateSubtitle, [this] { return services().highFrameRate(); },
        [this] { services().setHighFrameRate(!services().highFrameRate()); });

    // Returns the payload instead of adding an entry, so that the support entry can call it again
    // at each refresh. That entry's function captures this lambda by copy, because it runs long
    // after Loaded has returned.
    auto pageEntry = [this](const char* title, const char* subtitle, bool linkIcon, std::function<void()> tap) {
        SettingsEntryPayload payload;
        payload.showExternalButton = true;
        payload.showButtonLinkIcon = linkIcon;
        payload.title = Text(title);
        payload.subtitle = subtitle ? Text(subtitle) : std::string();
        payload.buttonText = Text(StringID::SettingsExternalOpen);
        payload.onButtonTapped = std::move(tap);
        return payload;
    };
    // Support, built again at every refresh: the support popup while the
    // downloaded settings allow codes, else the support page.
    if (SettingsEntry* support = AddEntry())
        support->Init(std::function<SettingsEntryPayload()>([this, pageEntry] {
            if (SupportPopup* popup = FindSupportPopup(_uiSystem); popup && popup->supportPopupEnabled())
                return pageEntry(StringID::SettingsSupportTitle, nullptr, false, [this] {
                    // The popup is looked up again at the tap instead of capturing the pointer
                    // found while building, so the tap does not depend on that pointer still being
                    // valid.
                    if (SupportPopup* shown = FindSupportPopup(_uiSystem)) shown->Show();
                });
            return pageEntry(StringID::SettingsSupportTitle, StringID::SettingsSupportExternalSubtitle, true,
                             [this] { services().OpenSupportPage(); });
        }));
    if (SettingsEntry* privacy = AddEntry())
        privacy->Init(pageEntry(StringID::SettingsPrivacyTitle, StringID::SettingsSupportExternalSubtitle, true,
                                [this] { services().OpenPrivacyPage(); }));
}

// Returns null when the template, the layout or the active scene manager is missing, so callers
// check before Init. The new entry is blank until its Init has run.
SettingsEntry* SettingsContent::AddEntry() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_settingsEntry || !_entriesLayout || !scenes) return nullptr;
    SettingsEntry* entry = scenes->Instantiate(*_settingsEntry, _entriesLayout->transform());
    entry->sceneObject()->SetActive(true);
    // Refresh treats the last active element of this vector as the bottom row, so entries must be
    // added in display order.
    _settingsEntries.push_back(entry);
    return entry;
}

void SettingsContent::BuildFooter() {
    if (_footerTitle) {
        std::string title = Engine::Format(Text(Localization::StringID::SettingsFooterTitle), services().productName(),
                                           services().version());
        // Appended after formatting, so the flavour is never read as part of the localized
        // pattern.
        if (const std::string flavor = services().buildFlavor(); !flavor.empty()) title += " (" + flavor + ")";
        _footerTitle->setText(title);
    }
    if (_footerCopyright) _footerCopyright->setText(Text(Localization::StringID::SettingsFooterCopyright));
}

void SettingsContent::Showing(bool compactView) {
    // Runs before Refresh so that the consent entry gets its visibility and edge in the same pass.
    // The flag is set whatever the age gate answers: with no gate, or a player who is not an
    // adult, this instance does not ask again.
    if (!_shownFirstTime) {
        _shownFirstTime = true;
        auto ageGate = UI::Core::ViewServices::Get<Online::IAgeGate>();
        if (ageGate && ageGate->isUserAdult()) {
            if (SettingsEntry* consent = AddEntry()) {
                SettingsEntryPayload payload;
                payload.showExternalButton = true;
                payload.showButtonLinkIcon = false;
                payload.title = Text(Localization::StringID::SettingsConsentTitle);
                payload.buttonText = Text(Localization::StringID::SettingsExternalOpen);
                payload.onButtonTapped = [this] { ShowPopup(_uiSystem, "consentPopup"); };
                consent->Init(std::move(payload));
            }
        }
        // The consent entry was created after the footer was already in place, so the footer is
        // moved behind its siblings again.
        if (_footerContainer) _footerContainer->transform()->SetAsLastSibling();
    }
    // Refresh switches entries on and off and changes the padding, so the alignment has to be
    // requested after it.
    Refresh(compactView);
    AlignAtEndOfFrame();
    _footerClicks = 0;
    _cachedSettingsSnapshot = Snapshot();
    _isShown = true;
}

void SettingsContent::Refresh(bool compactView) {
    SettingsEntry* lastActive = nullptr;
    // Each entry decides its own visibility first, and only then is activeSelf read. All edges are
    // switched on again because the last row differs by view: in the full view it may be the
    // privacy entry, in the compact view the frame rate entry, which needs its edge back when the
    // full view returns.
    for (SettingsEntry* entry : _settingsEntries) {
        entry->Refresh(compactView);
        entry->ShowBottomEdge(true);
        if (entry->sceneObject()->activeSelf()) lastActive = entry;
    }
    // Stays null when there are no entries or none is active.
    if (lastActive) lastActive->ShowBottomEdge(false);
    if (_footerContainer) _footerContainer->SetActive(!compactView);
    if (_entriesLayout) {
        UI::Core::LayoutPadding padding = _entriesLayout->padding();
        // Only the bottom is replaced, and the other sides keep the layout's values. With the
        // default field value, compact gives 20 and full gives 0.
        padding.bottom = compactView ? _compactViewBottomPadding : 0;
        _entriesLayout->setPadding(padding);
    }
}

// Nested layouts first: the last found is aligned first.
void SettingsContent::AlignAtEndOfFrame() {
    std::vector<UI::Core::BaseLayout*> layouts;
    sceneObject()->GetComponentsInChildren(layouts);
    for (auto it = layouts.rbegin(); it != layouts.rend(); ++it) {
        // Without a routine runner there is nothing to wait on, so the layout is aligned at once.
        // Otherwise each layout gets its own routine, started in the same reverse order.
        if (!Core::App::RoutineUtil::runner()) {
            (*it)->Align();
            continue;
        }
        Core::App::RoutineUtil::StartRoutine(AlignAtEndOfFrameRoutine(*it));
    }
}

Analytics::SettingsSnapshot SettingsContent::Snapshot() {
    ISettingsServices& s = services();
    // The values are matched to the snapshot's fields by position. All four are switches, so a
    // swapped pair could compile and log the wrong setting.
    return {s.soundEffects(), s.music(), s.highQualityGraphics(), s.highFrameRate()};
}

void SettingsContent::Hid() {
    // A second Hid, or one without a Showing before it, stops here and logs nothing. Equal
    // snapshots are still logged: music switched off and on again within one showing gives two
    // identical ones.
    if (!_isShown) return;
    _isShown = false;
    _newSettingsSnapshot = Snapshot();
    if (auto analytics = UI::Core::ViewServices::Get<Analytics::ISettingsAnalytics>())
        analytics->LogSettings(_cachedSettingsSnapshot, _newSettingsSnapshot);
}

void SettingsContent::FooterTitleClicked() {
    if (++_footerClicks < ClicksToShowSecretPopup) return;
    // Reset before the lookup, so the count starts over even when no popup is bound under that
    // name.
    _footerClicks = 0;
    ShowPopup(_uiSystem, "secretPopup");
}

// Not called from Loaded. Each call adds another button, and without a template, an anchor or an
// active scene manager it does nothing.
void SettingsContent::AddDebugButton() {
    Engine::SceneManager* scenes = Engine::SceneManager::active();
    if (!_debugButtonTemplate || !_debugButtonAnchor || !scenes) return;
    scenes->Instantiate(*_debugButtonTemplate->sceneObject(), _debugButtonAnchor)->SetActive(true);
}

std::unique_ptr<Engine::Component> SettingsContent::Clone() const {
    return std::unique_ptr<Engine::Component>(new SettingsContent(*this));
}

// Replaces the references copied from the template through the clone map. The bottom padding is a
// plain number and needs no mapping. A new reference field has to be added here, in the copy
// constructor and in Reflect.
void SettingsContent::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _footerContainer = map.Map(_footerContainer);
    _footerTitle = map.Map(_footerTitle);
    _footerTitleButton = map.Map(_footerTitleButton);
    _footerCopyright = map.Map(_footerCopyright);
    _settingsEntry = map.Map(_settingsEntry);
    _entriesLayout = map.Map(_entriesLayout);
    _debugButtonAnchor = map.Map(_debugButtonAnchor);
    _debugButtonTemplate = map.Map(_debugButtonTemplate);
}

// Lists the same nine fields that the copy constructor takes. Run-time state such as the entries
// and the click count is left out.
void SettingsContent::Reflect(Engine::TypeBuilder<SettingsContent>& t) {
    t.Name("SettingsContent")
        .Base<Engine::Behaviour>()
        .Field("_footerContainer", &SettingsContent::_footerContainer)
        .Field("_footerTitle", &SettingsContent::_footerTitle)
        .Field("_footerTitleButton", &SettingsContent::_footerTitleButton)
        .Field("_footerCopyright", &SettingsContent::_footerCopyright)
        .Field("_settingsEntry", &SettingsContent::_settingsEntry)
        .Field("_entriesLayout", &SettingsContent::_entriesLayout)
        .Field("_debugButtonAnchor", &SettingsContent::_debugButtonAnchor)
        .Field("_debugButtonTemplate", &SettingsContent::_debugButtonTemplate)
        .Field("_compactViewBottomPadding", &SettingsContent::_compactViewBottomPadding);
}

} // namespace Vellgate::Debug
