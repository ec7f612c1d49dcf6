#include "model/entry_alt_text.h"

#include "model/dict_entry.h"
#include "model/dict_entry_ex.h"
#include "model/entry_handle.h"

namespace {

// True when `copy` got what `source` holds: the same count and status.
template <typename List> bool SameList(const List& copy, const List& source) {
    return copy.GetCount() == source.GetCount() && copy.GetStatus() == source.GetStatus();
}

} // namespace

// The entry bodies keep their alternative text fixed from construction, so
// the entry is rebuilt around the new text: made from its fields, then given
// every field that the entry interface can set. The language (999) and the
// number list (empty) of a dictionary entry cannot be changed through that
// interface either, so the rebuilt body holds what the old one held.
bool ReplaceEntryAltText(CDictEntryRef& entry, const CDynString& text) {
    const CLexEntryBase* body = entry.GetBody();
    if (dynamic_cast<const CDictEntry*>(body) == nullptr) {
        return false;
    }
    const bool extended = dynamic_cast<const CDictEntryEx*>(body) != nullptr;
    const CDynString root = entry.GetRoot();
    const std::uint8_t partOfSpeech = entry.GetPartOfSpeech();
    const std::uint8_t tag = entry.GetTag();
    const CAttrValues attributes = entry.GetAttributes();
    const CFeatureBits features = entry.GetFeatures();
    const CDynString formText = entry.GetFormText();
    const CDynString noteText = entry.GetNoteText();
    CDictEntryRef fresh = extended ? CDictEntryRef(CEntryHandle(root, partOfSpeech, tag, attributes,
                                                                features, text, formText, noteText))
                                   : CDictEntryRef(root, partOfSpeech, tag, attributes, features,
                                                   text, formText, noteText);
    if (fresh.IsEmpty()) {
        return false;
    }
    fresh.SurfaceRef() = entry.GetSurface();
    const CAttrSpecList specs = entry.GetAttrSpecs();
    fresh.AttrSpecsRef() = specs;
    fresh.TaggedTextsRef() = entry.TaggedTextsRef();
    fresh.SetMark(entry.GetMark());
    fresh.SetAuxText(entry.GetAuxText());
    fresh.SetAuxFlag(entry.GetAuxFlag());
    fresh.SetMemberIndex(entry.GetMemberIndex());
    if (extended) {
        fresh.SetExCode1(entry.GetExCode1());
        fresh.SetExCode2(entry.GetExCode2());
        fresh.SetExNumber1(entry.GetExNumber1());
        fresh.SetExNumber2(entry.GetExNumber2());
        fresh.SetExText(entry.GetExText());
    }
    if (!SameList(fresh.AttrSpecsRef(), specs) ||
        !SameList(fresh.TaggedTextsRef(), entry.TaggedTextsRef())) {
        return false;
    }
    entry = fresh;
    return true;
}
