#pragma once
// The debug menu's entry records, one per shown member: its group path,
// full path (declaring type "." member), priority and label, and for each
// kind what its control reads and writes. DebugMultiValue is a member with
// one value per key; each key becomes an entry of its own. Development
// builds only.
//
// Fails: a drop-down whose provider name yields no sequence is
// ArgumentError("Invalid dropDownProvider assigned for " + member name).

#include "debug/menu/DebugAttribute.h"
#include "debug/menu/DebugMember.h"
#include "engine/base/Errors.h"

#include <any>
#include <cstddef>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <typeindex>
#include <vector>

namespace Vellgate::Debug {

struct DebugInfo {
    std::string group;
    std::string fullPath;
    int priority = 0;
    std::string infoName;

    virtual ~DebugInfo() = default;

    static std::string GetCustomName(const DebugAttribute& marker, const DebugMember& member) {
        return marker.customName ? *marker.customName : member.name;
    }

protected:
    DebugInfo(const DebugAttribute& marker, const DebugMember& member, std::string label)
        : group(marker.groupName), fullPath(member.declaringType + "." + member.name), priority(marker.priority),
          infoName(std::move(label)) {}
};

struct DebugMethodInfo : DebugInfo {
    std::function<void()> onClicked;
    DebugStaticMethod method;
    std::optional<std::vector<std::string>> options;
    DebugParameterType _type = DebugParameterType::None;
    // Why the entry has no click action although it has one marker: its
    // marker carries no value of the parameter's type. Empty otherwise.
    std::string registrationError;

    // markers: at least one (the first gives group, priority and label).
    DebugMethodInfo(DebugStaticMethod method, const std::vector<DebugMethodAttribute>& markers);

    // Invokes the method with an option's text read as its parameter type
    // (invariant culture); text that does not read as one does nothing.
    void InvokeWithOption(const std::string& optionText) const;
};

struct DebugFieldInfo : DebugInfo {
    virtual void UpdateValue() = 0;
    static std::string GetInfoName(const DebugAttribute& marker, const DebugMember& member,
                                   const std::string& displayName);

protected:
    using DebugInfo::DebugInfo;
};

// A bool, int or float member: the getter, the setter the control calls
// (for a toggle, on every click) and the value read at construction or by
// the latest UpdateValue.
template <class T>
struct DebugFieldValueInfo : DebugFieldInfo {
    std::function<T()> getter;
    std::function<void(T)> onValueChanged;
    T currentValue{};

    DebugFieldValueInfo(const DebugStaticValue<T>& member, const DebugAttribute& marker)
        : DebugFieldInfo(marker, member, GetCustomName(marker, member)), getter(member.get), onValueChanged(member.set),
          currentValue(getter()) {}
    // One key of a multi-value member.
    DebugFieldValueInfo(const DebugMember& member, const DebugAttribute& marker, std::function<T()> get,
                        std::function<void(T)> set, const std::string& displayName)
        : DebugFieldInfo(marker, member, GetInfoName(marker, member, displayName)), getter(std::move(get)),
          onValueChanged(std::move(set)), currentValue(getter()) {}
    void UpdateValue() override { currentValue = getter(); }
};

struct DebugFieldBoolInfo final : DebugFieldValueInfo<bool> {
    using DebugFieldValueInfo::DebugFieldValueInfo;
};
struct DebugFieldFloatInfo final : DebugFieldValueInfo<float> {
    using DebugFieldValueInfo::DebugFieldValueInfo;
};
struct DebugFieldIntInfo final : DebugFieldValueInfo<int> {
    using DebugFieldValueInfo::DebugFieldValueInfo;
};

struct DebugDropDownInfo : DebugFieldInfo {
    DebugMember _memberInfo;
    std::vector<std::string> options;

    // The text of the member's current value, "<null>" when it has none.
    std::string currentValue() const;
    // Writes the value of option index; nothing without a setter or out of range.
    void Choose(std::size_t index) const;
    bool hasSetter() const { return static_cast<bool>(_setIndex); }
    void UpdateValue() override {
        if (_refresh) _refresh();
    }
    // The refresh fills this entry's own options.
    DebugDropDownInfo(const DebugDropDownInfo&) = delete;
    DebugDropDownInfo& operator=(const DebugDropDownInfo&) = delete;

    template <class T>
    DebugDropDownInfo(const DebugStaticValue<T>& member, const DebugValueAttribute& marker);
    template <class T>
    DebugDropDownInfo(const DebugStaticValue<T>& member, const DebugAttribute& marker);
    // One key of a multi-value enumeration member.
    template <class T>
    DebugDropDownInfo(const DebugMember& member, const DebugAttribute& marker,
                      std::vector<std::pair<T, std::string>> enumeration, std::function<T()> getter,
                      std::function<void(T)> setter, const std::string& displayName);

private:
    template <class T>
    void Install(const DebugStaticValue<T>& member, const std::string& provider);

    std::function<std::string()> _getText;
    std::function<void(std::size_t)> _setIndex;
    std::function<void()> _refresh;
};

// A member with one value per key.
class DebugMultiValue {
public:
    virtual ~DebugMultiValue() = default;
    virtual std::vector<std::any> keys() const = 0;
    virtual std::type_index valueType() const = 0;
    virtual std::any Get(const std::any& key) const = 0;
    virtual void Set(const std::any& key, const std::any& value) = 0;
    virtual std::string GetDisplayName(const std::any& key) const = 0;
};

template <class TKey, class TValue>
class DebugMultiValueOf final : public DebugMultiValue {
public:
    DebugMultiValueOf(std::function<std::vector<TKey>()> keyProvider, std::function<TValue(const TKey&)> getter,
                      std::function<void(const TKey&, TValue)> setter,
                      std::function<std::string(const TKey&)> displayNameProvider = {})
        : _keyProvider(std::move(keyProvider)), _getter(std::move(getter)), _setter(std::move(setter)),
          _displayNameProvider(std::move(displayNameProvider)) {}

    std::vector<std::any> keys() const override {
        std::vector<std::any> result;
        for (TKey& key : _keyProvider())
            result.emplace_back(std::move(key));
        return result;
    }
    std::type_index valueType() const override { return typeid(TValue); }
    std::any Get(const std::any& key) const override { return _getter(std::any_cast<const TKey&>(key)); }
    void Set(const std::any& key, const std::any& value) override {
        _setter(std::any_cast<const TKey&>(key), std::any_cast<TValue>(value));
    }
    std::string GetDisplayName(const std::any& key) const override {
        const TKey& k = std::any_cast<const TKey&>(key);
        if (_displayNameProvider) return _displayNameProvider(k);
        if constexpr (std::is_same_v<TKey, std::string>) return k;
        else return DebugText(k);
    }

private:
    std::function<std::vector<TKey>()> _keyProvider;
    std::function<TValue(const TKey&)> _getter;
    std::function<void(const TKey&, TValue)> _setter;
    std::function<std::string(const TKey&)> _displayNameProvider;
};

template <class T>
DebugDropDownInfo::DebugDropDownInfo(const DebugStaticValue<T>& member, const DebugValueAttribute& marker)
    : DebugFieldInfo(marker, member, GetCustomName(marker, member)), _memberInfo(member) {
    Install(member, marker.dropDownProvider);
}

template <class T>
DebugDropDownInfo::DebugDropDownInfo(const DebugStaticValue<T>& member, const DebugAttribute& marker)
    : DebugFieldInfo(marker, member, GetCustomName(marker, member)), _memberInfo(member) {
    Install(member, {});
}

template <class T>
DebugDropDownInfo::DebugDropDownInfo(const DebugMember& member, const DebugAttribute& marker,
                                     std::vector<std::pair<T, std::string>> enumeration, std::function<T()> getter,
                                     std::function<void(T)> setter, const std::string& displayName)
    : DebugFieldInfo(marker, member, GetInfoName(marker, member, displayName)), _memberInfo(member) {
    DebugStaticValue<T> value(member, std::move(getter), std::move(setter));
    value.enumeration = std::move(enumeration);
    Install(value, {});
}

template <class T>
void DebugDropDownInfo::Install(const DebugStaticValue<T>& member, const std::string& provider) {
    auto values = std::make_shared<std::vector<T>>();
    auto fill = [this, values, member, provider]() {
        auto yield = [&](const std::map<std::string, typename DebugStaticValue<T>::Provider>& from)
            -> std::optional<std::vector<T>> {
            auto found = from.find(provider);
            if (found == from.end() || !found->second) return std::nullopt;
            return found->second();
        };
        std::optional<std::vector<T>> sequence = yield(member.providerProperties);
        if (!sequence) sequence = yield(member.providerMethods);
        if (!sequence) throw Engine::ArgumentError("Invalid dropDownProvider assigned for " + member.name);
        *values = std::move(*sequence);
        options.clear();
        for (const T& v : *values)
            options.push_back(member.TextOf(v));
    };
    if (!provider.empty()) {
        fill();
        _refresh = fill;
    } else if (!member.enumeration.empty()) {
        for (const auto& [v, name] : member.enumeration) {
            values->push_back(v);
            options.push_back(name);
        }
    } else {
        return; // neither an enumeration nor a provider: nothing to show or write
    }
    if (member.get) _getText = [member]() { return member.TextOf(member.get()); };
    if (member.set)
        _setIndex = [values, set = member.set](std::size_t index) {
            if (index < values->size()) set((*values)[index]);
        };
}

} // namespace Vellgate::Debug
