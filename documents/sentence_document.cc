/*
 * Keeps a document's sentences in a record list and works on one of them at a time through
 * `current_`, the record at the cursor. Searches step forward from the cursor and test that
 * record; edits seek first, change it in place and mark the document modified. The searches are
 * layered: StepWhile passes over sentences by kind and translation, and FindAccepted repeats such
 * a search with a further test on the source text. An error, once set, blocks seeking and
 * searching, so callers must clear it before going on.
 */
#include "documents/sentence_document.h"

#include "core/file_area.h"
#include "core/file_names.h"

// The base is constructed before `current_`, so its constructor may keep this address but must not
// use the object behind it yet.
CSentenceDocument::CSentenceDocument() : CVmList<CProjectSentence>(&current_, 0) {}

CSentenceDocument::~CSentenceDocument() {
    DeleteShadowFile();
    if (project_file_ != nullptr) {
        project_file_->Close();
    }
}

// Emptying the name makes a second call harmless, as when the destructor runs after Reset.
void CSentenceDocument::DeleteShadowFile() {
    if (shadow_file_name_.GetLength() > 0) {
        DeleteAreaFile(AREA_TEMP, shadow_file_name_);
        shadow_file_name_.Empty();
    }
}

// The name, languages, options, header fields and modified flag keep their values; a caller that
// reuses the object sets them itself.
void CSentenceDocument::Reset() {
    Rewind();
    current_ = CProjectSentence();
    DeleteShadowFile();
}

void CSentenceDocument::WriteRecord(const CProjectSentence& record, CRecordBuffer& buffer) {
    buffer.WriteString(record.source);
    buffer.WriteString(record.translation);
    buffer.WriteBytes(&record.kind, sizeof record.kind);
    buffer.WriteString(record.qa_text);
    buffer.WriteString(record.extra_text);
}

// Mirrors WriteRecord from its last field to its first. A field added to one must take the
// matching place in the other, or every field popped after it is misread.
void CSentenceDocument::ReadRecord(CProjectSentence& record, CRecordBuffer& buffer) {
    buffer.ReadString(record.extra_text);
    buffer.ReadString(record.qa_text);
    // Its size must equal that of the kind WriteRecord pushes, since raw bytes carry no length of
    // their own.
    std::int32_t kind = 0;
    buffer.ReadBytes(&kind, sizeof kind);
    record.kind = kind;
    buffer.ReadString(record.translation);
    buffer.ReadString(record.source);
}

bool CSentenceDocument::CopyRecord(const CProjectSentence& source, CProjectSentence& destination) {
    destination = source;
    return true;
}

void CSentenceDocument::SetErrorOnce(std::int32_t error) {
    if (!HasError()) {
        SetError(error);
    }
}

bool CSentenceDocument::Seek(std::int32_t index) {
    return !HasError() && CVmList<CProjectSentence>::Seek(index);
}

CProjectSentence* CSentenceDocument::Current() {
    return HasError() || GetCount() == 0 ? nullptr : &current_;
}

bool CSentenceDocument::First() {
    return GetCount() > 0 && Seek(0);
}

CProjectSentence* CSentenceDocument::NextSentence() {
    return GetCount() > 0 && Next() ? &current_ : nullptr;
}

template <typename Skip> bool CSentenceDocument::StepWhile(Skip skip) {
    if (HasError() || GetCount() == 0) {
        return false;
    }
    // The test comes before the step, so the current sentence can be the answer. When nothing is
    // found, the cursor is not put back.
    while (skip(current_)) {
        if (!Next()) {
            return false;
        }
    }
    return true;
}

bool CSentenceDocument::FindTranslatable() {
    return StepWhile([](const CProjectSentence& s) { return !s.IsTranslatable(); });
}

bool CSentenceDocument::NextWithoutTranslation() {
    return StepWhile([](const CProjectSentence& s) {
        return !s.IsTranslatable() || s.translation.GetLength() > 0;
    });
}

template <typename Accept>
bool CSentenceDocument::FindAccepted(bool (CSentenceDocument::*find)(), Accept accept) {
    while ((this->*find)()) {
        if (accept(current_)) {
            return true;
        }
        // `find` starts with the current sentence, so without this step it would return the same
        // refused sentence forever.
        if (!Next()) {
            return false;
        }
    }
    return false;
}

bool CSentenceDocument::NextUntranslated() {
    return FindAccepted(&CSentenceDocument::NextWithoutTranslation,
                        [](const CProjectSentence& s) { return !IsCodesOnly(s.source); });
}

bool CSentenceDocument::FindUntranslated() {
    return FindAccepted(&CSentenceDocument::FindTranslatable,
                        [](const CProjectSentence& s) { return !IsCodesOnly(s.source); });
}

bool CSentenceDocument::NextNonEmptySentence() {
    return FindAccepted(&CSentenceDocument::NextUntranslated,
                        [](const CProjectSentence& s) { return HasVisibleText(s.source); });
}

bool CSentenceDocument::GetSentenceText(int text_kind, std::int32_t index, CDynString& text) {
    text.Empty();
    if (HasError() || (text_kind != kTextSource && text_kind != kTextTranslation)) {
        return false;
    }
    if (index >= GetCount() && index != 0 && index != 1) {
        return false;
    }
    // One sentence at most is appended. With one sentence present, index 1 is reached after the
    // append; in an empty document it is still out of range, which sets the error.
    if ((index >= GetCount() && !Append(CProjectSentence())) || !Seek(index)) {
        SetError(kDocumentNoSentence);
        return false;
    }
    const bool translated = text_kind == kTextTranslation && current_.kind != kSentenceKeptAsIs &&
                            current_.translation.GetLength() > 0;
    text = translated ? current_.translation : current_.source;
    return true;
}

bool CSentenceDocument::SetSentenceText(int text_kind, std::int32_t index, const CDynString& text) {
    if (HasError()) {
        return false;
    }
    // Only index 0 of an empty document creates a sentence here, unlike in GetSentenceText. Any
    // other index out of range sets the error and so blocks later calls.
    if ((GetCount() == 0 && index == 0 && !Append(CProjectSentence())) || !Seek(index)) {
        SetError(kDocumentNoSentence);
        return false;
    }
    switch (text_kind) {
    case kTextSource:
        current_.source = text;
        // A translation made from the former source no longer fits the new one.
        ResetTranslation(current_);
        break;
    case kTextTranslation:
        current_.translation = text;
        // Left at this kind, the sentence would keep answering its source in GetSentenceText, and
        // the new translation would stay hidden.
        if (current_.kind == kSentenceKeptAsIs) {
            current_.kind = kSentenceToTranslate;
        }
        break;
    case kTextQa:
        current_.qa_text = text;
        break;
    default:
        // An unknown kind counts as success and leaves the modified flag alone, though the cursor
        // has already moved to `index`.
        return true;
    }
    SetModified();
    return true;
}

bool CSentenceDocument::AppendSentence(const CDynString& text) {
    CProjectSentence sentence;
    sentence.kind = text.GetLength() == 0 ? kSentenceKeptAsIs : kSentenceToTranslate;
    sentence.source = text;
    if (!Append(sentence)) {
        return false;
    }
    SetModified();
    return true;
}

// Sentences of other kinds are left as they are, and the QA text is kept for all kinds.
void CSentenceDocument::ResetTranslation(CProjectSentence& sentence) {
    if (sentence.IsTranslatable()) {
        sentence.translation.Empty();
        sentence.extra_text.Empty();
    } else if (sentence.kind == kSentenceKeptAsIs) {
        sentence.translation = sentence.source;
    }
}

void CSentenceDocument::ResetCurrentTranslation() {
    if (Current() != nullptr) {
        ResetTranslation(current_);
        SetModified();
    }
}

bool CSentenceDocument::ResetAllTranslations() {
    const std::int32_t was_current = GetIndex();
    if (!First()) {
        return false;
    }
    do {
        ResetTranslation(current_);
    } while (!AtLast() && Next());
    SetModified();
    return AtLast() && Seek(was_current);
}

bool CSentenceDocument::TranslationEqualsQa() {
    if (Current() == nullptr) {
        return false;
    }
    return TextWithoutCodes(current_.translation) == TextWithoutCodes(current_.qa_text);
}

void CSentenceDocument::GetLanguagePair(std::int32_t& source, std::int32_t& target) const {
    source = source_language_;
    target = target_language_;
}

void CSentenceDocument::SetLanguagePair(std::int32_t source, std::int32_t target) {
    source_language_ = source;
    target_language_ = target;
}
