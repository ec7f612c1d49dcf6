#pragma once

#include <array>
#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/value_records.h"
#include "dictionary/dictionary.h"
#include "dictionary/entry_list.h"
#include "model/simple_word_ref.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"

// Several dictionaries of one language pair searched as one: at most 50
// owned members, plus one writable dictionary (not owned) kept apart.
//
// Search order: the selection's (member index, takes part) pairs in order
// when a selection is set; otherwise every member in the order of adding,
// taking part while its enabled flag is set. Every entry handed out carries
// the index of the member it came from (the entry's member index).
//
// Status: the list's own status (a member's failure moved into it), else the
// first member status that is not 0.
class CDictionaryList : public CDictionary {
public:
    static constexpr std::int32_t kMaxMembers = 50;
    // The role under which Add takes the writable dictionary.
    static constexpr std::int32_t kWritableRole = 2;

    // No members, no writable dictionary, an empty selection.
    CDictionaryList(std::int32_t sourceLanguage, std::int32_t targetLanguage);
    // Deletes every member; the writable dictionary is not deleted.
    ~CDictionaryList() override;

    // Role 2: `dictionary` becomes the writable dictionary (null clears it),
    // true. Otherwise `dictionary` becomes the next member, owned by the
    // list, named by the file part of `name`, its abbreviations added to
    // the list's; false, and the caller keeps `dictionary`, when 50 members
    // are held, `dictionary` is null or it has an error.
    bool Add(CDictionary* dictionary, CDynString name, std::int32_t role);

    // The own status set, or any member has an error.
    bool HasError() const override;
    // Takes every member's status; answers the own status when not 0, else
    // the first member status that was not 0. The own status becomes 0.
    std::int32_t TakeStatus() override;
    std::int32_t GetStatus() const override;
    // Some member has its enabled flag set.
    bool IsModifiable() override;
    // The writable dictionary's IsModifiable; false without one.
    bool CanWrite() override;

    // The entries of every taking-part member that holds `key`, in search
    // order. A taking-part member in error stops the look-up: its status
    // becomes the list's and the answer is false.
    bool FindEntry(CDynString key, CWordRef* word) override;
    // The nearest headwords of the members that share the most leading
    // characters with `key`, merged in search order. When no member's
    // headword shares even the first character, the first member that finds
    // a headword and every member whose headword equals that one. True when
    // `word` holds an entry. A taking-part member in error stops the
    // look-up as in FindEntry.
    bool ReadNearest(CDynString key, CWordRef* word) override;
    // The entries of the first member, in search order, with the longest
    // prefix of `text`; `length` receives that length (0 when none). A
    // taking-part member in error stops the look-up as in FindEntry.
    bool FindLongestPrefix(CDynString text, std::uint8_t* length, CWordRef* word) override;
    // Some taking-part member contains `key`.
    bool Contains(CDynString key) override;
    // The first member's step; its failure becomes the list's status and
    // `word`'s entries are cleared. False without members.
    bool StepHeadword(std::int32_t direction, std::uint8_t partOfSpeech, CWordRef* word) override;

    // Appends the forms of every taking-part member; a member that finds
    // nothing and has an error stops the walk (its status becomes the
    // list's, false). True when some member found forms.
    bool GetForms(CDynString key, CTaggedTextList& forms) override;
    // Every taking-part member has a form index.
    bool HasFormIndex() override;
    // Unchanged and true when each pair equals the current pair at its
    // position; false and unchanged when a pair names no member; otherwise
    // the selection becomes a copy of `selection` and the abbreviations are
    // rebuilt from the taking-part members.
    bool SetSelection(const CDynPairArray& selection) override;
    // The first member added with role 0; null when none.
    CDictionary* FirstMember() override;
    CDictionary* WritableMember() override;
    // Reserved1 of the writable dictionary.
    void ForwardToWritable() override;

    // False: the list stores no headwords itself.
    bool AddEntry(CWordRef* word) override;
    // A new CDictionaryListCursor, which cannot walk.
    std::unique_ptr<CDictionaryCursor> CreateCursor() override;
    // The union of the members' abbreviations.
    const CStringSet& GetAbbreviations() override;
    std::int32_t MemberCount() override;
    // The first member whose name equals `name` exactly; -1 when none or
    // when `name` is shorter than 3 characters.
    std::int32_t MemberIndex(CDynString name) override;
    // The member's name; empty for an index that names no member.
    CDynString MemberName(std::int32_t index) override;
    // Each member's descriptors in the order of adding; true.
    bool FillInfo(CDictDescriptorArray& descriptors) override;

    // Passed to the member `member`; the base answer for an index that
    // names no member, except for the four writers, which then answer
    // TBL_BAD_WRITE_PARAMETERS and write nothing. The writers rebuild the
    // abbreviations after a success (0).
    bool HasEntryText(std::int32_t member, CDynString text) override;
    CEntryList GetEntryForms(std::int32_t member, CDynString word) override;
    CEntryList GetEntryFormsForUpdate(std::int32_t member, CDynString word) override;
    std::int32_t AppendEntry(std::int32_t member, CDynString word, CEntryList* entries,
                             CTaggedPairList& formsToAdd) override;
    std::int32_t StoreEntry(std::int32_t member, CDynString word, CEntryList* entries,
                            CTaggedPairList& formsToAdd, CTaggedPairList& formsToRemove) override;
    std::int32_t StoreEntryAndRelease(std::int32_t member, CDynString word, CEntryList* entries,
                                      CTaggedPairList& formsToAdd,
                                      CTaggedPairList& formsToRemove) override;
    std::int32_t RemoveEntry(std::int32_t member, CDynString word,
                             CTaggedPairList& formsToRemove) override;
    std::int32_t ReleaseEntry(std::int32_t member, CDynString word) override;
    CDynString NextRoot(std::int32_t member, CDynString word) override;
    CDynString PreviousRoot(std::int32_t member, CDynString word) override;
    // The smallest (next) or largest (previous) non-empty answer of the
    // taking-part members, in exact comparison; empty when none answers.
    CDynString NextRootOf(CDynString word) override;
    CDynString PreviousRootOf(CDynString word) override;

    // Some taking-part member knows `word` (and sets the flag).
    bool IsKnownWord(CDynString word, std::uint8_t* isHeadword) override;
    // `word` when it is known; else the previous key, else the next.
    CDynString NearestHeadword(CDynString word, std::uint8_t* isHeadword) override;
    // The smallest (next) or largest (previous) non-empty key of the
    // taking-part members; the flag is that member's.
    CDynString NextHeadword(CDynString word, std::uint8_t* isHeadword) override;
    CDynString PreviousHeadword(CDynString word, std::uint8_t* isHeadword) override;

    // Sessions over every member.
    void BeginLookUpSession() override;
    void EndLookUpSession() override;
    // Batches over every member, each kept or undone as a whole at the
    // outermost end: all of them are undone when a write through the list
    // failed, and the members after one whose commit fails are undone too
    // (those before it stay kept: they are files of their own). Begin
    // answers the first member's failure; End the first failure. The
    // abbreviations are rebuilt at the end.
    std::int32_t BeginEditBatch() override;
    std::int32_t EndEditBatch(bool keep) override;

    const CDynPairArray& GetSelection() const { return selection_; }

    // A number that moves whenever the list may answer differently: a
    // member or the writable dictionary added, the selection changed, a
    // member's enabled flag changed (seen when the number is read), an entry
    // written or removed through the list, an edit batch ended. Those who
    // keep what the list answered compare it with the number they saw then.
    std::uint32_t GetChangeCount();

private:
    // The indices of the members that take part, in search order; members
    // that do not exist are left out. Answers their number.
    std::uint32_t SearchOrder(std::array<std::int32_t, kMaxMembers>& order) const;
    // The member at `index`, or null when it names none.
    CDictionary* MemberAt(std::int32_t index) const;
    // Sets the member index of every entry of `word`.
    static void Tag(const CWordRef& word, std::int32_t index);
    // Refills the abbreviations with the taking-part members' sets.
    void RebuildAbbreviations() override;
    // Moves `member`'s status into the list's; false.
    bool TakeErrorOf(CDictionary& member);
    // The best (smallest when `smallest`) non-empty answer of `ask` over
    // the taking-part members; `flag` receives the chosen member's flag.
    template <typename Ask> CDynString Best(bool smallest, std::uint8_t* flag, Ask ask);
    // A writer's answer, after AfterWrite: a failure inside a batch becomes
    // the batch's.
    std::int32_t NoteWrite(std::int32_t status);
    // `write` on the member `member`, its answer through EndWrite;
    // TBL_BAD_WRITE_PARAMETERS, through NoteWrite, when the index names no
    // member.
    template <typename Write> std::int32_t WriteToMember(std::int32_t member, Write write);
    // A member writer's answer: counted as a change of what the list
    // answers, passed through AfterWrite and NoteWrite.
    std::int32_t EndWrite(std::int32_t status);

    CDictionary* writable_ = nullptr;
    std::array<std::unique_ptr<CDictionary>, kMaxMembers> members_;
    std::array<CDynString, kMaxMembers> names_;
    std::array<std::int32_t, kMaxMembers> roles_{};
    std::uint8_t member_count_ = 0;
    CDynPairArray selection_;
    std::int32_t batch_depth_ = 0;
    // The first failure inside the open batch.
    std::int32_t batch_status_ = 0;
    std::uint32_t changes_ = 0;
    // The members' enabled flags, bit i for member i, as last counted.
    std::uint64_t enabled_seen_ = 0;
};
