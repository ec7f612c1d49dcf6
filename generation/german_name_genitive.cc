/*
 * Builds the possessive from the name's last byte alone, lowercased first, so that "MAX" becomes
 * "MAX'".
 */
#include "generation/german_name_genitive.h"

#include "core/char_tables.h"

CDynString GermanNameGenitive(const CDynString& name) {
    if (name.GetLength() == 0) {
        return name;
    }
    CDynString genitive = name;
    const auto last = LowerCaseOf(static_cast<unsigned char>(name.CharAt(name.GetLength() - 1)));
    // 0xDF is "ß" in Latin-1.
    const bool hissing = last == 's' || last == 'x' || last == 'z' || last == 0xDF;
    genitive.AppendChar(hissing ? '\'' : 's');
    return genitive;
}
