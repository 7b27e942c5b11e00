/*
 * Finds styles and materials by exact name and refuses a sheet with bad entries when it loads.
 * Reflect ties Check to the load; Check uses the two lookups to spot repeated names and
 * HoldsStyleTag to scan each style's markup.
 */
#include "engine/text/TextStyleSheet.h"

#include "engine/base/AsciiText.h"
#include "engine/base/Errors.h"
#include "engine/reflect/TypeBuilder.h"

namespace Engine {

namespace {

// Tries every '<' in turn, so a style tag behind other tags is found too. Closing tags count and
// case does not: "</STYLE>" is a hit, "<styles>" is not.
bool HoldsStyleTag(std::string_view markup) {
    for (std::size_t at = markup.find('<'); at != std::string_view::npos; at = markup.find('<', at + 1)) {
        std::string_view rest = markup.substr(at + 1);
        if (!rest.empty() && rest.front() == '/') rest.remove_prefix(1);
        if (rest.size() < 5 || !AsciiText::EqualsIgnoreCase(rest.substr(0, 5), "style")) continue;
        // "style" is the whole tag name (names are letters).
        const char next = rest.size() > 5 ? rest[5] : '\0';
        // Markup that ends right after "style" counts as a tag too, since next is then '\0'.
        if (!((next >= 'a' && next <= 'z') || (next >= 'A' && next <= 'Z'))) return true;
    }
    return false;
}

} // namespace

// The result points into the vector, so adding or removing styles can leave it dangling.
const TextStyle* TextStyleSheet::Find(std::string_view name) const {
    for (const TextStyle& style : styles)
        if (style.name == name) return &style;
    return nullptr;
}

const TextMaterial* TextStyleSheet::FindMaterial(std::string_view name) const {
    for (const TextMaterial& material : materials)
        if (material.name == name) return &material;
    return nullptr;
}

void TextStyleSheet::Check() const {
    for (std::size_t i = 0; i < styles.size(); ++i) {
        const TextStyle& style = styles[i];
        if (style.name.empty()) throw InvalidDataError("styles[" + std::to_string(i) + "]: a style needs a name");
        // Find returns the first match, so the second of two equal names gets the other's address
        // and fails here.
        if (Find(style.name) != &style) throw InvalidDataError("styles: two styles are named \"" + style.name + "\"");
        if (HoldsStyleTag(style.opening) || HoldsStyleTag(style.closing))
            throw InvalidDataError("styles: the style \"" + style.name + "\" holds a style tag");
    }
    for (std::size_t i = 0; i < materials.size(); ++i) {
        const TextMaterial& material = materials[i];
        if (material.name.empty())
            throw InvalidDataError("materials[" + std::to_string(i) + "]: a material needs a name");
        if (FindMaterial(material.name) != &material)
            throw InvalidDataError("materials: two materials are named \"" + material.name + "\"");
        // Written as a negated >= so that NaN is refused as well.
        if (!(material.outlineWidth >= 0.0f))
            throw InvalidDataError("materials: the material \"" + material.name + "\" has a negative outline width");
    }
}

void TextStyleSheet::Reflect(TypeBuilder<TextStyleSheet>& t) {
    t.Name("TextStyleSheet")
        .Field("styles", &TextStyleSheet::styles)
        .Field("materials", &TextStyleSheet::materials)
        .LoadCheck([](const TextStyleSheet& sheet) { sheet.Check(); });
}

} // namespace Engine
