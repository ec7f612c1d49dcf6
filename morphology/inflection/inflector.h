#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "core/string_tokenizer.h"
#include "model/attr_values.h"
#include "model/entry_ref.h"
#include "model/lex_entry.h"
#include "model/tagged_text_list.h"
#include "model/word_ref.h"
#include "morphology/inflection/inflection_table_format.h"
#include "morphology/inflection/inflection_tables.h"
#include "morphology/inflection/literal_text.h"
#include "morphology/inflection/morph_table_entry.h"
#include "rulelang/vocabulary/part_of_speech.h"

class CDictionary;
class CSpellingRules;
class CTableFile;

// The inflection engine of one language: it turns an entry's root into any
// of its inflected forms, and recognises inflected forms of source words
// (form analysis). All linguistic knowledge is data: the language's
// inflection tables ("<Stem>.VER"), read once when the inflector is made,
// supply the classes, paradigms, stem rules and endings in a small pattern
// language that this class interprets. The languages' classes derive from
// this one and change a few of its virtual operations; MakeInflector
// (morphology/inflection/make_inflector.h) picks the class.
//
// Terms:
//  - class: the pair (part of speech p, tag t); its number, from 1, is the
//    class base of header row p plus t. Tags 0 and 0xFF mean "no
//    inflection", 0xFF also a literal entry;
//  - group g (1 to 24) and form f (1 to 6): the address of one inflected
//    form. A class's group offset is the index, from 0, of its group-1
//    entry in the group table; entry offset + g - 1 is the paradigm of
//    group g: 0 the group has no paradigm, 255 the form does not exist;
//  - paradigm: eight references: slot 0 a stem rule, slots 1 to 6 the
//    endings of forms 1 to 6, slot 7 the parent consulted for a form
//    without an ending of its own (0 and 0xFFFF end the chain).
//
// The selected class, its group-table offset and attributes, the last
// paradigm reference and the start offset are working state that every
// generating or analysing call may change: an inflector serves one caller
// at a time. It is shared through CInflectorRef
// (morphology/inflection/inflector_ref.h), which counts its holders.
//
// The lists grow by the needed size plus five; a list that cannot grow
// stores 3000 in its own status and empties itself. An item outside a list
// reads as a shared empty item.
class CInflector {
public:
    // Usable inflector.
    static constexpr std::int32_t kStatusReady = 0;
    // The tables could not be loaded, or the class (0, 1) cannot be
    // selected.
    static constexpr std::int32_t kStatusNoTables = 3;
    // Analysis could not make its work words.
    static constexpr std::int32_t kStatusOutOfMemory = 3000;
    // The tag of a literal entry, which has no inflection.
    static constexpr std::uint8_t kLiteralTag = CLexEntry::kLiteralTag;
    // FindEnding's answer when the ending does not occur.
    static constexpr std::uint16_t kNoPosition = 0xFFFF;

    // Inflectors come from the general heap (core/heap_seam.h), and only
    // with new (std::nothrow), so that a refusing heap makes MakeInflector
    // answer null.
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    // Loads the tables of `language` through `tableFile` and selects the
    // class (0, 1); the status is kStatusNoTables when either fails.
    // `tableFile` and `dictionary` (the dictionary or dictionary list in
    // which analysis looks candidate roots up; null for none) are not owned
    // and must outlive the inflector.
    CInflector(CTableFile* tableFile, CDictionary* dictionary, std::int32_t language);
    CInflector(const CInflector&) = delete;
    CInflector& operator=(const CInflector&) = delete;
    virtual ~CInflector();

    std::int32_t GetStatus() const { return status_; }
    // The number of CInflectorRef holding the inflector.
    std::int32_t GetRefCount() const { return refs_; }
    void SetStatus(std::int32_t status) { status_ = status; }
    std::int32_t GetLanguage() const { return language_; }
    CDictionary* GetDictionary() const { return dictionary_; }
    // The spelling-rule set that analysis applies to every candidate word;
    // null for none. Not owned.
    void SetSpellingRuleSet(const CSpellingRules* rules) { spelling_rules_ = rules; }
    const CSpellingRules* GetSpellingRuleSet() const { return spelling_rules_; }

    // ---- The operations that the languages' classes may change. ----

    // The word changed by the pattern language: the last character of
    // `pattern` chooses the place, `replacement` what goes there:
    //   '!'      the word becomes the replacement (when it is not empty);
    //   '$'      alone: the end of the word; after a text: that text at the
    //            word's end, replaced (a final '-' of the text stands for
    //            the word's last letter, and so does every '-' of the
    //            replacement);
    //   '%'      the front of the word;
    //   '*'      the whole word (up to 80 characters) is replaced;
    //   other    the first occurrence of the pattern, replaced; a pattern
    //            beginning with a vowel that occurs again before the last
    //            two letters is replaced at that second place.
    // The replacement is cut at its first '{'; one beginning with '*'
    // deletes without inserting. An empty replacement, or a place not
    // found, leaves the word unchanged.
    virtual CLangString ApplyChange(const CLangString& word, const CDynString& pattern,
                                    const CDynString& replacement);
    // Applies an ending token that begins with a backquote; nothing here.
    virtual void MarkStress(CLangString& word, const CDynString& pattern,
                            const CDynString& replacement);
    // Generates form `form` of group `group` of `entry` from `text` (its
    // root). Outcomes:
    //  - ok and the form in `text`;
    //  - ok and `text` unchanged: the entry is literal (tag 0xFF) and
    //    group 1 form 1 is asked, or the paradigm chain ends without an
    //    ending (the form is the root);
    //  - not ok and `text` unchanged: no class for the entry, a group
    //    outside 1 to 24 or without a paradigm, a form outside 1 to 6, a
    //    stem rule with fewer tokens than the ending;
    //  - not ok and `text` empty: the form does not exist (group entry 255,
    //    ending "!", and verbs of feature bit 1 outside group 1 and forms 3
    //    and 6); an ending "!!" gives an empty form with ok.
    // `prefix` is cleared; a language that separates a particle from the
    // form returns it there, and callers put it in front of the form.
    virtual void GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                              std::uint8_t form, bool& ok, CDynString& prefix);
    // Form analysis: where `ending`'s key (its first part when `firstPart`
    // is set) stands in `word`: with alternatives, the first of key +
    // alternative that occurs; otherwise its first occurrence at or after
    // the start offset, or the start offset itself when it does not occur.
    // kNoPosition when no alternative occurs.
    virtual std::uint16_t FindEnding(const CMorphTableEntry& ending, const CDynString& word,
                                     bool firstPart);
    // Form analysis of a two-part ending: replaces its parts in `word` by
    // the two parts of `rule`; false when `rule` has no ',' or a part is
    // not found.
    virtual bool ReplaceEndingParts(CDynString& word, const CDynString& rule,
                                    const CMorphTableEntry& ending);
    // Form analysis: whether ending number `number` (from 1) may have been
    // stripped from `word`.
    virtual bool EndingApplies(std::uint32_t number, const CDynString& word,
                               const CMorphTableEntry& ending);
    // Gives the entries of `word` (only entry `index` when it is not
    // negative) the attributes of their class; an entry whose class does
    // not exist is marked. Entries of part of speech 11 (notes counting)
    // and of tags 0 and 0xFF are left alone. True.
    virtual bool SetClassAttributes(CWordRef& word, std::int32_t index);
    // Adds readings that analysis derives from the readings found; `found`
    // tells whether any was. True; nothing here.
    virtual bool AddDerivedReadings(CLangString& word, CWordRef& analysed, bool& found);
    // The number of form groups of a part of speech, and of forms in a
    // group; 0 here.
    virtual std::uint8_t FormGroupCount(std::uint8_t partOfSpeech);
    virtual std::uint8_t FormCount(std::uint8_t partOfSpeech, std::uint8_t group);
    // Records on entry `index` of `analysed`, group by group, the forms that
    // equal `word` (SpecialForm's mask in the group's attribute cell). True
    // when some group matched; for a part of speech without groups, whether
    // `word` equals the entry's root with accents ignored.
    virtual bool ForEachForm(const CDynString& word, CWordRef& analysed, std::uint8_t index);
    // The forms of group `group` of entry `index` of `analysed` that equal
    // `word` (accents ignored), bit f - 1 for form f, in `mask`; true when
    // some did. An entry without inflection matches when its root equals
    // `word` exactly. The generated forms "@be" and "@was" stand for "is",
    // "am", "are" and for "was", "were".
    virtual bool SpecialForm(const CDynString& word, const CWordRef& analysed, std::uint8_t index,
                             std::uint8_t group, std::uint8_t& mask);
    // Form analysis by stripping endings (morphology/inflection/
    // form_analysis.cc): the entries of the candidate roots that generation
    // confirms go into `result`, and `found` is set when there are any.
    // Answers `found`; false, with the status 3000, when the work words
    // cannot be made.
    virtual bool AnalyzeByEndings(const CLangString& word, CWordRef& result, bool& found);
    // The number of vowels of `word` followed by a character that is not
    // one (CountVowelGroups, morphology/inflection/vowel_groups.h).
    virtual std::uint8_t CountVowelEnds(const CDynString& word);

    // ---- Form analysis (morphology/inflection/form_analysis.cc). ----

    // The entries of which the key-form word `word` is an inflected form go
    // into `result`, each with its form items {0, group, form, text};
    // entries that no generated form confirms stay marked. Through the
    // dictionary's form index when it has one, else by stripping endings;
    // then AddDerivedReadings. True when a reading was found.
    bool AnalyzeForm(const CLangString& word, CWordRef& result);
    // The readings of `analysed` confirmed for `word`: with class
    // attributes when `word` is its surface text `surface`, else by
    // generating every form. False for an empty word.
    bool CheckReadings(const CLangString& word, CWordRef& analysed, const CLangString& surface);
    // The forms of the entries of `analysed` that `items` name (form-index
    // items) and that equal `word`, prefix included, appended to `forms`;
    // entries without such a form are marked. True when one matched.
    bool MatchReadings(const CLangString& word, const CTaggedTextList& items, CWordRef& analysed,
                       CDynStringArray& forms);
    // Confirms the entries of the candidate `analysed` whose forms equal
    // `word`, generating only the forms whose ending is in `endings` (all
    // when it is empty); each confirmed entry gets its form items, the
    // others are marked. True when one was confirmed.
    bool VerifyReadings(const CLangString& word, const CDynUIntArray& endings, CWordRef& analysed);
    // The same, generating the forms that the form-index `items` name for
    // each entry's root (all when the list is empty); entries with a note
    // text are left alone.
    bool CheckFormItems(const CLangString& word, const CTaggedTextList& items, CWordRef& analysed);

    // ---- Classes, paradigms and labels. ----

    // Selects the class (partOfSpeech, tag): its group-table offset and
    // attributes become the current ones. False, with the current
    // attributes all 0 and no class selected, when the class does not
    // exist; false without a change for tag 0 and parts of speech above 21.
    bool SelectForm(std::uint8_t partOfSpeech, std::uint8_t tag);
    // The attributes of the selected class; all cells 0 when none is.
    const CAttrValues& GetCurrentAttributes() const { return current_attributes_; }
    // The text as stored of the stem rule (slot 0) or ending (slots 1 to 6)
    // that slot `slot` of paradigm `paradigm` refers to; empty when it
    // refers to nothing.
    CDynString RuleText(std::uint32_t paradigm, std::uint32_t slot) const;
    // A text beginning with '#' refers to another group g of the selected
    // class ("#", any character, the digit g, optionally 'F' and a form
    // digit): `paradigm` becomes that group's entry (0 when the digit is not
    // 1 to 9) and `form` the form digit (0 when it is no digit). False, with
    // nothing changed, for any other text.
    bool FollowReference(const CDynString& text, std::int32_t& paradigm, std::uint8_t& form) const;
    // Item `item` (from 1) of the label list of header row `row`, items
    // separated by runs of '|'; empty for item 0, an item beyond the last
    // and rows above 21.
    CDynString ListItem(std::uint32_t row, std::uint32_t item) const;

    // ---- The tables. ----

    // Runs the table file's load and builds the stem-rule and ending lists;
    // the references and the text pool are freed afterwards. False, with
    // every table freed, without a table file or when the load fails.
    bool LoadTables();
    // Appends one class's attribute values to the class attribute list.
    void AppendAttribute(const CAttrValues& values);
    // Empty the stem-rule, ending and class-attribute lists.
    void ClearPairList();
    void ClearEntryList();
    void ClearObjectList();
    // Frees the group offsets, the group table, the paradigms, the spelling
    // rules and any table of a load that stopped halfway.
    void FreeTables();

    // The header block as the file holds it (kInflectionHeaderSize bytes;
    // zeros before a load).
    const unsigned char* GetHeader() const { return header_.data(); }
    // The counts of the loaded header.
    const CInflectionCounts& GetCounts() const { return tables_.counts; }
    // The group-table offset of class `classNumber` (from 1); 0 outside the
    // classes.
    std::int32_t GetGroupOffset(std::uint32_t classNumber) const {
        return tables_.group_offsets.GetAt(classNumber - 1);
    }
    // Entry `index` (from 0) of the group table; 0 outside it.
    std::int32_t GetGroupEntry(std::uint32_t index) const {
        return tables_.group_table.GetAt(index);
    }
    // Slot `slot` (0 to 7) of paradigm `paradigm` (from 1); 0 outside the
    // paradigms.
    std::uint32_t GetParadigmSlot(std::uint32_t paradigm, std::uint32_t slot) const;
    // The class base of header row `row`: class numbers of part of speech
    // `row` are its base plus a tag.
    std::uint32_t ClassBase(std::uint32_t row) const;
    // The number of classes of part of speech `partOfSpeech`, whose tags run
    // from 1 to it: up to the class base of any later part of speech, within
    // the class count; 0 outside the header's rows.
    std::uint32_t ClassCount(std::uint8_t partOfSpeech) const;
    const CDynArray<CSpellingRuleRecord>& GetSpellingRules() const {
        return tables_.spelling_rules;
    }
    // The spelling rules of part of speech `partOfSpeech` in table order:
    // the rule numbers (from 0) SpellingRuleAt(k) for k from
    // SpellingRulesStart up to SpellingRulesEnd.
    std::uint32_t SpellingRulesStart(std::uint8_t partOfSpeech) const {
        return tables_.spelling_rule_starts[partOfSpeech];
    }
    std::uint32_t SpellingRulesEnd(std::uint8_t partOfSpeech) const {
        return tables_.spelling_rule_starts[partOfSpeech + 1u];
    }
    std::uint16_t SpellingRuleAt(std::uint32_t k) const {
        return tables_.spelling_rule_order.GetAt(k);
    }
    // The stem rules and endings by number - 1, the class attributes by
    // class number - 1.
    const CDynArray<CMorphStringPair>& GetStemRules() const { return stem_rules_; }
    const CDynArray<CMorphTableEntry>& GetEndings() const { return endings_; }
    const CDynArray<CAttrValues>& GetClassAttributes() const { return class_attributes_; }

protected:
    // What FindFormEnding found for a form.
    enum class FormEnding {
        // No class, group or form: not ok, the text unchanged.
        kNone,
        // The form does not exist: not ok, an empty text.
        kAbsent,
        // The paradigm chain ended without an ending: the form is the root.
        kRoot,
        // The ending text and the stem rule of the paradigm reached; an
        // empty ending after six steps without one.
        kEnding,
    };
    // What ApplyEndingTokens did.
    enum class TokenOutcome {
        // Every token applied.
        kApplied,
        // The stem rule ran out of tokens: not ok, the text unchanged.
        kNoStem,
        // A token "!": the form does not exist.
        kAbsent,
        // A token "!!": the form exists and is empty.
        kEmpty,
    };

    // Steps 3 to 6 of generation: selects the class, checks the group and
    // the form and walks the paradigm chain (at most six steps of parents
    // and '#' references) to the ending text and its paradigm's stem rule.
    // The last paradigm reference read is kept.
    FormEnding FindFormEnding(std::uint8_t partOfSpeech, std::uint8_t tag, std::uint8_t group,
                              std::uint8_t form, CDynString& ending, CDynString& stem);
    // Splits `ending` and `stem` at ',' and hands each ending token e with
    // its stem token s to `apply(word, s, e)`, after the checks common to
    // every language: no stem token left, "!", "!!", and a leading '&'
    // (which doubles the word's last letter and goes).
    template <typename Apply>
    TokenOutcome ApplyEndingTokens(const CDynString& ending, const CDynString& stem,
                                   CLangString& word, Apply apply) {
        CStringTokenizer endings(ending, ",");
        CStringTokenizer stems(stem, ",");
        CDynString e;
        CDynString s;
        while (endings.NextToken(e)) {
            if (!stems.NextToken(s)) {
                return TokenOutcome::kNoStem;
            }
            if (EqualsLiteral(e, "!")) {
                return TokenOutcome::kAbsent;
            }
            if (EqualsLiteral(e, "!!")) {
                return TokenOutcome::kEmpty;
            }
            if (e.CharAt(0) == '&') {
                word = DoubleLastLetter(word);
                e.Delete(0, 1);
            }
            apply(word, s, e);
        }
        return TokenOutcome::kApplied;
    }
    // The base's answer to the outcome of the token loop: the text and the
    // ok flag as GenerateForm leaves them.
    static void FinishForm(TokenOutcome outcome, const CLangString& word, CDynString& text,
                           bool& ok);
    // SpecialForm with the comparison `matches(word, prefix, form)` of each
    // generated form; the entry's own checks come first.
    template <typename Matches>
    bool SpecialFormWith(const CDynString& word, const CWordRef& analysed, std::uint8_t index,
                         std::uint8_t group, std::uint8_t& mask, Matches matches) {
        mask = 0;
        const CDictEntryRef& entry = analysed.GetEntryAt(index);
        if (entry.IsEmpty() || entry.GetTag() == 0 || entry.GetTag() == kLiteralTag) {
            return word == analysed.GetEntryRoot(index);
        }
        const std::uint8_t forms = FormCount(entry.GetPartOfSpeech(), group);
        for (std::uint8_t form = 1; form <= forms; ++form) {
            CDynString text = entry.GetRoot();
            CDynString prefix;
            bool ok = false;
            GenerateForm(text, entry, group, form, ok, prefix);
            if (ok && matches(word, prefix, text)) {
                mask = static_cast<std::uint8_t>(mask | (1u << (form - 1)));
            }
        }
        return mask != 0;
    }
    // ApplyChange; `placed` tells whether the pattern found its place (a
    // '!' pattern always does).
    CLangString ApplyChangeAt(const CLangString& word, const CDynString& pattern,
                              const CDynString& replacement, bool& placed);
    // Puts `replacement` in place of `part`, found at `position` of `word`.
    using PartReplacer = void (*)(CDynString& word, std::uint16_t position, const CDynString& part,
                                  const CDynString& replacement);
    // The base replacement: `part` deleted, `replacement` inserted.
    static void ReplacePart(CDynString& word, std::uint16_t position, const CDynString& part,
                            const CDynString& replacement);
    // ReplaceEndingParts with the first part replaced by `replace`.
    bool ReplaceEndingPartsWith(CDynString& word, const CDynString& rule,
                                const CMorphTableEntry& ending, PartReplacer replace);
    // One ending tried in analysis: the word as stripping changes it, the
    // key of the ending's stem rule and the ending's key, as the language's
    // own steps may change them.
    struct EndingTrial {
        CDynString word;
        CDynString stem;
        CDynString key;
        // Put the stem rule in place even when it equals the key.
        bool replace_equal = false;
        // The ending was stripped: the word is a candidate root.
        bool matched = false;
    };
    // AnalyzeByEndings, with `prepare(trial, ending)` run for each ending
    // that applies, once the start offset is back at 0 and before the
    // ending is stripped.
    template <typename Prepare>
    bool AnalyzeEndingsWith(const CLangString& word, CWordRef& result, bool& found,
                            Prepare prepare) {
        CDynStringArray candidates;
        CDynUIntArray matched;
        for (std::uint32_t k = 1; k <= endings_.GetCount(); ++k) {
            const CMorphTableEntry& ending = endings_.GetAt(k - 1);
            EndingTrial trial;
            trial.word = word.GetText();
            if (!EndingApplies(k, trial.word, ending)) {
                continue;
            }
            start_offset_ = 0;
            trial.stem = stem_rules_.GetAt(ending.stem_rule - 1u).key;
            trial.key = ending.key;
            prepare(trial, ending);
            if (StripEnding(trial, ending) && trial.matched) {
                AddCandidate(k, trial.word, matched, candidates);
            }
        }
        return LookUpCandidates(word, candidates, matched, result, found);
    }
    // Strips the ending from the trial's word and puts its stem rule there;
    // `trial.matched` tells whether it did. False when a two-part ending
    // cannot be replaced: the ending is then passed over.
    bool StripEnding(EndingTrial& trial, const CMorphTableEntry& ending);

    // The common start of generation: a literal entry (ok only for group 1
    // form 1) and a verb of feature bit 1 outside group 1 and forms 3 and 6
    // (empty text). True when the call ends there.
    static bool EndsBeforeTables(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                                 std::uint8_t form, bool& ok);
    // SetClassAttributes with `then(word, k)` called for every entry k right
    // after its class attributes were stored.
    template <typename Then>
    bool SetClassAttributesThen(CWordRef& word, std::int32_t index, Then then);
    // The word with its last letter doubled.
    static CLangString DoubleLastLetter(const CLangString& word);

    std::uint32_t GetLastParadigmReference() const { return last_paradigm_reference_; }
    std::uint8_t GetStartOffset() const { return start_offset_; }
    void SetStartOffset(std::uint8_t offset) { start_offset_ = offset; }

private:
    // The table file fills the header block and the tables.
    friend class CTableFile;
    // The references count their holders here.
    friend struct CountedBody;

    // Ending `number` joins the matched endings, and `root` the candidates
    // unless they hold it already.
    static void AddCandidate(std::uint32_t number, const CDynString& root, CDynUIntArray& matched,
                             CDynStringArray& candidates);
    // Looks each candidate root up and keeps the readings that VerifyReadings
    // confirms in `result`; answers `found`, set when a reading was kept.
    bool LookUpCandidates(const CLangString& word, const CDynStringArray& candidates,
                          const CDynUIntArray& matched, CWordRef& result, bool& found);
    // The three checks of candidate readings (see CheckEntries).
    enum class CheckKind { kVerify, kFormItems, kMatch };
    // The shared walk of VerifyReadings, CheckFormItems and MatchReadings.
    bool CheckEntries(CheckKind kind, const CLangString& word, const CDynUIntArray* endings,
                      const CTaggedTextList* items, CWordRef& analysed, CDynStringArray* forms);
    // Where form `form` of paradigm `paradigm` leads on ending keys: the
    // key reached and its slot value, or the end of the chain.
    struct KeyWalk {
        bool ended = false;
        std::uint32_t slot = 0;
        CDynString key;
    };
    KeyWalk WalkKeys(std::int32_t paradigm, std::uint8_t form) const;

    std::int32_t status_ = kStatusReady;
    std::array<unsigned char, kInflectionHeaderSize> header_{};
    CInflectionTables tables_;
    CTableFile* table_file_;
    CDictionary* dictionary_;
    std::int32_t language_;
    // Where FindEnding starts searching; only German analysis moves it.
    std::uint8_t start_offset_ = 0;
    std::int32_t current_group_offset_ = 0;
    // The selected class; tag 0 when none is.
    std::uint8_t selected_part_of_speech_ = 0;
    std::uint8_t selected_tag_ = 0;
    CDynArray<CMorphStringPair> stem_rules_;
    CDynArray<CMorphTableEntry> endings_;
    CDynArray<CAttrValues> class_attributes_;
    CAttrValues current_attributes_;
    const CSpellingRules* spelling_rules_ = nullptr;
    std::int32_t refs_ = 0;
    std::uint32_t last_paradigm_reference_ = 0;
};

template <typename Then>
bool CInflector::SetClassAttributesThen(CWordRef& word, std::int32_t index, Then then) {
    const std::uint32_t count = word.GetEntryCount();
    std::uint32_t first = 0;
    std::uint32_t end = count;
    if (index >= 0) {
        first = static_cast<std::uint32_t>(index);
        end = first < count ? first + 1 : first;
    }
    for (std::uint32_t k = first; k < end; ++k) {
        const auto entry = static_cast<std::uint8_t>(k);
        const std::uint8_t part_of_speech = word.GetEntryPartOfSpeech(entry, true);
        const std::uint8_t tag = word.GetEntryTag(entry);
        if (part_of_speech == kPosPhrase || tag == 0 || tag == kLiteralTag) {
            continue;
        }
        if (SelectForm(part_of_speech, tag)) {
            word.SetEntryAttributes(entry, current_attributes_);
            then(word, entry);
        } else {
            word.SetEntryMark(entry, 1);
        }
    }
    return true;
}
