#include "dictionary/entry_key.h"

#include "core/lang_string.h"

CDynString MakeEntryKey(const CDynString& text, std::int32_t language) {
    // Accents go first: German spells ß out as "ss" before upper-casing,
    // which leaves ß itself unchanged.
    CLangString folded(text, language);
    folded.RemoveAccents();
    return folded.GetText().Upper();
}
