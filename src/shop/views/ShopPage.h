#pragma once
// The shop as a page of the main screen's strip: the same ShopContent as
// the popup, built when the main screen loads its pages and shown then;
// redrawn when the pager enables the page, when the store's products are
// updated and after a purchase or restore; shown again (refreshed and put
// at its top) each time the page becomes the current one.

#include "engine/base/Subscription.h"
#include "ui/menu/Page.h"

#include <vector>

namespace Engine {
class CloneMap;
template <class T>
class TypeBuilder;
} // namespace Engine

namespace Vellgate::Shop::Views {

class ShopContent;

class ShopPage : public UI::Menu::Page {
public:
    ShopPage() = default;
    // A copy (an instantiated template) takes the designer data only.
    ShopPage(const ShopPage& other) : UI::Menu::Page(other), _shopContent(other._shopContent) {}

    // Designer data.
    ShopContent* _shopContent = nullptr;

    void OnCloned(const Engine::CloneMap& map) override;
    static void Reflect(Engine::TypeBuilder<ShopPage>& t);

protected:
    void Loaded() override;
    void Unloaded() override;
    void Enabled() override;
    void GainedFocus() override;

private:
    std::vector<Engine::Subscription> _purchaseEvents;
};

} // namespace Vellgate::Shop::Views
