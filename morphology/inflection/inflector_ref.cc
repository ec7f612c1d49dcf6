/*
 * Gives callers counted, shared access to an inflector and builds lists of a root's forms with it.
 * Queries test for a missing inflector and answer with an empty or zero value, so a failed
 * construction shows in the status and not as a crash. Generation wraps the root's data in a
 * temporary entry and passes it to the inflector. The two list builders share one walk over groups
 * and forms and differ in what they do with each form it finds.
 */
#include "morphology/inflection/inflector_ref.h"

#include "model/counted_body.h"
#include "model/feature_bits.h"
#include "model/form_item.h"
#include "model/lex_entry_ref.h"
#include "morphology/inflection/be_forms.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/make_inflector.h"

CInflectorRef::CInflectorRef(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language)
    : inflector_(MakeInflector(tableFile, dictionary, language)) {
    // Out of memory is recorded in the reference, as there is no inflector to carry a status.
    if (inflector_ == nullptr) {
        status_ = kStatusOutOfMemory;
        return;
    }
    CountedBody::AddReference(inflector_);
    // The status must be read before the next line resets it, or a failure to load the tables
    // would be lost.
    status_ = inflector_->GetStatus();
    inflector_->SetStatus(CInflector::kStatusReady);
}

CInflectorRef::CInflectorRef(CInflector* inflector) : inflector_(inflector) {
    CountedBody::AddReference(inflector_);
}

// The inflector is shared, but each reference has its own copy of the status.
CInflectorRef::CInflectorRef(const CInflectorRef& other)
    : status_(other.status_), inflector_(other.inflector_) {
    CountedBody::AddReference(inflector_);
}

CInflectorRef& CInflectorRef::operator=(const CInflectorRef& other) {
    CountedBody::Share(inflector_, other.inflector_);
    status_ = other.status_;
    return *this;
}

CInflectorRef::~CInflectorRef() {
    CountedBody::Release(inflector_);
}

CDynString CInflectorRef::ListItem(std::uint32_t row, std::uint32_t item) const {
    return inflector_ != nullptr ? inflector_->ListItem(row, item) : CDynString();
}

std::uint8_t CInflectorRef::CountVowelEnds(const CDynString& word) const {
    return inflector_ != nullptr ? inflector_->CountVowelEnds(word) : 0;
}

std::uint8_t CInflectorRef::FormGroupCount(std::uint8_t partOfSpeech) const {
    return inflector_ != nullptr ? inflector_->FormGroupCount(partOfSpeech) : 0;
}

std::uint8_t CInflectorRef::FormCount(std::uint8_t partOfSpeech, std::uint8_t group) const {
    return inflector_ != nullptr ? inflector_->FormCount(partOfSpeech, group) : 0;
}

bool CInflectorRef::GenerateForm(const CDynString& root, std::uint8_t partOfSpeech,
                                 std::uint8_t tag, const CAttrSpecList& specs, std::uint8_t group,
                                 std::uint8_t form, CDynString& text, CDynString& leading) const {
    if (inflector_ == nullptr) {
        return false;
    }
    CLexEntryRef entry;
    entry.PartOfSpeechRef() = partOfSpeech;
    entry.TagRef() = tag;
    entry.AttrSpecsRef() = specs;
    // The features matter to the result: the inflector reads the restricting verb bit from them
    // before it consults the tables.
    entry.FeaturesRef() = FeaturesNamedBy(specs, partOfSpeech);
    // The inflector takes the root from text and writes the form over it, so text must be set
    // before the call. After a false result it may hold the root or nothing.
    text = root;
    bool ok = false;
    inflector_->GenerateForm(text, entry, group, form, ok, leading);
    return ok;
}

// Groups and forms count from 1, as the inflector expects. Without an inflector the group count is
// 0 and nothing is visited.
template <typename Visit>
void CInflectorRef::ForEachGeneratedForm(const CDynString& root, std::uint8_t partOfSpeech,
                                         std::uint8_t tag, const CAttrSpecList& specs,
                                         Visit visit) const {
    const std::uint8_t groups = FormGroupCount(partOfSpeech);
    for (std::uint8_t group = 1; group <= groups; ++group) {
        const std::uint8_t forms = FormCount(partOfSpeech, group);
        for (std::uint8_t form = 1; form <= forms; ++form) {
            // Both texts are new for each form, so nothing carries over from the one before.
            CDynString text;
            CDynString prefix;
            // A missing form is skipped and the walk goes on, since later forms may exist.
            if (GenerateForm(root, partOfSpeech, tag, specs, group, form, text, prefix)) {
                visit(group, form, prefix, text);
            }
        }
    }
}

bool CInflectorRef::InflectAll(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                               const CAttrSpecList& specs, CDynStringArray& forms) const {
    ForEachGeneratedForm(root, partOfSpeech, tag, specs,
                         [&forms](std::uint8_t, std::uint8_t, const CDynString& prefix,
                                  const CDynString& text) { forms.Add(prefix + text); });
    return true;
}

bool CInflectorRef::FormItems(const CDynString& root, std::uint8_t partOfSpeech, std::uint8_t tag,
                              const CAttrSpecList& specs, CTaggedTextList& items) const {
    ForEachGeneratedForm(root, partOfSpeech, tag, specs,
                         [&items, &root](std::uint8_t group, std::uint8_t form,
                                         const CDynString& prefix, const CDynString& text) {
                             // The prefix is left out of this test, so a form that equals the root
                             // is skipped even when a particle precedes it.
                             if (text == root) {
                                 return;
                             }
                             // The form index holds the words a stand-in
                             // of be stands for, so that "is" finds be.
                             const CBeForm be = BeFormOf(text);
                             if (be == CBeForm::kNone) {
                                 items.Append(CFormItem(0, group, form, prefix + text));
                                 return;
                             }
                             // Each word gets its own item with the same group and form, so one
                             // form can yield several items.
                             for (const char* word : BeWordsOf(be)) {
                                 items.Append(CFormItem(0, group, form, prefix + CDynString(word)));
                             }
                         });
    return true;
}
