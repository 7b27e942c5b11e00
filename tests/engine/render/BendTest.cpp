// The bend: one function, the same text as shader code.
#include "engine/render/Bend.h"

#include "engine/render/Shader.h"

#include <gtest/gtest.h>

#include <string>

using namespace Engine;

TEST(BendTest, BendsOnlyAheadOfTheCameraWithTheSquareOfTheDistance) {
    const Vector4 bend(0.002f, 0.001f, 0, 0);
    const Vector4 camera(0, 0, 10, 1);
    struct Case {
        Vector3 in;
        Vector3 out;
    };
    // In the last case d = 110 - 10 = 100, so d * d = 10000: x becomes -3 + 20 = 17 and y becomes
    // 0 - 10 = -10.
    for (Case c : {Case{{1, 2, 5}, {1, 2, 5}},         // behind the camera: untouched
                   Case{{1, 2, 10}, {1, 2, 10}},       // level with it
                   Case{{1, 2, 20}, {1.2f, 1.9f, 20}}, // d = 10: x + 0.2, y - 0.1
                   Case{{-3, 0, 110}, {17, -10, 110}}}) {
        const Vector3 out = Bend::Apply(c.in, bend, camera);
        EXPECT_NEAR(out.x, c.out.x, 1e-5f);
        EXPECT_NEAR(out.y, c.out.y, 1e-5f);
        // Compared exactly, because the bend never changes z.
        EXPECT_EQ(out.z, c.out.z);
    }
}

TEST(BendTest, GlobalFormReadsTheShaderGlobals) {
    // The globals are shared by the whole process, so they are cleared before the first check and
    // again at the end.
    Shader::ResetGlobalsForTests();
    EXPECT_EQ(Bend::ApplyGlobal({1, 2, 30}), Vector3(1, 2, 30)) << "no bend written: flat world";
    Shader::SetGlobalVector(Shader::PropertyToID("_BendMultiplier"), {0.001f, 0.0f, 0, 0});
    Shader::SetGlobalVector(Shader::PropertyToID("_SmoothedCameraWorldPosition"), {0, 0, 10, 1});
    // d = 30 - 10 = 20, so x moves by 0.001 * 400 = 0.4.
    EXPECT_NEAR(Bend::ApplyGlobal({1, 2, 30}).x, 1.4f, 1e-5f);
    Shader::ResetGlobalsForTests();
}

// Compares literal pieces of text, so even a change of spacing or parameter names in the shader
// source must be repeated here.
TEST(BendTest, ShaderTextIsTheSameFunction) {
    const std::string glsl = Bend::glslSource();
    EXPECT_NE(glsl.find("vec3 vg_Bend(vec3 p, vec4 bendMultiplier, vec4 cameraPosition)"), std::string::npos) << glsl;
    EXPECT_NE(glsl.find("max(p.z - cameraPosition.z, 0.0)"), std::string::npos) << glsl;
    EXPECT_NE(glsl.find("p.y -= bendMultiplier.y * d * d;"), std::string::npos) << glsl;
}
