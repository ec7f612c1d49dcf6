/*
 * Goes by the very last character alone, so a "?" with a closing quote after it adds no mark.
 * Inserting at position 0 keeps what the prefix already holds, behind the mark.
 */
#include "surface/services/inverted_mark.h"

#include "core/language_table.h"
#include "surface/services/word_chars.h"

void AddSpanishInvertedMark(std::int32_t language, const CDynString& sentence, CDynString& prefix) {
    if (language != kLangSpanish) {
        return;
    }
    switch (CharFromEnd(sentence, 0)) {
    case '!':
        prefix.InsertChar(0, '\xA1');
        break;
    case '?':
        prefix.InsertChar(0, '\xBF');
        break;
    default:
        break;
    }
}
