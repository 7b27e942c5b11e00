#pragma once
// The inspector's marker on a text field that names a scene tag. C++ has no
// markers on members, so a type marks its field where it registers it
// (Mark with the type's registered name and the field's); the content
// check then reads every marked field of the components it loads and
// reports a value that is none of the project's tags. An empty value is
// left alone (no tag chosen). Marks are kept for the process and are safe
// from any thread.
//
// Fails: Mark with an empty field name throws ArgumentError.

#include <string>
#include <string_view>
#include <typeindex>
#include <typeinfo>
#include <vector>

namespace Engine {

class FieldInfo;
class TypeInfo;

namespace EditorInspector {

class TagAttribute {
public:
    template <class T>
    static void Mark(std::string_view fieldName) {
        Mark(std::type_index(typeid(T)), fieldName);
    }
    static void Mark(std::type_index type, std::string_view fieldName);
    static bool IsMarked(const FieldInfo& field);

    // One problem text for each marked text field of the object (of that
    // type, its base types' fields included) whose value is not empty and
    // not in tags: "<Type>.<field>: \"<value>\" is not a tag of the project"
    // (the type's short name).
    static std::vector<std::string> Check(const TypeInfo& type, void* object, const std::vector<std::string>& tags);
};

} // namespace EditorInspector
} // namespace Engine
