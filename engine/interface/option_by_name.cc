/*
 * Looks up options and option values by comparing names in index order, so the lowest matching
 * index wins. Both searches ask the engine afresh on each call and keep nothing between calls.
 */
#include "engine/interface/option_by_name.h"

#include <cstddef>

namespace {

char16_t FoldAsciiUpper(char16_t c) {
    // Adding 0x20 maps 'S' (0x53) to 's' (0x73); a character outside the range, such as U+00C9,
    // comes back unchanged.
    return (c >= u'A' && c <= u'Z') ? c + (u'a' - u'A') : c;
}

bool EqualFoldingAscii(const CWideString& left, const CWideString& right) {
    // Equal lengths let one index run over both buffers; two empty names are equal.
    if (left.GetLength() != right.GetLength()) {
        return false;
    }
    const char16_t* l = left.GetData();
    const char16_t* r = right.GetData();
    for (std::size_t i = 0; i < left.GetLength(); ++i) {
        if (FoldAsciiUpper(l[i]) != FoldAsciiUpper(r[i])) {
            return false;
        }
    }
    return true;
}

} // namespace

std::int32_t FindOptionByName(MTApi& engine, std::int32_t session, const CWideString& name) {
    const std::int32_t count = engine.OptionCount(session);
    for (std::int32_t i = 0; i < count; ++i) {
        if (EqualFoldingAscii(engine.OptionName(session, i), name)) {
            return i;
        }
    }
    return -1;
}

std::int32_t FindOptionValueByName(MTApi& engine, std::int32_t session, std::int32_t option,
                                   const CWideString& name) {
    // Checked first, so that the engine is not asked for the values of an option it does not have.
    if (option < 0 || option >= engine.OptionCount(session)) {
        return -1;
    }
    const std::int32_t count = engine.OptionValueCount(session, option);
    for (std::int32_t i = 0; i < count; ++i) {
        if (EqualFoldingAscii(engine.OptionValueName(session, option, i), name)) {
            return i;
        }
    }
    return -1;
}
