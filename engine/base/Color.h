#pragma once
// Colours. `Color` is linear-interpolable float RGBA (components normally in
// [0, 1], larger for HDR); `Color32` is the byte form used for pixels and
// for the "#RRGGBBAA" texts of content files. Converting to bytes clamps and
// rounds halves to even; converting back divides by 255.
//
// ParseHtmlString accepts "#RGB", "#RGBA", "#RRGGBB" and "#RRGGBBAA" (hex
// digits in either case; alpha 1 when absent) and reports failure by
// returning false, leaving the output untouched. ToHtmlStringRGB(A) writes
// upper-case digits without the leading "#", as the usual engine API does;
// content writers put the "#" in front. Nothing here throws.

#include "engine/base/Math.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace Engine {

struct Color32;

struct Color {
    float r = 0.0f;
    float g = 0.0f;
    float b = 0.0f;
    float a = 0.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color(Color32 c);
    explicit constexpr Color(Vector4 v) : r(v.x), g(v.y), b(v.z), a(v.w) {}

    static const Color White;
    static const Color Black;
    static const Color Clear;
    static const Color Red;
    static const Color Green;
    static const Color Blue;
    static const Color Yellow;
    static const Color Cyan;
    static const Color Magenta;
    static const Color Grey;
    static const Color Gray;

    constexpr Vector4 ToVector4() const { return {r, g, b, a}; }
    // Luma of the colour (Rec. 601 weights).
    float grayscale() const;
    float maxColorComponent() const;
    // Each RGB channel through the sRGB curve; alpha unchanged.
    Color linear() const;
    Color gamma() const;

    friend constexpr bool operator==(const Color&, const Color&) = default;
};

struct Color32 {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;

    constexpr Color32() = default;
    constexpr Color32(std::uint8_t r_, std::uint8_t g_, std::uint8_t b_, std::uint8_t a_)
        : r(r_), g(g_), b(b_), a(a_) {}
    explicit Color32(Color c);

    friend constexpr bool operator==(const Color32&, const Color32&) = default;
};

inline constexpr Color Color::White{1.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Black{0.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Clear{0.0f, 0.0f, 0.0f, 0.0f};
inline constexpr Color Color::Red{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr Color Color::Green{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr Color Color::Blue{0.0f, 0.0f, 1.0f, 1.0f};
// The engine's yellow is slightly warm, not pure (1, 1, 0).
inline constexpr Color Color::Yellow{1.0f, 235.0f / 255.0f, 4.0f / 255.0f, 1.0f};
inline constexpr Color Color::Cyan{0.0f, 1.0f, 1.0f, 1.0f};
inline constexpr Color Color::Magenta{1.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Color Color::Grey{0.5f, 0.5f, 0.5f, 1.0f};
inline constexpr Color Color::Gray{0.5f, 0.5f, 0.5f, 1.0f};

Color operator+(Color a, Color b);
Color operator-(Color a, Color b);
Color operator*(Color a, Color b);
Color operator*(Color a, float f);
Color operator*(float f, Color a);
Color operator/(Color a, float f);

// t is clamped to [0, 1].
Color Lerp(Color a, Color b, float t);
Color LerpUnclamped(Color a, Color b, float t);
Color32 Lerp(Color32 a, Color32 b, float t);
Color32 LerpUnclamped(Color32 a, Color32 b, float t);

// Hue, saturation and value all in [0, 1].
void RGBToHSV(Color rgb, float& h, float& s, float& v);
// With hdr false the result is clamped to [0, 1]; alpha is 1.
Color HSVToRGB(float h, float s, float v, bool hdr = true);

bool ParseHtmlString(std::string_view text, Color& color);
std::string ToHtmlStringRGB(Color color);
std::string ToHtmlStringRGBA(Color color);

} // namespace Engine
