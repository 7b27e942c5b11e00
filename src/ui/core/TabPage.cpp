/*
 * Switches one page and its tab button between active and inactive. OnLoaded records where the
 * button sits in its row, and SetTabActive later moves the button to the end of the row or back to
 * that place, so OnLoaded has to run before the first activation. A page without a button still
 * toggles its content and calls its hook.
 */
#include "ui/core/TabPage.h"

#include "engine/reflect/TypeBuilder.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/Handle.h"
#include "engine/scene/SceneObject.h"
#include "engine/tween/TweenManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "ui/core/TabPageButton.h"
#include "ui/menu/Breadcrumb.h"

namespace Vellgate::UI::Core {

Engine::SceneObject* TabPage::activeTab() const { return _tabPageButton ? _tabPageButton->selectedState() : nullptr; }

Engine::Button* TabPage::selectTabButton() const {
    return _tabPageButton ? _tabPageButton->unselectedState() : nullptr;
}

// Until this has run the index stays -1, and deactivating then leaves the row's order alone.
void TabPage::OnLoaded() {
    if (_tabPageButton) _initialTabButtonIndex = _tabPageButton->transform()->siblingIndex();
}

// TabCollection calls this for every page on each SetActiveTab, so a page that is already inactive
// is switched off again and its hook hears false again.
void TabPage::SetTabActive(bool active) {
    sceneObject()->SetActive(active);
    if (_tabPageButton) {
        if (Engine::Image* icon = _tabPageButton->icon()) {
            const float alpha = active ? 1.0f : 0.5f;
            const float scale = active ? _tabIconScaleOnSelected : 1.0f;
            Engine::TweenManager* tweens = Engine::TweenManager::active();
            if (tweens) {
                // The tween callbacks hold a handle and test it on each call, since the icon may
                // be destroyed before the animation ends.
                const Engine::Handle<Engine::Image> image = icon;
                tweens->To<float>([image] { return image ? image->color().a : 0.0f; },
                                  [image](float a) {
                                      if (!image) return;
                                      Engine::Color c = image->color();
                                      c.a = a;
                                      image->setColor(c);
                                  },
                                  alpha, IconAnimationSeconds);
                tweens->To<float>([image] { return image ? image->transform()->localScale().x : 1.0f; },
                                  [image](float s) {
                                      if (image) image->transform()->setLocalScale(Engine::Vector3(s));
                                  },
                                  scale, IconAnimationSeconds);
            } else {
                // Without a tween manager the end values are applied at once.
                Engine::Color c = icon->color();
                c.a = alpha;
                icon->setColor(c);
                icon->transform()->setLocalScale(Engine::Vector3(scale));
            }
        }
        if (active) {
            _tabPageButton->transform()->SetAsLastSibling();
            if (Menu::Breadcrumb* badge = _tabPageButton->breadcrumb()) badge->ConsumeActiveBreadcrumb();
        } else if (_initialTabButtonIndex >= 0) {
            // With the button recorded at index 1, activation moves it to the end and this puts it
            // back at 1.
            _tabPageButton->transform()->SetSiblingIndex(_initialTabButtonIndex);
        }
    }
    // Runs last, so a derived page finds its content and button order already switched.
    OnActiveChanged(active);
}

void TabPage::OnCloned(const Engine::CloneMap& map) {
    Engine::Behaviour::OnCloned(map);
    _tabPageButton = map.Map(_tabPageButton);
}

void TabPage::Reflect(Engine::TypeBuilder<TabPage>& t) {
    t.Name("TabPage")
        .Base<Engine::Behaviour>()
        .Field("_tabPageButton", &TabPage::_tabPageButton)
        .Field("_tabIconScaleOnSelected", &TabPage::_tabIconScaleOnSelected);
}

} // namespace Vellgate::UI::Core
