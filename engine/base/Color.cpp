/*
 * Does colour arithmetic, blending, RGB/HSV conversion and hex text for the float and byte colour
 * forms. Hex text passes through Color32 both ways: parsing fills four bytes and widens them to
 * floats, writing narrows the floats to bytes and emits two digits per channel. The arithmetic and
 * the float blend never clamp, so HDR values survive until a conversion to bytes. Nothing here
 * keeps state.
 */
#include "engine/base/Color.h"

#include "engine/base/MathUtil.h"

#include <cmath>

namespace Engine {

namespace {

// The clamp comes first so that HDR or negative channels end at 255 or 0 instead of wrapping in
// the byte cast. For example 0.5 gives 127.5, which rounds to 128.
std::uint8_t ToByte(float channel) { return static_cast<std::uint8_t>(RoundToInt(Clamp01(channel) * 255.0f)); }

// Value 0 to 15 of a hex digit in either case, or -1 for other characters, which ParseHtmlString
// tests for.
int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

void AppendHexByte(std::string& out, std::uint8_t value) {
    static constexpr char Digits[] = "0123456789ABCDEF";
    out.push_back(Digits[value >> 4]);
    out.push_back(Digits[value & 0x0F]);
}

} // namespace

Color::Color(Color32 c) : r(c.r / 255.0f), g(c.g / 255.0f), b(c.b / 255.0f), a(c.a / 255.0f) {}

Color32::Color32(Color c) : r(ToByte(c.r)), g(ToByte(c.g)), b(ToByte(c.b)), a(ToByte(c.a)) {}

// The weights add up to 1, so a grey keeps its own value.
float Color::grayscale() const { return 0.299f * r + 0.587f * g + 0.114f * b; }
float Color::maxColorComponent() const { return Max(Max(r, g), b); }
Color Color::linear() const { return {GammaToLinearSpace(r), GammaToLinearSpace(g), GammaToLinearSpace(b), a}; }
Color Color::gamma() const { return {LinearToGammaSpace(r), LinearToGammaSpace(g), LinearToGammaSpace(b), a}; }

// These operators work on alpha too: scaling a colour by 0.5 also halves its opacity.
Color operator+(Color a, Color b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
Color operator-(Color a, Color b) { return {a.r - b.r, a.g - b.g, a.b - b.b, a.a - b.a}; }
Color operator*(Color a, Color b) { return {a.r * b.r, a.g * b.g, a.b * b.b, a.a * b.a}; }
Color operator*(Color a, float f) { return {a.r * f, a.g * f, a.b * f, a.a * f}; }
Color operator*(float f, Color a) { return a * f; }
Color operator/(Color a, float f) { return {a.r / f, a.g / f, a.b / f, a.a / f}; }

Color Lerp(Color a, Color b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color LerpUnclamped(Color a, Color b, float t) {
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

Color32 Lerp(Color32 a, Color32 b, float t) { return LerpUnclamped(a, b, Clamp01(t)); }

Color32 LerpUnclamped(Color32 a, Color32 b, float t) {
    // Truncates like the byte form of the usual API; unclamped t wraps the
    // way a byte cast does, so keep t in range when that matters.
    auto channel = [t](std::uint8_t x, std::uint8_t y) {
        // With x 0, y 255 and t 0.5 the sum is 127.5 and the channel becomes 127, where ToByte
        // would round to 128.
        return static_cast<std::uint8_t>(static_cast<int>(x + (y - x) * t) & 0xFF);
    };
    return {channel(a.r, b.r), channel(a.g, b.g), channel(a.b, b.b), channel(a.a, b.a)};
}

void RGBToHSV(Color rgb, float& h, float& s, float& v) {
    float max = Max(Max(rgb.r, rgb.g), rgb.b);
    float min = Min(Min(rgb.r, rgb.g), rgb.b);
    float delta = max - min;
    v = max;
    // Greys have no hue, and delta is the divisor below, so hue and saturation are set to 0 here.
    if (delta <= 0.0f) {
        h = 0.0f;
        s = 0.0f;
        return;
    }
    s = max > 0.0f ? delta / max : 0.0f;
    float hue;
    // The largest channel picks the third of the colour wheel (offset 0, 2 or 4), and the other
    // two shift the hue by up to one sixth either way.
    if (rgb.r == max) hue = (rgb.g - rgb.b) / delta;
    else if (rgb.g == max) hue = 2.0f + (rgb.b - rgb.r) / delta;
    else hue = 4.0f + (rgb.r - rgb.g) / delta;
    hue /= 6.0f;
    // Only the red case can go negative. For (1, 0, 0.5) the hue is -0.5 / 6, about -0.083, and
    // wraps to about 0.917.
    if (hue < 0.0f) hue += 1.0f;
    h = hue;
}

Color HSVToRGB(float h, float s, float v, bool hdr) {
    Color result{v, v, v, 1.0f};
    if (s > 0.0f) {
        // The wheel is cut into six sectors, with f the position inside one. Hue 0.5 with s and v
        // at 1 gives sector 3, f 0, p 0 and q 1, so case 3 returns cyan (0, 1, 1).
        float sector = Repeat(h, 1.0f) * 6.0f;
        int i = static_cast<int>(std::floor(sector));
        float f = sector - static_cast<float>(i);
        float p = v * (1.0f - s);
        float q = v * (1.0f - s * f);
        float t = v * (1.0f - s * (1.0f - f));
        switch (i % 6) {
        case 0:
            result = {v, t, p, 1.0f};
            break;
        case 1:
            result = {q, v, p, 1.0f};
            break;
        case 2:
            result = {p, v, t, 1.0f};
            break;
        case 3:
            result = {p, q, v, 1.0f};
            break;
        case 4:
            result = {t, p, v, 1.0f};
            break;
        default:
            result = {v, p, q, 1.0f};
            break;
        }
    }
    if (!hdr) {
        result.r = Clamp01(result.r);
        result.g = Clamp01(result.g);
        result.b = Clamp01(result.b);
    }
    return result;
}

bool ParseHtmlString(std::string_view text, Color& color) {
    if (text.empty() || text.front() != '#') return false;
    text.remove_prefix(1);
    const std::size_t n = text.size();
    if (n != 3 && n != 4 && n != 6 && n != 8) return false;

    int digits[8];
    // All digits are checked before color is written, which is what leaves the output untouched on
    // failure.
    for (std::size_t i = 0; i < n; ++i) {
        digits[i] = HexDigit(text[i]);
        if (digits[i] < 0) return false;
    }

    // Alpha starts at 255 because the 3 and 6 digit forms fill only the first three entries.
    std::uint8_t channels[4] = {0, 0, 0, 255};
    if (n <= 4) {
        // Short forms repeat each digit: "#F80" is "#FF8800".
        for (std::size_t i = 0; i < n; ++i)
            channels[i] = static_cast<std::uint8_t>(digits[i] * 17);
    } else {
        for (std::size_t i = 0; i < n / 2; ++i)
            channels[i] = static_cast<std::uint8_t>(digits[2 * i] * 16 + digits[2 * i + 1]);
    }
    color = Color(Color32{channels[0], channels[1], channels[2], channels[3]});
    return true;
}

std::string ToHtmlStringRGB(Color color) {
    Color32 c(color);
    std::string out;
    out.reserve(6);
    AppendHexByte(out, c.r);
    AppendHexByte(out, c.g);
    AppendHexByte(out, c.b);
    return out;
}

std::string ToHtmlStringRGBA(Color color) {
    Color32 c(color);
    std::string out = ToHtmlStringRGB(color);
    AppendHexByte(out, c.a);
    return out;
}

} // namespace Engine
