#pragma once
// The markers of debug entries, written beside the member they describe
// when it is registered (DebugRegistry): the group (a tag type of
// DebugName), an optional priority and custom label; a method's marker may
// carry one argument value, a value member's marker a drop-down provider.
// Development builds only.

#include "debug/menu/DebugName.h"

#include <optional>
#include <string>
#include <utility>

namespace Vellgate::Debug {

// The markers' named values, set after construction: Marker(tag).Priority(2).
template <class Self>
struct DebugNamedValues {
    Self& Priority(int value) {
        static_cast<Self&>(*this).priority = value;
        return static_cast<Self&>(*this);
    }
    Self& CustomName(std::string value) {
        static_cast<Self&>(*this).customName = std::move(value);
        return static_cast<Self&>(*this);
    }
};

struct DebugAttribute : DebugNamedValues<DebugAttribute> {
    std::string groupName;
    int priority = 0;
    std::optional<std::string> customName;

    template <class Tag>
    explicit DebugAttribute(Tag) : groupName(TypePath<Tag>()) {}
};

struct DebugMethodAttribute : DebugAttribute, DebugNamedValues<DebugMethodAttribute> {
    std::optional<int> intValue;
    std::optional<float> floatValue;
    std::optional<double> doubleValue;
    std::optional<std::string> stringValue;

    template <class Tag>
    explicit DebugMethodAttribute(Tag tag) : DebugAttribute(tag) {}
    template <class Tag>
    DebugMethodAttribute(Tag tag, int value) : DebugAttribute(tag), intValue(value) {}
    template <class Tag>
    DebugMethodAttribute(Tag tag, float value) : DebugAttribute(tag), floatValue(value) {}
    template <class Tag>
    DebugMethodAttribute(Tag tag, double value) : DebugAttribute(tag), doubleValue(value) {}
    template <class Tag>
    DebugMethodAttribute(Tag tag, std::string value) : DebugAttribute(tag), stringValue(std::move(value)) {}
    template <class Tag>
    DebugMethodAttribute(Tag tag, const char* value) : DebugAttribute(tag), stringValue(std::string(value)) {}

    using Named = DebugNamedValues<DebugMethodAttribute>;
    using Named::CustomName;
    using Named::Priority;
};

struct DebugValueAttribute : DebugAttribute, DebugNamedValues<DebugValueAttribute> {
    std::string dropDownProvider;

    template <class Tag>
    explicit DebugValueAttribute(Tag tag, std::string provider = {})
        : DebugAttribute(tag), dropDownProvider(std::move(provider)) {}

    using Named = DebugNamedValues<DebugValueAttribute>;
    using Named::CustomName;
    using Named::Priority;
};

} // namespace Vellgate::Debug
