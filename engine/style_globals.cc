/*
 * Turns the English names of three chosen options into numeric codes on the root node. Gender and
 * audience are two-way choices with a fallback, so both are written on each call; the address is
 * looked up in a table and written only on a match.
 */
#include "engine/style_globals.h"

#include <cstdint>

#include "engine/sentence_context.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"

namespace {

// Pairs the name of an address choice with the code stored for it.
struct AddressCode {
    const char* value;
    std::int32_t code;
};

// In the order in which the values are tried.
constexpr AddressCode kAddressCodes[] = {
    {"Formal", kValueSxFormal},
    {"Familiar", kValueSxFamiliar},
    {"Formal Plural", kValueSxFormalPlural},
    {"Familiar Plural", kValueSxFamiliarPlural},
    {"Informal", kValueSxInformalSingular},
    {"Informal Plural", kValueSxInformalPlural},
    {"Formal Masculine", kValueSxFormalMasculineSingular},
    {"Formal Masculine Plural", kValueSxFormalMasculinePlural},
    {"Formal Feminine", kValueSxFormalFeminineSingular},
    {"Formal Feminine Plural", kValueSxFormalFemininePlural},
};

// An option whose chosen name differs from `value` in any way counts as not chosen, which sends
// the caller to its fallback code.
bool Chosen(const COptionSettings& options, const char* option, const char* value) {
    return options.GetChoiceName(option) == CDynString(value);
}

} // namespace

void SetStyleGlobals(const CNodeRef& root, const COptionSettings& options) {
    root.SetGlobal(kGlobalAuthorGender,
                   CAttrValue(Chosen(options, "Author Gender", "Feminine") ? kValueGenFeminine
                                                                           : kValueGenMasculine));
    root.SetGlobal(kGlobalAudience, CAttrValue(Chosen(options, "Audience", "Direct Audience")
                                                   ? kValueDirectAudience
                                                   : kValueIndirectAudience));
    // With no match the loop simply ends, so a root that already holds an address code keeps it.
    const CDynString address = options.GetChoiceName("Address");
    for (const AddressCode& entry : kAddressCodes) {
        // Whole names are compared: "Formal Plural" passes over the "Formal" row and stops at its
        // own.
        if (address == CDynString(entry.value)) {
            root.SetGlobal(kGlobalAddressType, CAttrValue(entry.code));
            return;
        }
    }
}
