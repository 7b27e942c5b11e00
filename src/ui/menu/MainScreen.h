#pragma once
// The main menu screen: its pages side by side and the one shown now
// (currentPage); a ScreenBase. Least form: the page list and the current page with its
// change event; the main-menu issue gives it its content and navigation.
//
// Events: onCurrentPageChanged(page) whenever SetCurrentPage shows another
// page. GetPage answers null for an index outside the pages; SetCurrentPage
// with such an index changes nothing.

#include "engine/base/Event.h"
#include "ui/core/ScreenBase.h"

#include <vector>

namespace Vellgate::UI::Menu {

class MainScreen : public Core::ScreenBase {
public:
    // The current page's name, for the screen analytics; none without pages.
    std::optional<std::string> GetCurrentPageName() const override {
        Core::View* page = GetPage(_currentPage);
        if (!page) return std::nullopt;
        return page->name();
    }
    int currentPage() const { return _currentPage; }
    Core::View* GetPage(int index) const {
        return index >= 0 && static_cast<std::size_t>(index) < _pages.size() ? _pages[static_cast<std::size_t>(index)]
                                                                               : nullptr;
    }
    void SetPages(std::vector<Core::View*> pages) { _pages = std::move(pages); }
    void SetCurrentPage(int index) {
        if (!GetPage(index) || index == _currentPage) return;
        _currentPage = index;
        _onCurrentPageChanged.Publish(index);
    }
    Engine::EventView<int> onCurrentPageChanged() { return _onCurrentPageChanged.view(); }
    // The first page of that type, or null.
    template <class T>
    T* GetPage() const {
        for (Core::View* page : _pages)
            if (auto* match = dynamic_cast<T*>(page)) return match;
        return nullptr;
    }
    // Moves the pager to page; a page the screen does not hold changes nothing.
    void GoToPage(const Core::View* page) {
        for (std::size_t i = 0; i < _pages.size(); ++i)
            if (page && _pages[i] == page) SetCurrentPage(static_cast<int>(i));
    }

private:
    std::vector<Core::View*> _pages;
    int _currentPage = 0;
    Engine::Event<int> _onCurrentPageChanged;
};

} // namespace Vellgate::UI::Menu
