#include "morphology/word_readings.h"

#include "model/attr_values.h"
#include "model/feature_bits.h"
#include "model/lex_entry.h"

CDictEntryRef LiteralReading(const CDynString& text) {
    return CDictEntryRef(text, 0, CLexEntry::kLiteralTag, CAttrValues(), CFeatureBits(), text,
                         CDynString(), CDynString());
}

const CTaggedTextList& FormsOf(const CDictEntryRef& entry) {
    // A second handle reaches the list in place; the body stays with the
    // entry.
    CDictEntryRef reader = entry;
    return reader.TaggedTextsRef();
}

void SetLookupForm(CWordRef& word, std::uint8_t index, const CDynString& form) {
    CDictEntryRef own = word.GetEntryAt(index);
    own.MakeUnique();
    own.SetAuxText(form);
    word.SetEntryAt(index, own);
}

void RemoveMarked(CWordRef& word) {
    word.MakeUnique();
    word.RemoveMarkedEntries();
}
