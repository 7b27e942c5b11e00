// Canvas rectangles from content: a template node whose transform is a
// RectTransform lays out in its parent's rectangle by the anchors, pivot,
// size delta and anchored position it names, keeps them through
// Instantiate, and a bad rectangle refuses the template naming the file
// and the field.
#include "engine/assets/AssetDatabase.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeRegistry.h"
#include "engine/runtime/Runtime.h"
#include "engine/scene/SceneManager.h"
#include "engine/scene/SceneObject.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UIContentTypes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

namespace {

using Engine::RectTransform;
using Engine::SceneObject;

// Writes small JSON templates into a temporary asset folder, loads them through AssetDatabase and
// checks either the rectangles after Instantiate or the text of the error. Write puts down the
// file and hands back the path without extension that LoadTemplate takes. Parent supplies a
// rectangle of known size, so the expected sizes can be worked out by hand. The database refers to
// the registry and the folder, so it is built after both and torn down before them.
class RectTransformContent : public ::testing::Test {
protected:
    RectTransformContent() {
        // The running test's name is part of the folder, so two tests of this fixture do not write
        // into the same place. Clearing it first drops files left by a run that ended early.
        _root = std::filesystem::temp_directory_path() /
                ("vg-rect-content-" + std::string(::testing::UnitTest::GetInstance()->current_test_info()->name()));
        std::filesystem::remove_all(_root);
        std::filesystem::create_directories(_root / "UI");
        _database = std::make_unique<Engine::AssetDatabase>(_root, &_registry);
        // Must come before the first LoadTemplate, since the templates name RectTransform as their
        // transform kind.
        Engine::UIContentTypes::Register(_database->components());
    }
    // The order matters: templates are unloaded while the database still exists, the database goes
    // next, and the files it was built over go last.
    ~RectTransformContent() override {
        _database->UnloadTemplates();
        _database.reset();
        std::filesystem::remove_all(_root);
    }

    // A template "UI/<name>" whose root carries the given transform.
    std::string Write(const std::string& name, const std::string& transform, const std::string& children = "") {
        // The stream is a temporary, so the file is flushed and closed at the end of this
        // statement, before a caller loads it. The children text is spliced between the array
        // brackets; the empty default gives a node without children.
        std::ofstream(_root / "UI" / (name + ".json"))
            << R"({"type": "Template", "root": {"name": "Flash", "transform": )" << transform << R"(, "children": [)"
            << children << "]}}";
        return "UI/" + name;
    }

    // A 200 x 100 canvas rectangle with its pivot at its centre.
    RectTransform* Parent() {
        auto* parent = RectTransform::Of(RectTransform::Create("Layer"));
        parent->setSizeDelta({200.0f, 100.0f});
        return parent;
    }

    Engine::Runtime _runtime;
    Engine::TypeRegistry _registry;
    std::filesystem::path _root;
    // Declared last and given the registry's address, so it would be destroyed before the registry
    // and the runtime even without the reset in the destructor.
    std::unique_ptr<Engine::AssetDatabase> _database;
};

TEST_F(RectTransformContent, StretchedAndFixedRectanglesLayOutInTheirParentAndSurviveInstantiate) {
    const std::string path =
        Write("Stretch", R"({"$type": "RectTransform", "anchorMin": [0, 0], "anchorMax": [1, 1], "sizeDelta": [0, 0]})",
              R"({"name": "Badge", "transform": {"$type": "RectTransform", "pivot": [0, 0],
                  "sizeDelta": [40, 20], "anchoredPosition": [10, 5], "position": [10, 5, 3]}})");
    SceneObject* templateRoot = _database->LoadTemplate(path);
    ASSERT_NE(RectTransform::Of(templateRoot), nullptr);

    SceneObject* copy = _runtime.scenes().Instantiate(*templateRoot, Parent());
    auto* stretched = RectTransform::Of(copy);
    ASSERT_NE(stretched, nullptr);
    EXPECT_EQ(stretched->anchorMin(), Engine::Vector2(0.0f));
    EXPECT_EQ(stretched->anchorMax(), Engine::Vector2(1.0f));
    // Anchors 0 to 1 span the whole parent and the size delta adds nothing: 200 + 0 by 100 + 0.
    EXPECT_EQ(stretched->rect().size(), Engine::Vector2(200.0f, 100.0f));

    auto* badge = RectTransform::Of(copy->transform()->GetChild(0)->sceneObject());
    ASSERT_NE(badge, nullptr);
    EXPECT_EQ(badge->rect().size(), Engine::Vector2(40.0f, 20.0f));
    EXPECT_EQ(badge->pivot(), Engine::Vector2(0.0f));
    EXPECT_EQ(badge->anchoredPosition(), Engine::Vector2(10.0f, 5.0f));
    // The x and y of "position" repeat the anchored position; the z of 3 has no counterpart in the
    // rectangle's fields and must arrive through the transform.
    EXPECT_EQ(badge->localPosition().z, 3.0f);
}

TEST_F(RectTransformContent, ABadRectangleNamesTheFileAndTheField) {
    struct Case {
        const char* transform;
        const char* message;
    };
    // In order: an anchor out of range, anchors crossed on x (0.8 above 0.2), a value of the wrong
    // type, an unknown field, an unknown kind, and a rectangle field without "$type", which is
    // read as a plain Transform.
    const Case cases[] = {
        {R"({"$type": "RectTransform", "anchorMin": [1.5, 0]})",
         "field 'Flash.transform.anchorMin' must lie within 0 to 1 on both axes"},
        {R"({"$type": "RectTransform", "anchorMin": [0.8, 0], "anchorMax": [0.2, 1]})",
         "field 'Flash.transform.anchorMin' must not lie above anchorMax on either axis"},
        {R"({"$type": "RectTransform", "sizeDelta": "full"})", "field 'Flash.transform.sizeDelta'"},
        {R"({"$type": "RectTransform", "size": [1, 1]})",
         "unknown field 'size' in RectTransformLayout at 'Flash.transform'"},
        {R"({"$type": "Rectangle"})",
         "field 'Flash.transform.$type' names Rectangle, which is not a transform kind content can make"},
        {R"({"anchorMin": [0, 0]})", "unknown field 'anchorMin' in Transform at 'Flash.transform'"},
    };
    int n = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.transform);
        // The counter gives the cases separate files, Bad0 to Bad5, so no case loads a path an
        // earlier one used.
        const std::string path = Write("Bad" + std::to_string(n++), c.transform);
        try {
            _database->LoadTemplate(path);
            // Reached only when LoadTemplate did not throw, which would otherwise let the case
            // pass unnoticed.
            ADD_FAILURE() << "loaded";
        } catch (const Engine::InvalidDataError& error) {
            EXPECT_NE(error.message().find(path + ".json: "), std::string::npos) << error.message();
            EXPECT_NE(error.message().find(c.message), std::string::npos) << error.message();
        }
    }
}

} // namespace
