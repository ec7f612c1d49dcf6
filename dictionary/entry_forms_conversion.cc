#include "dictionary/entry_forms_conversion.h"

#include "model/attr_values.h"
#include "model/feature_bits.h"

CEntryForms EntryFormsOf(const CDictEntryRef& entry) {
    CEntryForms record;
    record.SetForm1(entry.GetRoot());
    record.SetPartOfSpeech(entry.GetPartOfSpeech());
    record.SetTag(entry.GetTag());
    record.SetFeatures(entry.GetAttrSpecs());
    record.SetForm2(entry.GetAltText());
    record.SetForm3(entry.GetFormText());
    record.SetForm4(entry.GetNoteText());
    record.SetCode(entry.GetExCode1());
    record.SetForm5(entry.GetExText());
    record.SetNumber(entry.GetExNumber2());
    return record;
}

CEntryHandle EntryOf(const CEntryForms& record) {
    // The feature bits that the specifications name, as the entry has them
    // when it is read back from its stored record: the spelling rules choose
    // a noun's class by its gender, and the forms stored for the entry must
    // be those of the class that its look-up gives it.
    CEntryHandle entry(record.GetForm1(), record.GetPartOfSpeech(), record.GetTag(), CAttrValues(),
                       FeaturesNamedBy(record.GetFeatures(), record.GetPartOfSpeech()),
                       record.GetForm2(), record.GetForm3(), record.GetForm4());
    if (entry.IsEmpty()) {
        return entry;
    }
    entry.AttrSpecsRef() = record.GetFeatures();
    entry.SetExText(record.GetForm5());
    entry.SetExCode1(record.GetCode());
    entry.SetExNumber2(record.GetNumber());
    return entry;
}

std::int32_t AppendEntryFormsOf(const CWordRef& word, const CDynString& root, CEntryList& list) {
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        const CDictEntryRef& entry = word.GetEntryAt(i);
        if (word.IsEntryMarked(i) != 0 || !(entry.GetRoot() == root)) {
            continue;
        }
        const CEntryForms record = EntryFormsOf(entry);
        if (record.GetStatus() != 0) {
            return record.GetStatus();
        }
        list.GetEntryFormsList()->Add(record);
    }
    return 0;
}

bool HasEntryWithRoot(const CWordRef& word, const CDynString& root) {
    for (std::uint8_t i = 0; i < word.GetEntryCount(); ++i) {
        if (word.GetEntryRoot(i) == root) {
            return true;
        }
    }
    return false;
}
