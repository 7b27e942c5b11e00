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

struct DebugAttribute {
    std::string groupName;
    int priority = 0;
    std::optional<std::string> customName;

    template <class Tag>
    explicit DebugAttribute(Tag) : groupName(TypePath<Tag>()) {}

    // The named values.
    DebugAttribute& Priority(int value) {
        priority = value;
        return *this;
    }
    DebugAttribute& CustomName(std::string value) {
        customName = std::move(value);
        return *this;
    }
};

struct DebugMethodAttribute : DebugAttribute {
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

    DebugMethodAttribute& Priority(int value) {
        DebugAttribute::Priority(value);
        return *this;
    }
    DebugMethodAttribute& CustomName(std::string value) {
        DebugAttribute::CustomName(std::move(value));
        return *this;
    }
};

struct DebugValueAttribute : DebugAttribute {
    std::string dropDownProvider;

    template <class Tag>
    explicit DebugValueAttribute(Tag tag, std::string provider = {})
        : DebugAttribute(tag), dropDownProvider(std::move(provider)) {}

    DebugValueAttribute& Priority(int value) {
        DebugAttribute::Priority(value);
        return *this;
    }
    DebugValueAttribute& CustomName(std::string value) {
        DebugAttribute::CustomName(std::move(value));
        return *this;
    }
};

} // namespace Vellgate::Debug
