#pragma once
// Makes a view of one kind from its template: an inactive instance under
// the UI root's layer of that kind.

namespace Vellgate::UI::Core {

template <class TKind>
class ITemplateInstanceProvider {
public:
    virtual ~ITemplateInstanceProvider() = default;
    virtual TKind* CreateObject(const TKind& templateView) = 0;
};

} // namespace Vellgate::UI::Core
