#include "analytics/UIAnalytics.h"

#include "engine/reflect/TypeBuilder.h"

namespace Vellgate::Analytics {

namespace {
constexpr const char* CloneSuffix = "(Clone)";
}

std::string UIAnalytics::StripInstanceSuffix(const std::string& name) {
    const std::string suffix = CloneSuffix;
    if (name.size() >= suffix.size() && name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        return name.substr(0, name.size() - suffix.size());
    return name;
}

void UIAnalytics::ScreenShown(const std::string& name, const std::optional<std::string>& startPage) {
    _recorded.push_back({Kind::TimedStart, "UIScreen" + StripInstanceSuffix(name), {}});
    if (startPage) {
        _recorded.push_back({Kind::TimedStart, "UIPage" + *startPage, {}});
        _page = startPage;
    }
}

void UIAnalytics::ScreenClosed(const std::string& name) {
    _recorded.push_back({Kind::TimedEnd, "UIScreen" + StripInstanceSuffix(name), {}});
    if (_page) {
        _recorded.push_back({Kind::TimedEnd, "UIPage" + *_page, {}});
        _page.reset();
    }
}

void UIAnalytics::PopupClosed(const std::string& name, const std::string& causeOfPopUp, const std::string& result) {
    Recorded event{Kind::Event, "Pop-UpShown", {{"PopupID", StripInstanceSuffix(name)}}};
    if (!causeOfPopUp.empty()) event.parameters.emplace_back("CauseOfPopUp", causeOfPopUp);
    if (!result.empty()) event.parameters.emplace_back("Action", result);
    _recorded.push_back(std::move(event));
}

void UIAnalytics::Reflect(Engine::TypeBuilder<UIAnalytics>& t) { t.Name("UIAnalytics").Implements<IUIAnalytics>(); }

} // namespace Vellgate::Analytics
