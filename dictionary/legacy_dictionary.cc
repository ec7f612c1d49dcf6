/*
 * Answers look-ups, stepping and browsing for a read-only dictionary by combining an entry file
 * with an optional form file. Every read takes the same path: the entry file searches its index
 * and decodes one record into the shared record_, and HandOut then turns the outcome into a status
 * and passes the word's entries to the caller. The entry file keeps a current position which each
 * successful search moves, and headword stepping and cursors start from it. Public calls reset the
 * status to 0 before they touch a file, so that an earlier failure is not reported again. Form
 * look-ups go through FormFile, whose null answer means that there are no forms and is not an
 * error.
 */
#include "dictionary/legacy_dictionary.h"

#include <new>

#include "core/language_table.h"
#include "dictionary/entry_forms_conversion.h"
#include "dictionary/legacy_dictionary_cursor.h"
#include "dictionary/root_order.h"
#include "dictionary/shared_directory.h"
#include "dictionary/table_status.h"
#include "dictionary/word_hand_over.h"

namespace {

const char* const kEntryExtension = "IDD";
const char* const kFormExtension = "IID";
// The dictionary's name leaves out the first two characters of its file
// name (the language letters).
constexpr std::uint32_t kNamePrefixLength = 2;

bool IsEmpty(const CDynString& text) {
    return text.GetLength() == 0;
}

bool SortsBefore(const CDynString& a, const CDynString& b) {
    return a.Compare(b, CDynString::kExact) == CDynString::kSortsBefore;
}

bool SortsAfter(const CDynString& a, const CDynString& b) {
    return a.Compare(b, CDynString::kExact) == CDynString::kSortsAfter;
}

} // namespace

CLegacyDictionary::CLegacyDictionary(std::int32_t sourceLanguage, std::int32_t targetLanguage,
                                     const CDynString& path)
    : CDictionary(sourceLanguage, targetLanguage), record_(sourceLanguage, targetLanguage),
      path_(path) {
    modifiable_ = false;

    SetLocation(IsInSharedDirectory(path));

    // The entry file gets the address of record_ and decodes each record into it, so one record
    // object serves all reads. The true selects the compressed record and index layout.
    entry_file_.reset(new (std::nothrow) CLegacyDictionaryFile(
        path.ChangeExtension(kEntryExtension), &record_, true));
    // A failed allocation or an unreadable form file sets no status here: FormFile tests for both
    // on each use, and the dictionary works on without forms.
    form_index_.reset(new (std::nothrow) CFormIndexTable(
        CFormIndexTable::LegacyFormat{}, path.ChangeExtension(kFormExtension), sourceLanguage));
    if (entry_file_ == nullptr) {
        SetStatus(CLegacyDictionaryFile::kCantOpen);
        return;
    }
    SetStatus(entry_file_->GetStatus());
    // The abbreviations come from the entry file's header, so they are taken only when that file
    // opened without an error.
    if (!HasError()) {
        abbreviations_.AddList(entry_file_->GetAbbreviations());
    }
}

CLegacyDictionary::~CLegacyDictionary() = default;

// All form look-ups fetch the file here, so the two tests stand in one place: the index object may
// be null after a failed allocation, or present but not open.
CLegacyDictionaryFile* CLegacyDictionary::FormFile() {
    if (form_index_ == nullptr || !form_index_->IsOpen()) {
        return nullptr;
    }
    return form_index_->GetLegacyFile();
}

// A null entry file counts as kCantOpen, so callers may skip their call on a null file and still
// end with the right status from here.
bool CLegacyDictionary::TakeFileStatus() {
    SetStatus(entry_file_ != nullptr ? entry_file_->GetStatus() : CLegacyDictionaryFile::kCantOpen);
    return !HasError();
}

// The order of the tests decides what the caller learns. A file error comes first, then a plain
// miss (false with status 0), then a record that was read but did not decode, and last an error
// while handing over. A record that decodes to a word without entries also gives false with status
// 0.
bool CLegacyDictionary::HandOut(bool decoded, CWordRef& word) {
    if (!TakeFileStatus() || !decoded) {
        return false;
    }
    // The reader does not look at how the record decoded: a damaged record
    // must not pass for a missing word.
    if (record_.GetStatus() != 0) {
        SetStatus(record_.GetStatus());
        // record_ is used again by the next read, so its error is cleared once the dictionary has
        // taken it over.
        record_.SetStatus(0);
        return false;
    }
    CSimpleWordRef read;
    record_.GetObject(read);
    HandOverEntries(read, word);
    if (word.GetStatus() != 0) {
        SetStatus(word.GetStatus());
        return false;
    }
    return word.GetEntryCount() != 0;
}

// The key goes to the search unfolded, so the caller must pass it in key form. The search settles
// on a neighbour when the key is missing, and a true answer therefore does not mean an exact
// match.
bool CLegacyDictionary::ReadNearest(CDynString key, CWordRef* word) {
    SetStatus(0);
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    const bool read = entry_file_ != nullptr && entry_file_->ReadRecord(key);
    return HandOut(read, *word);
}

bool CLegacyDictionary::FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) {
    SetStatus(0);
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    std::uint8_t found = 0;
    const bool read = entry_file_ != nullptr && entry_file_->FindLongestPrefix(text, found);
    // The length is written as soon as the file has found a prefix, before HandOut judges the
    // record. A caller may thus see a length although the call answers false.
    if (read && length != nullptr) {
        *length = found;
    }
    return HandOut(read, *word);
}

bool CLegacyDictionary::Contains(CDynString key) {
    SetStatus(0);
    const bool found = entry_file_ != nullptr && entry_file_->FindExact(MakeKey(key));
    return TakeFileStatus() && found;
}

bool CLegacyDictionary::StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech,
                                     CWordRef* word) {
    SetStatus(0);
    if (word == nullptr) {
        SetStatus(TBL_RECNOTFOUND);
        return false;
    }
    // A handle without a text of its own is placed by the root of its first entry.
    CDynString text = word->GetExtText();
    if (IsEmpty(text)) {
        text = word->GetEntryRoot(0);
    }
    // FindExact is called for its side effect too: it puts the file's current position on the
    // headword, and the loop below starts from there.
    const bool found = entry_file_ != nullptr && entry_file_->FindExact(MakeKey(text));
    if (!TakeFileStatus() || !found) {
        return false;
    }
    const bool forward = direction >= 1;
    // Each successful step also moves the entry file's current position, so asking for it again on
    // the next pass goes on from the headword just rejected. The loop ends at a match, at either
    // end of the file or at an error. By then the handle may already hold the entries of a
    // rejected headword.
    for (;;) {
        CLegacyDictionaryFile::Position position = GetPosition();
        const bool stepped =
            forward ? entry_file_->Next(position) : entry_file_->Previous(position);
        if (!HandOut(stepped, *word)) {
            return false;
        }
        if (partOfSpeech == 0 || word->GetEntryPartOfSpeech(0, true) == partOfSpeech) {
            // The text follows the headword reached, so that the next call with the same handle
            // steps on from here and not from the old word.
            word->SetExtText(word->GetEntryRoot(0));
            return true;
        }
    }
}

bool CLegacyDictionary::GetForms(CDynString key, CTaggedTextList& forms) {
    SetStatus(0);
    if (FormFile() == nullptr) {
        return false;
    }
    // The form index keeps its own status, and the dictionary takes it over whether or not forms
    // were found.
    const bool found = form_index_->GetForms(key, forms);
    SetStatus(form_index_->GetStatus());
    return found;
}

bool CLegacyDictionary::HasFormIndex() {
    return FormFile() != nullptr;
}

std::unique_ptr<CDictionaryCursor> CLegacyDictionary::CreateCursor() {
    std::unique_ptr<CDictionaryCursor> cursor(new (std::nothrow) CLegacyDictionaryCursor(this));
    // A cursor that could not be set up is dropped, so callers have only null to test for, whether
    // memory or the entry file was lacking.
    if (cursor != nullptr && cursor->GetStatus() != 0) {
        cursor.reset();
    }
    return cursor;
}

const CStringSet& CLegacyDictionary::GetAbbreviations() {
    return abbreviations_;
}

std::int32_t CLegacyDictionary::Count() {
    return entry_file_ != nullptr ? entry_file_->Count() : 0;
}

std::int32_t CLegacyDictionary::CurrentOrdinal() {
    return entry_file_ != nullptr ? entry_file_->CurrentOrdinal() : 0;
}

CDynString CLegacyDictionary::KeyAtPosition(std::int32_t position) {
    SetStatus(0);
    CDynString key;
    if (entry_file_ != nullptr) {
        key = entry_file_->KeyAt(position);
    }
    // The status is taken even when the key is empty: this tells an ordinal out of range (status
    // 0) from a failed read.
    TakeFileStatus();
    return key;
}

CDictDescriptor CLegacyDictionary::GetInfo() {
    const CDynString description =
        entry_file_ != nullptr ? entry_file_->GetDescription() : CDynString();
    return CDictDescriptor(path_.GetFileName().Mid(kNamePrefixLength, CDynString::kRestOfString),
                           description, LangIdOfLanguage(GetSourceLanguage()),
                           LangIdOfLanguage(GetTargetLanguage()), 0, 0, GetLocation() ? 1 : 0,
                           IsEnabled() ? 1 : 0);
}

bool CLegacyDictionary::FillInfo(CDictDescriptorArray& descriptors) {
    descriptors.Add(GetInfo());
    return true;
}

bool CLegacyDictionary::HasEntryText(std::int32_t, CDynString text) {
    SetStatus(0);
    CSimpleWordRef word = NewWord();
    // FindEntry works with the folded key, under which several spellings may stand. The exact text
    // is therefore compared with the roots afterwards.
    if (!FindEntry(MakeKey(text), &word)) {
        return false;
    }
    return HasEntryWithRoot(word, text);
}

CEntryList CLegacyDictionary::ReadEntryForms(const CDynString& text) {
    SetStatus(0);
    CEntryList list(LangIdOfLanguage(GetSourceLanguage()), LangIdOfLanguage(GetTargetLanguage()));
    CSimpleWordRef word = NewWord();
    if (!FindEntry(MakeKey(text), &word)) {
        // A missing key and a failed read both give the empty list, and only the status tells them
        // apart.
        return list;
    }
    SetStatus(AppendEntryFormsOf(word, text, list));
    return list;
}

CEntryList CLegacyDictionary::GetEntryForms(std::int32_t, CDynString word) {
    return ReadEntryForms(word);
}

CEntryList CLegacyDictionary::GetEntryFormsForUpdate(std::int32_t, CDynString word) {
    return ReadEntryForms(word);
}

std::int32_t CLegacyDictionary::AppendEntry(std::int32_t, CDynString, CEntryList*,
                                            CTaggedPairList&) {
    return kReadOnly;
}

std::int32_t CLegacyDictionary::StoreEntry(std::int32_t, CDynString, CEntryList*, CTaggedPairList&,
                                           CTaggedPairList&) {
    return kReadOnly;
}

std::int32_t CLegacyDictionary::StoreEntryAndRelease(std::int32_t, CDynString, CEntryList*,
                                                     CTaggedPairList&, CTaggedPairList&) {
    return kReadOnly;
}

std::int32_t CLegacyDictionary::RemoveEntry(std::int32_t, CDynString, CTaggedPairList&) {
    return kReadOnly;
}

// Looks first among the roots under the text's own key, since another spelling there may already
// follow or precede it, and then walks key by key in the wanted direction until a record offers a
// suitable root.
CDynString CLegacyDictionary::StepRoot(const CDynString& text, bool forward) {
    SetStatus(0);
    if (entry_file_ == nullptr) {
        SetStatus(CLegacyDictionaryFile::kCantOpen);
        return CDynString();
    }
    const CDynString key = MakeKey(text);
    CSimpleWordRef word = NewWord();
    // The answer is not needed: a missing key leaves no entries to choose from and the walk goes
    // on to the neighbouring key, while an error ends the loop through its condition.
    FindEntry(key, &word);
    CDynString current = key;
    while (!HasError()) {
        const CDynString chosen = NearestRoot(word, text, key, GetSourceLanguage(), forward);
        if (!IsEmpty(chosen)) {
            return chosen;
        }
        // Without this, a record that yields no entries would leave the roots of the previous key
        // to be considered again.
        word.ClearEntries();
        // Each step passes every key equal to the current one, so the walk
        // ends even in a file whose keys are out of order.
        current = forward ? entry_file_->KeyAfter(current) : entry_file_->KeyBefore(current);
        if (!TakeFileStatus() || IsEmpty(current)) {
            return CDynString();
        }
        const bool read = entry_file_->ReadRecord(current);
        // Only an error stops the walk. A record that merely has no entries is passed over, as
        // NearestRoot finds nothing in it and the next key is tried.
        if (!HandOut(read, word) && HasError()) {
            return CDynString();
        }
    }
    return CDynString();
}

CDynString CLegacyDictionary::NextRoot(std::int32_t, CDynString word) {
    return StepRoot(word, true);
}

CDynString CLegacyDictionary::PreviousRoot(std::int32_t, CDynString word) {
    return StepRoot(word, false);
}

CDynString CLegacyDictionary::NextRootOf(CDynString word) {
    return NextRoot(0, word);
}

CDynString CLegacyDictionary::PreviousRootOf(CDynString word) {
    return PreviousRoot(0, word);
}

// Headwords are tried first, so a word found in both files is reported as a headword. When the
// answer is false, *isHeadword is left as it was.
bool CLegacyDictionary::IsKnownWord(CDynString word, std::uint8_t* isHeadword) {
    SetStatus(0);
    const CDynString key = MakeKey(word);
    const bool headword = entry_file_ != nullptr && entry_file_->FindExact(key);
    if (!TakeFileStatus()) {
        return false;
    }
    if (headword) {
        SetFlag(isHeadword, 1);
        return true;
    }
    CLegacyDictionaryFile* forms = FormFile();
    if (forms == nullptr) {
        return false;
    }
    const bool form = forms->FindExact(key);
    // The form file's status replaces the entry file's, which is known to be 0 at this point.
    SetStatus(forms->GetStatus());
    if (HasError() || !form) {
        return false;
    }
    SetFlag(isHeadword, 0);
    return true;
}

// Asks both files for their nearest key on the wanted side and returns the closer one. Going
// forward with headword "cat" and form "cab" the form wins, since it sorts before; going backward
// from a later word the headword "cat" wins.
CDynString CLegacyDictionary::Neighbour(const CDynString& word, bool forward,
                                        std::uint8_t* isHeadword) {
    SetStatus(0);
    const CDynString key = MakeKey(word);
    CDynString headword;
    if (entry_file_ != nullptr) {
        headword = forward ? entry_file_->KeyAfter(key) : entry_file_->KeyBefore(key);
    }
    if (!TakeFileStatus()) {
        return CDynString();
    }
    CDynString form;
    if (CLegacyDictionaryFile* forms = FormFile()) {
        form = forward ? forms->KeyAfter(key) : forms->KeyBefore(key);
        SetStatus(forms->GetStatus());
        if (HasError()) {
            return CDynString();
        }
    }
    // An empty headword selects the form even when that is empty too: the empty text is then
    // returned and *isHeadword stays untouched. On equal keys neither comparison holds, so the
    // headword is taken.
    const bool take_form =
        IsEmpty(headword) ||
        (!IsEmpty(form) && (forward ? SortsBefore(form, headword) : SortsAfter(form, headword)));
    if (take_form) {
        if (!IsEmpty(form)) {
            SetFlag(isHeadword, 0);
        }
        return form;
    }
    SetFlag(isHeadword, 1);
    return headword;
}

CDynString CLegacyDictionary::NearestHeadword(CDynString word, std::uint8_t* isHeadword) {
    CDynString key = PreviousHeadword(word, isHeadword);
    // An empty key with an error set means that the search failed, not that the word stands first.
    // Looking forward then would reset the status and hide the failure.
    if (IsEmpty(key) && !HasError()) {
        key = NextHeadword(word, isHeadword);
    }
    return key;
}

CDynString CLegacyDictionary::NextHeadword(CDynString word, std::uint8_t* isHeadword) {
    return Neighbour(word, true, isHeadword);
}

CDynString CLegacyDictionary::PreviousHeadword(CDynString word, std::uint8_t* isHeadword) {
    return Neighbour(word, false, isHeadword);
}

CLegacyDictionaryFile::Position CLegacyDictionary::GetPosition() const {
    CLegacyDictionaryFile::Position position;
    if (entry_file_ != nullptr) {
        entry_file_->GetPosition(position);
    }
    return position;
}

// ReadAt and StepFrom use entry_file_ without a null test; the cursor's Start makes that test
// before either is called. Old entries are dropped first, so a failed read cannot leave them in
// the handle.
bool CLegacyDictionary::ReadAt(const CLegacyDictionaryFile::Position& position, CWordRef& word) {
    SetStatus(0);
    word.ClearEntries();
    return HandOut(entry_file_->GoTo(position), word);
}

bool CLegacyDictionary::StepFrom(CLegacyDictionaryFile::Position& position, bool forward,
                                 CWordRef& word) {
    SetStatus(0);
    const bool stepped = forward ? entry_file_->Next(position) : entry_file_->Previous(position);
    // The file moves the position once the record's bytes are read, before its contents are judged
    // here. After a damaged record the step answers false, but the next one goes on beyond it.
    return HandOut(stepped, word);
}
