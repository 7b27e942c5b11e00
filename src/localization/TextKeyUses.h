#pragma once
// The text keys built code looks up, each with the first place that looks
// it up ("src/run/Run.cpp:120"): code looks texts up through the StringID
// constants only, so the build finds every lookup in the sources
// (vellgate-string-ids --uses writes the table into the generated library
// vg_text_key_uses, which whoever calls LookedUpTextKeys links).

#include <span>

namespace Vellgate::Localization {

struct TextKeyUse {
    const char* key;
    const char* user;
};

std::span<const TextKeyUse> LookedUpTextKeys();

} // namespace Vellgate::Localization
