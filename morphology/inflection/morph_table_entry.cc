/*
 * Prepares a table ending for both directions of inflection: the text is stored untouched, while
 * its key is trimmed and taken apart. The last character and the comma parts are read before the
 * brace section is cut off, so they still see it.
 */
#include "morphology/inflection/morph_table_entry.h"

#include "core/lang_string.h"
#include "core/string_tokenizer.h"

CMorphTableEntry CMorphTableEntry::Make(std::uint8_t flags, std::uint8_t stemRule,
                                        const CDynString& text, std::int32_t language) {
    CMorphTableEntry entry;
    entry.flags = flags;
    entry.stem_rule = stemRule;
    entry.text = text;
    CDynString key = MakeEntryKey(text, language);
    if (key.CharAt(0) == '`') {
        key.Delete(0, 1);
    }
    const std::uint32_t length = key.GetLength();
    entry.last_character = length == 0 ? '\0' : key.CharAt(length - 1);

    std::uint16_t comma = 0;
    if (entry.IsTwoPart() && key.FindChar(',', comma, CDynString::kExact, 0)) {
        entry.first_part = key.Mid(0, comma);
        entry.second_part = key.Mid(comma + 1u, length - comma - 1u);
    }

    std::uint16_t brace = 0;
    if (key.FindChar('{', brace, CDynString::kExact, 0)) {
        entry.brace_position = static_cast<std::uint8_t>(brace);
        // With the key "a{b|c}", brace is 1; dropping the last character leaves "a{b|c", the items
        // are "b" and "c", and the key ends as "a".
        key.CutEnd(1);
        CStringTokenizer items(key.Mid(brace + 1u, key.GetLength() - brace - 1u), "|");
        CDynString item;
        while (items.NextToken(item)) {
            entry.alternatives.Add(item);
        }
        key.Crop(0, brace);
    }
    entry.key = key;
    return entry;
}
