#pragma once

#include <cstdint>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "generation/base/target_generator_ref.h"
#include "model/analyzed_word_ref.h"
#include "model/trans_choice_array.h"
#include "model/trans_choice_ref.h"
#include "model/trans_proxy.h"
#include "model/word_analyzer.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/spelling_rules.h"
#include "morphology/lookup_cache.h"

class CDictionaryList;
class CEntryList;
class CTableFile;
class CTaggedPairList;
class CTaggedTextList;

// Lexical analysis of one language of a language pair: everything it needs
// bound together, shared by the CWordAnalyzer handles of the engine, the
// rule sessions and the generators. The analyzer holds the target generator
// of its own language, through which it reaches the language's inflector
// and coded string table; the inflector analyses through the analyzer's
// spelling rules, which point back at the same inflector. The dictionary
// list and the table-file object are not owned and must outlive the body.
//
// The status (CWordAnalyzerBase) holds the failure of a member that could
// not be made (the generator's, 3000 when memory ran out) until the first
// operation that clears it; the body is usable then, and what needs the
// missing member produces nothing.
class CWordAnalyzerBody : public CWordAnalyzerBase {
public:
    // Makes the generator of `language` over `tableFile` and `dictionaries`
    // (MakeGenerator) and takes its status, gives the spelling rules the
    // generator's inflector and the inflector the spelling rules, and makes
    // the prototype word for (language, otherLanguage). `dictionaries` may
    // be null.
    CWordAnalyzerBody(CTableFile* tableFile, std::int32_t language, std::int32_t otherLanguage,
                      CDictionaryList* dictionaries);
    // Takes the spelling rules out of the inflector, which may outlive the
    // body.
    ~CWordAnalyzerBody() override;

    // ---- The word services. ----

    // The coded string table's classes for the word, part of speech and the
    // gender bit of `kind`, each item's text replaced by the table's text
    // for its code.
    std::int32_t LookUpWithKind(const CDynString& word, std::uint8_t partOfSpeech,
                                std::uint8_t kind, CWordAnalyzerResults& results) override;
    // The spelling rules' FindRule with the gender bit of `kind`.
    std::uint8_t ApplySpellingRule(const CDynString& word, std::uint8_t partOfSpeech,
                                   std::uint8_t kind) override;
    // The inflector's InflectAll; true, also without an inflector.
    bool Inflect(const CDynString& word, std::uint8_t partOfSpeech, std::uint8_t tag,
                 const CAttrSpecList& specs, CDynStringArray& forms) override;
    // The abbreviations of the dictionary list's merged set; those of
    // GlobalStringSet() without a list.
    CDynStringArray AbbreviationList() override;
    // The generator's InflectWord (InflectVerb) with the nodes, the
    // analyzer and the context; nothing without a generator.
    void GenerateNominal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                         const CWordAnalyzer* context) override;
    void GenerateVerbal(const CNodeRef& node, const CNodeRef& base, const CWordAnalyzer& analyzer,
                        const CWordAnalyzer* context) override;
    // The generator's StripReflexive; false without a generator.
    bool StripReflexive(CDynString& text) override;

    // ---- Word look-up and analysis. ----

    // True when the word is known (with a filter, when one of its readings
    // has that part of speech); the readings are left in the prototype word.
    // The cache answers a word found before with the same flag; otherwise
    // the form look-up, then compound splitting over a shrinking first-part
    // limit, then reading selection. A find without a filter is cached, and
    // so is a miss (as a word without readings).
    bool LookUp(const CDynString& word, std::uint8_t initialPosition, std::uint8_t filter);
    // LookUp.
    bool IsKnownWord(const CDynString& word, std::uint8_t initialPosition,
                     std::uint8_t filter) override;
    // The word's choice: its readings through the builder that the pair
    // flag of the direction chooses, or a literal "Noun" candidate
    // ("Proper" for a word with a full stop, an initial capital or of one
    // character) marked "UnknownWord"; marked "LiteralWord", "Word",
    // "Capitalized" and "AllCaps" as the word's surface says. With the flag
    // set, a dictionary form with a small initial takes back the capital
    // marks. An empty choice when the look-up failed.
    CTransChoiceRef AnalyzeWord(const CDynString& word, std::uint8_t initialPosition,
                                CScanTokenListRef* context) override;
    // The readings of the headword `text` in `word`, without the cache and
    // without compound splitting: with `formMode` those of the form look-up
    // and reading selection, otherwise only those whose root is exactly
    // `text`, with their class attributes and references expanded. Clears
    // the status.
    bool LookUpExact(const CDynString& text, CAnalyzedWordRef& word, bool formMode) override;
    // The split of `text` into parts that the dictionaries know, into W
    // (compound_splitting.cc): German words as a first part (the longest
    // headword within the first-part limit, which the split then sets to
    // that part's length) followed by parts joined directly, by a linking
    // 'e', 's' or 'n' or by '-'; words of the other languages at their
    // hyphens, once (the limit becomes 0). On success W holds the compound
    // reading (its current entry), then each part's readings with one
    // reading group per part, and its extra text is `text`. False, with the
    // status set on a failure, when no split holds.
    bool SplitCompound(CLangString& text, CAnalyzedWordRef& word);
    // False when SplitCompound would refuse `word` whatever the first-part
    // limit: a word of another language than German without '-', a word
    // ending in '*', one with a blank, and one longer than the reading
    // groups can place (kLongestCompound characters), whose split would
    // cost the square of its length.
    bool MaySplitCompound(const CDynString& word) const;
    static constexpr std::uint32_t kLongestCompound = 255;

    // ---- Token analysis. ----

    // SplitSourceContractions in the analyzer's language, the parts and
    // their codes given out one by one.
    bool SplitContractions(CDynString word, CDynString& first, CDynString& second,
                           CDynString& third, std::uint8_t& firstPofS, std::uint8_t& secondPofS,
                           std::uint8_t& thirdPofS);
    // The choices of every word that the token stands for, in text order:
    // the parts of a contracted token (SplitContractions) one after the
    // other, each with the choices of the words of its expansion text, or
    // else the whole token. Each part is looked up and its choices built as
    // the pair flag of the direction says; a part that no dictionary knows
    // becomes a literal marked "UnknownWord" (an unknown lower-case German
    // token in list mode a literal "Adj.", any other a "Noun", "Proper"
    // for a first part or token with a full stop, an initial capital or of
    // one character). "Capitalized" marks only the choices of the first
    // part or whole token, "AllCaps" every choice of an all-capitals token.
    // An empty array when the status is set on entry or when a look-up
    // fails; the status then tells why.
    CTransChoiceArray AnalyzeToken(const CDynString& token, std::uint8_t initialPosition,
                                   CScanTokenListRef* context) override;
    // With the readings of the last look-up: a dictionary form whose first
    // reading without a detail text begins with a small letter takes the
    // capital marks back (all capitals stays for a form of one character).
    void ApplyDictionaryCase(bool& capitalized, bool& allCaps) const;

    // ---- Analysis results. ----
    //
    // Both read the prototype word as the last look-up left it. Phrase
    // readings (with a detail text) become scan tokens in `context`'s list
    // (created, or made the context's own, first; 3000 in the context when
    // that fails), their roots the pattern's left items.

    // One choice: a candidate per usable reading (not marked, no detail
    // text, a translation text), or one compound candidate of the reading
    // groups; a literal "Noun" of the extra text when no reading served.
    CTransChoiceRef BuildChoice(CScanTokenListRef* context);
    // The choices of the word: as BuildChoice without groups; for a
    // compound, one compound candidate when it is German and its head is no
    // noun, otherwise one choice per part marked "IsFromCompound", a part
    // that no dictionary knew a literal "Noun" marked "UnknownWord".
    CTransChoiceArray BuildChoiceList(const CDynString& word, std::uint8_t initialPosition,
                                      CScanTokenListRef* context);

    // ---- Dictionary look-ups and analysis with features. ----
    //
    // They work on a results word W whose readings are dictionary entries;
    // none of them clears the status. A failure of the dictionary list (its
    // TakeStatus) or of a word handle goes into the status, so that a false
    // answer with status 0 means "not found".

    // Empties W and looks the key-form text `form` up (LookUpKey); then the
    // inflector's form analysis of `form` decides. False without a
    // generator, or when the look-up failed.
    bool TryForm(const CLangString& form, CAnalyzedWordRef& word);
    // The readings of the headword `key` (a key) replace W's, W's extra text
    // becomes the key, and the spelling rules give them their classes. False
    // without a dictionary list or a headword.
    bool LookUpKey(CDynString key, CAnalyzedWordRef& word);
    // The same with the readings of the longest headword that begins `key`,
    // whose length goes into `length` (0 when none does); W's extra text is
    // left alone.
    bool LookUpPrefix(CDynString key, std::uint8_t& length, CAnalyzedWordRef& word);
    // LookUpPrefix; unless it failed, W's extra text becomes the first
    // `length` characters of `text` and the answer is AnalyzeWithFeatures.
    bool LookUpVariant(CDynString text, std::uint8_t& length, CAnalyzedWordRef& word);
    // True when the dictionary list holds exactly the key.
    bool DictionaryContains(const CDynString& key);
    // Moves a non-zero status of the word handle into the status.
    void TakeWordStatus(CWordRef& word);
    // The look-up of a word as written: its key through TryForm; then
    // enclitic stripping (TryStripEnclitic), which may change `text`; then,
    // for English, the British spellings of EnglishSpellingVariants applied
    // one after the other to the key. What was found goes through
    // AnalyzeWithFeatures, after which W's extra text is `text` as given
    // and its expansion text the split-off text. A text ending in '*' with
    // a blank, and one in square brackets, are not looked up.
    bool LookUpForm(CLangString& text, CAnalyzedWordRef& word);
    // StripEncliticOrDiminutive of `text` into W, with the split-off text in
    // `split`; emptied when nothing splits. A text ending in '*' or with a
    // blank is not split.
    bool TryStripEnclitic(CLangString& text, CDynString& split, CAnalyzedWordRef& word);
    // Cuts an enclitic pronoun (French, Italian, Spanish, Portuguese) or a
    // diminutive ending (German) off `word` and restores the verb or noun
    // that TryForm then knows (enclitic_stripping.cc). True with `word` the
    // restored form, `clitic` the text cut off and W its readings; the part
    // of speech hint is 14 after a Portuguese split and 0 otherwise. False
    // when nothing splits or the status became non-zero; `word` may then
    // have changed.
    bool StripEncliticOrDiminutive(CAnalyzedWordRef& analysed, CLangString& word,
                                   CLangString& clitic);
    // Narrows W to its verb readings and their non-finite and imperative
    // form items (groups 1 and 9), marking the readings left without one;
    // true when some reading stays.
    bool CheckVerbForms(CAnalyzedWordRef& analysed);
    // Replaces every reference reading of W (translation text "@headword"
    // or "@headword, form") by the readings of the headword that the
    // inflector's reading check keeps for the form (W's extra text without a
    // comma), each with the reference reading's root as its look-up form;
    // later readings that the new ones make redundant go. A reference that
    // finds nothing goes. False only on a failure.
    bool AnalyzeWithFeatures(CAnalyzedWordRef& word);
    // Selects the first reading of W of the parts of speech that a
    // compound's part may have (noun, adjective, verb, adverb, the prefix
    // unless `noPrefix`, the suffix unless `noSuffix`, quantifier).
    bool TestSpecialForms(CWordRef& word, bool noPrefix, bool noSuffix);
    // For a text with a '-': W's readings give way to a literal reading of
    // the part before it, whose translation is the part followed by the
    // translation that W's reading 0 had, and `length` becomes the part's
    // length. False without a '-' or with an empty part. `second` is not
    // read.
    bool AddHyphenPrefix(const CDynString& text, const CDynString& second, std::uint8_t& length,
                         CWordRef& word);

    // ---- Reading selection. ----

    // Keeps the readings of W whose forms fit the capitals and accents of
    // `text`, ordered by how closely they fit, group by group for a
    // compound (`text` then holds each group's part in turn), and gives
    // each its surface and the form bits of the form that fitted. A group
    // of a compound without a fitting reading fails the whole word in
    // German (W is emptied) and gets a literal reading elsewhere. True
    // when W keeps a reading.
    bool SelectReadings(std::uint8_t initialPosition, CLangString& text, CAnalyzedWordRef& word);
    // True when both accent patterns have the same non-zero length and
    // agree wherever the input has an accent.
    static bool AccentPatternCovers(const CDynString& reading, const CDynString& input);
    // True when both have the same non-zero length, only the reading has an
    // accent on the first letter, and they agree after it.
    static bool AccentPatternDiffersAtStart(const CDynString& reading, const CDynString& input);

    // ---- Base forms. ----
    //
    // Each answers false or empty, leaving the status alone, without a
    // dictionary list; otherwise it clears the status first, and a failure
    // of the dictionary list (TakeStatus after every step) ends it with
    // false or empty and its code in the status. Without an inflector the
    // form-index steps accept nothing.

    // True when a reading found under the word's key has a root equal to
    // the word ignoring case (not accents), or when the word, ignoring
    // case, is a form that the inflector confirms of a headword that the
    // form index lists under the key.
    bool IsBaseForm(const CDynString& word) override;
    // The word itself when IsBaseForm holds; else DeriveBaseForm2, and when
    // that is empty DeriveBaseForm1.
    CDynString BaseForm(const CDynString& word) override;
    // The nearest base form that sorts after (1) or before (2) the word
    // (exact comparison): among the roots found under its key and the
    // forms that the form index confirms; when none qualifies, among those
    // of the neighbouring headword or form key.
    CDynString DeriveBaseForm1(const CDynString& word) override;
    CDynString DeriveBaseForm2(const CDynString& word) override;

    // ---- Entries of a user dictionary. ----
    //
    // The old forms of an entry are those that the inflector makes of the
    // readings the dictionaries hold now for exactly `headword` (not those
    // of other headwords with the same key); the new forms those of the
    // readings that BuildEntry makes of `entries`. A failed look-up of the
    // headword is answered, and the status cleared, before anything is
    // written; so is a form list that could not grow. Otherwise the answer
    // is the dictionary list's, TBL_BAD_WRITE_PARAMETERS without a list.

    // StoreEntry.
    std::int32_t StoreEntryArgs(std::int32_t member, CDynString headword,
                                CEntryList& entries) override;
    // Through the list's StoreEntry, which keeps the stored record locked.
    std::int32_t StoreEntry(std::int32_t member, CDynString headword, CEntryList& entries) override;
    // Through the list's StoreEntryAndRelease; the new readings are built,
    // and `entries` changed, before the headword is looked up.
    std::int32_t StoreEntryVariant(std::int32_t member, CDynString headword,
                                   CEntryList& entries) override;
    // Through the list's RemoveEntry, with the old forms.
    std::int32_t RemoveEntry(std::int32_t member, CDynString headword) override;

    // What a record's tag 0xFF means when its readings are built.
    enum class TagFF {
        // "Not set": the record takes tag 0, so the spelling rules choose
        // the class, now and at every look-up.
        kNotSet,
        // A word that does not inflect, as a dictionary source and the
        // entry editors (the engine's StoreEntry) mark it: the record keeps
        // 0xFF, which the dictionary stores and look-ups leave alone, and
        // the reading has no forms.
        kNoInflection,
    };
    // StoreEntry for records whose tags are final, as a dictionary source
    // gives them: tag 0 leaves the class to the spelling rules, tag 0xFF
    // (TagFF::kNoInflection) marks a word that does not inflect.
    std::int32_t StoreFinalEntry(std::int32_t member, CDynString headword, CEntryList& entries);

    // The readings of the records of `entries` (EntryOf), given their
    // classes by the spelling rules, their forms appended to `forms`
    // (CollectForms). A record that has no body, or whose tag is 0xFF while
    // `tagFF` is kNotSet, gets a body of its own with tag 0 in `entries`;
    // one whose body cannot be made keeps status 3000 and gives an empty
    // reading with tag 0xFF.
    void BuildEntry(CEntryList& entries, CTaggedPairList& forms, TagFF tagFF = TagFF::kNotSet);
    // Gives the readings of `word` their inflection classes as a store
    // does before it inflects them: a reading without a tag takes the class
    // of the spelling rules (CSpellingRules::ApplySpellingPatterns; 0xFF
    // when no rule applies), a tagged reading keeps its tag.
    void PrepareWord(CWordRef& word) const;
    // Appends to `forms` the record {0, group, form, form key, root key}
    // (both keys MakeEntryKey) of every form that the inflector generates
    // of a reading of `word` and that differs from its root, unless an
    // equal record is there already. Nothing without a generator.
    void CollectForms(const CWordRef& word, CTaggedPairList& forms) const;

    // ---- The members. ----

    // The word that receives the readings of the last look-up.
    const CAnalyzedWordRef& GetPrototypeWord() const { return prototype_; }
    CAnalyzedWordRef& GetPrototypeWord() { return prototype_; }
    const CTargetGeneratorRef& GetGenerator() const { return generator_; }
    const CSpellingRules& GetSpellingRules() const { return spelling_rules_; }
    CDictionaryList* GetDictionaryList() const { return dictionaries_; }
    CTableFile* GetTableFile() const { return table_file_; }
    CLookupCache& GetLookupCache() { return cache_; }
    // The part of speech that enclitic stripping hints at; 0 for none.
    std::uint8_t GetPartOfSpeechHint() const { return part_of_speech_hint_; }
    void SetPartOfSpeechHint(std::uint8_t hint) { part_of_speech_hint_ = hint; }
    // The working position of compound splitting.
    std::uint32_t GetFirstPartLimit() const { return first_part_limit_; }
    void SetFirstPartLimit(std::uint32_t limit) { first_part_limit_ = limit; }

private:
    // The candidates of the readings of the prototype word without groups
    // added to `choice`, phrase readings going to `context`; false when
    // none was added.
    bool AddReadingCandidates(CTransChoiceRef& choice, CScanTokenListRef* context);
    // The choice of the readings of group `group` of the prototype word.
    CTransChoiceRef GroupChoice(std::uint32_t group);
    // The pair candidate of reading `index` of the prototype word.
    CTransProxy PairCandidate(std::uint8_t index);
    // The scan token of phrase reading `index` appended to `context`.
    void AddScanToken(std::uint8_t index, CScanTokenListRef& context);
    // A literal candidate of `text` in a new choice.
    CTransChoiceRef LiteralChoice(const CDynString& text, bool proper) const;

    // The derivation of DeriveBaseForm1 (`after`) and DeriveBaseForm2.
    CDynString DeriveBaseForm(const CDynString& word, bool after);
    // For each run of items of `forms` with the same text: the readings of
    // that text, given their classes, are handed to the inflector's
    // MatchReadings for `key`, and `offer` gets each string it accepts.
    // False when a status check after a run failed.
    template <typename Offer>
    bool OfferFormIndexMatches(const CLangString& key, const CTaggedTextList& forms, Offer offer);
    // Moves the dictionary list's status into the status; true when it
    // was 0.
    bool DictionaryStatusIsClear();
    // Clears the status and fills the form lists of a write of `headword`:
    // `removed` with the forms of the readings whose root is exactly
    // `headword`, and with `entries` `added` by BuildEntry, before the
    // look-up when `buildFirst`, reading a tag 0xFF as `tagFF` says. 0, or
    // the status that ends the write: a failed look-up (the status is
    // cleared again), a form list that could not grow,
    // TBL_BAD_WRITE_PARAMETERS without a dictionary list.
    std::int32_t PrepareWrite(const CDynString& headword, CEntryList* entries, bool buildFirst,
                              TagFF tagFF, CTaggedPairList& added, CTaggedPairList& removed);
    // StoreEntry and StoreFinalEntry: the readings built with `tagFF`.
    std::int32_t StoreBuilt(std::int32_t member, const CDynString& headword, CEntryList& entries,
                            TagFF tagFF);
    // The languages of W, or the analyzer's when W has no body.
    CWordBaseRef TemporaryWordFor(const CWordRef& word) const;
    // Moves a non-zero status of the dictionary list into the status.
    void TakeDictionaryStatus();

    // Destroyed in the reverse order: the cache, the spelling rules, the
    // generator (and with its last reference the inflector), the prototype.
    CAnalyzedWordRef prototype_;
    CTargetGeneratorRef generator_;
    CSpellingRules spelling_rules_;
    CDictionaryList* dictionaries_;
    std::uint8_t part_of_speech_hint_ = 0;
    CTableFile* table_file_;
    CLookupCache cache_;
    std::uint32_t first_part_limit_ = 0;
};

// The analyzer of `language` for the direction to `otherLanguage`, over the
// engine's table-file object and the direction's dictionary list; an empty
// handle (status 0) when the body cannot be made.
CWordAnalyzer MakeWordAnalyzer(CTableFile* tableFile, std::int32_t language,
                               std::int32_t otherLanguage, CDictionaryList* dictionaries);
