#pragma once
// A registry of the views of one kind: one template field per property, in
// declaration order. Reading a property makes its view on first use through
// the kind's TemplateInstanceCache (asked from the view services once) and
// returns the same instance afterwards. A property is read as the class its
// owner binds to it (Bind<TView>); Preload reads every bound property in
// declaration order and loads its view (its hooks run, receivers are not
// told). Clear removes every view made.
//
// A registry whose templates are content fields of its own (a data asset)
// points each property at its field with UseField; the others keep the
// template in the row.
//
// MismatchedTemplates lists the bound properties whose template holds a
// view of another class ("property: its template T holds no V"), so a registry
// can be refused before any view is made from it.
//
// Read gives a property's view as the kind, made as the class bound to it,
// for callers that reach it through an interface of its own (the UI
// system's not-enough-currency and shop popups).
//
// Fails: a property the registry does not declare throws
// ArgumentError("property"); reading a property as another class than the
// bound one throws InvalidCastError; Read of a property no class is bound
// to throws InvalidOperationError; an empty template throws what the
// cache throws.

#include "engine/base/Errors.h"
#include "engine/reflect/TypeInfo.h"
#include "engine/reflect/TypeRegistry.h"
#include "ui/core/TemplateInstanceCache.h"
#include "ui/core/ViewServices.h"

#include <functional>
#include <string>
#include <string_view>
#include <typeindex>
#include <vector>

namespace Vellgate::UI::Core {

template <class TKind>
class ViewRegistry {
public:
    explicit ViewRegistry(std::vector<std::string> properties) {
        _rows.reserve(properties.size());
        for (auto& p : properties)
            _rows.push_back(Row{std::move(p), nullptr, nullptr, nullptr, std::type_index(typeid(void)), nullptr, {}});
    }

    std::vector<std::string> properties() const {
        std::vector<std::string> names;
        for (const Row& r : _rows)
            names.push_back(r.property);
        return names;
    }

    // The designer's template of a property (its field: "_" + property).
    void SetTemplate(std::string_view property, TKind* templateView) { Find(property).slot() = templateView; }
    TKind* templateOf(std::string_view property) { return Find(property).slot(); }

    template <class TView>
    void Bind(std::string_view property) {
        Row& row = Find(property);
        row.type = std::type_index(typeid(TView));
        row.read = [this](Row& r) -> TKind& { return templateCache().template Get<TView>(r.slot()); };
        row.fits = [](const TKind& view) { return dynamic_cast<const TView*>(&view) != nullptr; };
        row.className = ClassName(typeid(TView));
    }
    bool IsBound(std::string_view property) { return static_cast<bool>(Find(property).read); }
    // The view of a bound property as its kind (made on first use and
    // failing as Get does), for readers that do not know the bound class;
    // null while no class is bound to it.
    TKind* TryGetBound(std::string_view property) {
        Row& row = Find(property);
        return row.read ? &row.read(row) : nullptr;
    }

    template <class TView>
    TView& Get(std::string_view property) {
        Row& row = Find(property);
        if (row.read && row.type != std::type_index(typeid(TView)))
            throw Engine::InvalidCastError("The property " + row.property + " holds another view class.");
        return templateCache().template Get<TView>(row.slot());
    }

    TKind& Read(std::string_view property) {
        Row& row = Find(property);
        if (!row.read)
            throw Engine::InvalidOperationError("No view class is bound to the property " + row.property + ".");
        return row.read(row);
    }

    std::vector<std::string> MismatchedTemplates() {
        std::vector<std::string> problems;
        for (Row& row : _rows) {
            TKind* view = row.slot();
            if (!row.fits || !view || row.fits(*view)) continue;
            problems.push_back(row.property + ": its template " + view->name() + " holds no " + row.className);
        }
        return problems;
    }

    void Preload() {
        for (Row& row : _rows)
            if (row.read) row.read(row).Load();
    }

    void Clear() { templateCache().RemoveAll(); }

    TemplateInstanceCache<TKind>& templateCache() {
        if (!_templateCache) _templateCache = ViewServices::Get<TemplateInstanceCache<TKind>>();
        return *_templateCache;
    }
    void SetTemplateCache(std::shared_ptr<TemplateInstanceCache<TKind>> cache) { _templateCache = std::move(cache); }

protected:
    // The property's template lives in field (which outlives the registry's
    // rows: a member of the registry itself).
    void UseField(std::string_view property, TKind*& field) { Find(property).field = &field; }

private:
    struct Row {
        std::string property;
        TKind* templateView;
        TKind** field;
        std::function<TKind&(Row&)> read;
        std::type_index type;
        std::function<bool(const TKind&)> fits;
        std::string className;

        TKind*& slot() { return field ? *field : templateView; }
    };

    Row& Find(std::string_view property) {
        for (Row& r : _rows)
            if (r.property == property) return r;
        throw Engine::ArgumentError("No view property " + std::string(property) + " here.", "property");
    }

    static std::string ClassName(const std::type_info& type) {
        if (const Engine::TypeInfo* info = Engine::TypeRegistry::Default().Find(std::type_index(type)))
            return info->name();
        return type.name();
    }

    std::vector<Row> _rows;
    std::shared_ptr<TemplateInstanceCache<TKind>> _templateCache;
};

} // namespace Vellgate::UI::Core
