/*
 * Builds a fixed list of nine section codes, giving each argument the value kind, plain number,
 * flag or signed number, that its code carries.
 */
#include "filters/mdf/section_defaults.h"

#include "documents/mdf_code.h"
#include "documents/mdf_value.h"

CMdfCodeList DefaultSectionCodes() {
    const CMdfValue zero(kMdfValueNumber, 0);
    const CMdfValue one(kMdfValueNumber, 1);
    const CMdfValue off(kMdfValueFlag, 0);
    // Lengths use the signed kind, which can also carry a negative margin.
    const auto length = [](std::int32_t value) { return CMdfValue(kMdfValueSigned, value); };
    CMdfCodeList codes;
    // Codes are appended in this order, so "sv0" is item 0.
    codes.AppendCode(CMdfCode("sv0", one, zero, zero, zero, zero, zero));
    codes.AppendCode(CMdfCode("si0", length(3600), length(3600), length(23400), length(32400)));
    codes.AppendCode(CMdfCode("sm0", zero, zero));
    codes.AppendCode(CMdfCode("sa0", off));
    codes.AppendCode(CMdfCode("sb0", off, zero, zero));
    codes.AppendCode(CMdfCode("sc0", zero));
    codes.AppendCode(CMdfCode("sd0", one));
    codes.AppendCode(CMdfCode("se0", zero, zero));
    codes.AppendCode(CMdfCode("sf0", zero, zero));
    return codes;
}
