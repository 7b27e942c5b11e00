/*
 * Describes the reusable UI building blocks to the engine in two steps. The first function enters
 * enums, plain data, base classes and components in the type registry; the second enters only the
 * classes that can be made as components in the factory. Most entries let the class supply its own
 * description, while enums and a class with nothing but a base are described on the spot in a
 * lambda. The two lists are kept by hand, so a new component needs a line in each.
 */
#include "ui/UIToolkitTypes.h"

#include "engine/assets/ComponentFactory.h"
#include "engine/reflect/TypeBuilder.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/core/AlignMode.h"
#include "ui/core/BaseLayout.h"
#include "ui/core/Countdown.h"
#include "ui/core/FitChildrenInRect.h"
#include "ui/core/GridFillerModule.h"
#include "ui/core/HGridLayout.h"
#include "ui/core/HorizontalAlignment.h"
#include "ui/core/HorizontalLayout.h"
#include "ui/core/IgnoreLayout.h"
#include "ui/core/LabelLocalization.h"
#include "ui/core/LayoutPadding.h"
#include "ui/core/RectTransformAnchor.h"
#include "ui/core/RichTextLinkOpener.h"
#include "ui/core/SetGraphicColor.h"
#include "ui/core/SetLocalizedLabel.h"
#include "ui/core/SetLocalizedLabelWithInjection.h"
#include "ui/core/SimpleTabCollection.h"
#include "ui/core/SynchronizedLabels.h"
#include "ui/core/TabPage.h"
#include "ui/core/TabPageButton.h"
#include "ui/core/TabPageCollection.h"
#include "ui/core/TableLayout.h"
#include "ui/core/TextSource.h"
#include "ui/core/TextStyleColorAsset.h"
#include "ui/core/TextStyleOutline.h"
#include "ui/core/TextStyleOutlineColorAsset.h"
#include "ui/core/TextStyleShadow.h"
#include "ui/core/TextStyleUnderlayColorAsset.h"
#include "ui/core/TimeFormatter.h"
#include "ui/core/UISlider.h"
#include "ui/core/UISliderImage.h"
#include "ui/core/VerticalAlignment.h"
#include "ui/core/VerticalLayout.h"
#include "ui/core/View.h"
#include "ui/menu/Breadcrumb.h"

namespace Vellgate::UI {

void RegisterUIToolkitTypes(Engine::TypeRegistry& registry) {
    using namespace Vellgate::UI::Core;
    // An enum cannot have a static Reflect member as a class can, so its name and values are given
    // here. Each Value line ties a string to an enumerator; the order of the lines does not set
    // the enumerator's number. An enumerator added later has no registered name until it gets a
    // line.
    registry.Register<AlignMode>([](Engine::TypeBuilder<AlignMode>& t) {
        t.Name("AlignMode")
            .Value("Off", AlignMode::Off)
            .Value("WhenEnabled", AlignMode::WhenEnabled)
            .Value("EveryFrame", AlignMode::EveryFrame)
            .Value("EveryLateFrame", AlignMode::EveryLateFrame);
    });
    registry.Register<HorizontalAlignment>([](Engine::TypeBuilder<HorizontalAlignment>& t) {
        t.Name("HorizontalAlignment")
            .Value("Left", HorizontalAlignment::Left)
            .Value("Center", HorizontalAlignment::Center)
            .Value("Right", HorizontalAlignment::Right);
    });
    registry.Register<SetLocalizedLabelWithInjection::Injection>(
        [](Engine::TypeBuilder<SetLocalizedLabelWithInjection::Injection>& t) {
            // The registered name joins the owner and the nested enum with a dot, not with C++'s
            // double colon. It is a plain literal, so renaming the C++ type does not change it.
            t.Name("SetLocalizedLabelWithInjection.Injection")
                .Value("None", SetLocalizedLabelWithInjection::Injection::None)
                .Value("CharacterPendingUnlockCelebration",
                       SetLocalizedLabelWithInjection::Injection::CharacterPendingUnlockCelebration);
        });
    registry.Register<LayoutPadding>();
    registry.Register<BaseLayout>();
    registry.Register<HorizontalLayout>();
    // Only a name and a base are given, so no fields of TableLayout's own are described.
    // BaseLayout is registered two lines earlier and is itself a type only, without a component
    // entry.
    registry.Register<TableLayout>(
        [](Engine::TypeBuilder<TableLayout>& t) { t.Name("TableLayout").Base<BaseLayout>(); });
    registry.Register<VerticalAlignment>([](Engine::TypeBuilder<VerticalAlignment>& t) {
        t.Name("VerticalAlignment")
            .Value("Top", VerticalAlignment::Top)
            .Value("Center", VerticalAlignment::Center)
            .Value("Bottom", VerticalAlignment::Bottom);
    });
    registry.Register<VerticalLayout>();
    registry.Register<UISliderImage>();
    registry.Register<UISlider>();
    // The grid's three nested enums go in before HGridLayout itself, under names that start with
    // the owner's.
    registry.Register<HGridLayout::Corner>([](Engine::TypeBuilder<HGridLayout::Corner>& t) {
        t.Name("HGridLayout.Corner")
            .Value("UpperLeft", HGridLayout::Corner::UpperLeft)
            .Value("UpperRight", HGridLayout::Corner::UpperRight)
            .Value("LowerLeft", HGridLayout::Corner::LowerLeft)
            .Value("LowerRight", HGridLayout::Corner::LowerRight);
    });
    registry.Register<HGridLayout::Axis>([](Engine::TypeBuilder<HGridLayout::Axis>& t) {
        t.Name("HGridLayout.Axis")
            .Value("Horizontal", HGridLayout::Axis::Horizontal)
            .Value("Vertical", HGridLayout::Axis::Vertical);
    });
    registry.Register<HGridLayout::Constraint>([](Engine::TypeBuilder<HGridLayout::Constraint>& t) {
        t.Name("HGridLayout.Constraint")
            .Value("Flexible", HGridLayout::Constraint::Flexible)
            .Value("FixedColumnCount", HGridLayout::Constraint::FixedColumnCount)
            .Value("FixedRowCount", HGridLayout::Constraint::FixedRowCount);
    });
    registry.Register<HGridLayout>();
    registry.Register<IgnoreLayout>();
    registry.Register<RectTransformAnchor>();
    registry.Register<FitChildrenInRect>();
    registry.Register<GridFillerModule>();
    // LabelLocalization is registered as a type but has no line among the components below; the
    // same holds for LayoutPadding, TimeFormatter and SimpleTab.
    registry.Register<LabelLocalization>();
    registry.Register<TextSource>();
    registry.Register<SynchronizedLabels>();
    registry.Register<RichTextLinkOpener>();
    registry.Register<TextStyleOutline>();
    registry.Register<TextStyleShadow>();
    registry.Register<TextStyleColorAsset>();
    registry.Register<TextStyleOutlineColorAsset>();
    registry.Register<TextStyleUnderlayColorAsset>();
    registry.Register<SetLocalizedLabel>();
    registry.Register<SetLocalizedLabelWithInjection>();
    registry.Register<SetGraphicColor>();
    registry.Register<TimeFormatter>();
    registry.Register<Countdown>();
    // The one entry here from the Menu namespace, which the using directive for Core does not
    // cover, hence the prefix.
    registry.Register<Menu::Breadcrumb>();
    registry.Register<TabPageButton>();
    registry.Register<TabPage>();
    registry.Register<TabPageCollection>();
    registry.Register<SimpleTab>();
    registry.Register<SimpleTabCollection>();
}

// Leaves out the enums, BaseLayout and the plain data types registered above. The order differs
// from the type list, so compare the two by name and not by position.
void RegisterUIToolkitComponents(Engine::ComponentFactory& components) {
    using namespace Vellgate::UI::Core;
    components.Register<HorizontalLayout>();
    components.Register<TableLayout>();
    components.Register<HGridLayout>();
    components.Register<VerticalLayout>();
    components.Register<UISliderImage>();
    components.Register<UISlider>();
    components.Register<IgnoreLayout>();
    components.Register<RectTransformAnchor>();
    components.Register<FitChildrenInRect>();
    components.Register<GridFillerModule>();
    components.Register<TextSource>();
    components.Register<SynchronizedLabels>();
    components.Register<RichTextLinkOpener>();
    components.Register<TextStyleOutline>();
    components.Register<TextStyleShadow>();
    // The outline and underlay colour classes are components, whereas TextStyleColorAsset is
    // registered as a type only.
    components.Register<TextStyleOutlineColorAsset>();
    components.Register<TextStyleUnderlayColorAsset>();
    components.Register<SetLocalizedLabel>();
    components.Register<SetLocalizedLabelWithInjection>();
    components.Register<SetGraphicColor>();
    components.Register<Countdown>();
    components.Register<Menu::Breadcrumb>();
    components.Register<TabPageButton>();
    components.Register<TabPage>();
    components.Register<TabPageCollection>();
    // SimpleTabCollection can be made as a component; SimpleTab is known only to the type
    // registry.
    components.Register<SimpleTabCollection>();
}

} // namespace Vellgate::UI
