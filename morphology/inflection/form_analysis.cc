// Form analysis: the reverse of generation. A word in key form is traced
// back to the dictionary entries of which it is an inflected form, through
// the dictionary's form index or by stripping the endings of the tables;
// generation then judges every candidate.

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "dictionary/dictionary.h"
#include "model/form_item.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/be_forms.h"
#include "morphology/inflection/form_result.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/literal_text.h"
#include "morphology/inflection/spelling_rules.h"

namespace {

// True when the text's last character is `c`.
bool EndsWithChar(const CDynString& text, char c) {
    const std::uint32_t length = text.GetLength();
    return length != 0 && text.CharAt(length - 1) == c;
}

// True when `key`, compared from its last character backwards, stands at
// the end of `word`; a '&' of the key stands for a letter that doubles the
// one before it.
bool EndMatches(const CDynString& word, const CDynString& key) {
    const std::uint32_t length = word.GetLength();
    const std::uint32_t key_length = key.GetLength();
    if (length < key_length) {
        return false;
    }
    for (std::uint32_t j = key_length; j > 0; --j) {
        // Lines up both ends: with a word of 7 characters and a key of 3, j runs from 3 to 1 and
        // `at` from 6 to 4.
        const std::uint32_t at = length - key_length + j - 1;
        const char c = key.CharAt(j - 1);
        // For '&' the word's character must equal the one before it. RUNNING ends in "&ING"
        // because the N at 3 repeats the N at 2; RUNING does not, because its N at 2 follows a U.
        const bool matches = c == '&'
                                 ? length > 2 && at > 0 && word.CharAt(at) == word.CharAt(at - 1)
                                 : word.CharAt(at) == c;
        if (!matches) {
            return false;
        }
    }
    return true;
}

bool Contains(const CDynUIntArray& numbers, std::uint32_t number) {
    for (std::uint32_t i = 0; i < numbers.GetCount(); ++i) {
        if (numbers.GetAt(i) == number) {
            return true;
        }
    }
    return false;
}

// True when one of `items` names (group, form) for the root key `rootKey`.
bool NamesForm(const CTaggedTextList& items, const CDynString& rootKey, std::uint8_t group,
               std::uint8_t form) {
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        const CTaggedText& item = items.GetAt(i);
        if (item.flag1 == group && item.flag2 == form && item.text == rootKey) {
            return true;
        }
    }
    return false;
}

// Where a changed stem vowel found first at `first` is put back. Generation
// changes a vowel pattern where it occurs again in the stem ("entender",
// not its first e), so a vowel part that occurs again before the word's
// second part is restored at its last such place: "impide" leads back to
// "impedir", not "empedir".
std::uint16_t StemVowelPosition(const CDynString& word, const CDynString& part, std::uint16_t first,
                                const CDynString& second_part) {
    const std::uint32_t second_length = second_part.GetLength();
    // The later place is tried just when the part begins with a vowel and the word ends in a
    // literal second part. Without that second part nothing marks where the stem stops, so the
    // first place stands.
    if (part.GetLength() == 0 || second_length == 0 || EqualsLiteral(second_part, "*") ||
        !IsOneOf(static_cast<char>(
                     LowerCaseOf(BaseLetterOf(static_cast<unsigned char>(part.CharAt(0))))),
                 "aeiou") ||
        !word.EndsWith(second_part, CDynString::kExact)) {
        return first;
    }
    const std::uint32_t second_start = word.GetLength() - second_length;
    std::uint16_t again = 0;
    // The search runs from the character after `first` to the one before the second part. For
    // "impide" with the parts "i" and "e", first is 0 and second_start 5, so places 1 to 4 are
    // searched. The "i" at 3 is reported as 2, counted from the start of the range, and 0 + 1 + 2
    // gives 3.
    if (second_start > first + 1u &&
        word.Find(part, again, CDynString::kExact, first + 1u,
                  static_cast<std::int32_t>(second_start) - 1, false)) {
        return static_cast<std::uint16_t>(first + 1u + again);
    }
    return first;
}

} // namespace

// Finds where the ending's first part or its key stands in the word. The two kinds of ending fail
// differently: one with alternatives answers kNoPosition, a plain one answers start_offset_. A
// caller's test against kNoPosition therefore rejects just the endings with alternatives.
std::uint16_t CInflector::FindEnding(const CMorphTableEntry& ending, const CDynString& word,
                                     bool firstPart) {
    const CDynString& searched = firstPart ? ending.first_part : ending.key;
    std::uint16_t position = 0;
    if (ending.brace_position != 0) {
        // The alternatives are tried in order, each appended to the searched text as context. The
        // position answered is that of the searched text, so the alternative itself stays in the
        // word when the part is replaced. This search starts at the front of the word and ignores
        // start_offset_.
        for (std::uint32_t i = 0; i < ending.alternatives.GetCount(); ++i) {
            if (word.Find(searched + ending.alternatives.GetAt(i), position, CDynString::kExact, 0,
                          -1, true)) {
                return position;
            }
        }
        return kNoPosition;
    }
    // The position found counts from start_offset_, so the offset is added back below. With an
    // offset of 2 and a hit 4 characters further on, the answer is 6.
    if (!word.Find(searched, position, CDynString::kExact, start_offset_, -1, true)) {
        position = 0;
    }
    return static_cast<std::uint16_t>(start_offset_ + position);
}

bool CInflector::ReplaceEndingParts(CDynString& word, const CDynString& rule,
                                    const CMorphTableEntry& ending) {
    return ReplaceEndingPartsWith(word, rule, ending, ReplacePart);
}

void CInflector::ReplacePart(CDynString& word, std::uint16_t position, const CDynString& part,
                             const CDynString& replacement) {
    word.Delete(position, part.GetLength());
    word.Insert(position, replacement);
}

// Undoes a two-part ending. The rule holds the two replacements, parted by a comma, and a '$'
// marks the one that belongs at the end of the word. With the rule "e,ir$" and the parts "i" and
// "e", "impide" first becomes "impede", then loses its "e" and gains "ir": "impedir". A rule
// without a comma answers false and changes nothing. Later failures can leave the word half
// changed, so a caller must not use the word after a false answer.
bool CInflector::ReplaceEndingPartsWith(CDynString& word, const CDynString& rule,
                                        const CMorphTableEntry& ending, PartReplacer replace) {
    std::uint16_t comma = 0;
    if (!rule.FindChar(',', comma, CDynString::kExact, 0)) {
        return false;
    }
    CDynString first_rule = rule.Mid(0, comma);
    const CDynString second_rule = rule.Mid(comma + 1u, CDynString::kRestOfString);
    CDynString part = ending.first_part.GetLength() != 0 ? ending.first_part : ending.key;
    bool result = false;
    // A first replacement without '$' belongs inside the word. After it the second replacement and
    // the second part take over the two variables, so that the end step below serves both cases.
    if (!EndsWithChar(first_rule, '$')) {
        std::uint16_t position = FindEnding(ending, word, true);
        if (position != kNoPosition) {
            // An ending with alternatives keeps the position that FindEnding chose by its context;
            // moving it to a later vowel could leave that context.
            if (ending.brace_position == 0) {
                position = StemVowelPosition(word, part, position, ending.second_part);
            }
            result = true;
            replace(word, position, part, first_rule);
        }
        first_rule = second_rule;
        part = ending.second_part;
    }
    if (part.GetLength() != 0 && EndsWithChar(first_rule, '$')) {
        first_rule.CutEnd(1);
        // A part of "*" stands for no particular ending, so nothing is cut and the replacement is
        // appended.
        if (EqualsLiteral(part, "*")) {
            word.Append(first_rule);
        } else if (word.EndsWith(part, CDynString::kExact)) {
            word.CutEnd(part.GetLength());
            word.Append(first_rule);
        } else {
            result = false;
        }
    }
    return result;
}

// A quick filter before an ending is tried on the word. One-part endings pass here without a look
// at the word, since StripEnding tests those itself.
bool CInflector::EndingApplies(std::uint32_t, const CDynString& word,
                               const CMorphTableEntry& ending) {
    if (ending.last_character == ' ') {
        return false;
    }
    if (ending.key.CharAt(0) == '*') {
        return true;
    }
    // Both parts must fit: the first somewhere in the word, the second at its end, unless it is
    // "*", which fits any end.
    if (ending.IsTwoPart()) {
        return FindEnding(ending, word, true) != kNoPosition &&
               (word.EndsWith(ending.second_part, CDynString::kExact) ||
                ending.second_part == CDynString("*"));
    }
    return true;
}

// Turns the trial's word into a possible root by replacing the ending with the stem text. The last
// character of the stem chooses the rule: '!' for a whole word, '$' for the end of the word,
// anything else for a place inside it. False comes back just for a two-part ending that did not
// fit. For the others the answer is true even when nothing was replaced, so `matched` must be read
// to learn whether there is a candidate.
bool CInflector::StripEnding(EndingTrial& trial, const CMorphTableEntry& ending) {
    if (ending.IsTwoPart()) {
        if (!ReplaceEndingParts(trial.word, trial.stem, ending)) {
            return false;
        }
        trial.matched = true;
        return true;
    }
    CDynString& word = trial.word;
    CDynString& stem = trial.stem;
    CDynString& key = trial.key;
    const std::uint32_t stem_length = stem.GetLength();
    const char rule = stem_length == 0 ? '\0' : stem.CharAt(stem_length - 1);
    // The place of the ending, counted from 1; 0 for none.
    std::uint32_t place = 0;
    if (rule == '!') {
        // A whole-word rule: the word is the ending, the root the rule.
        if (word == key) {
            place = 1;
            stem.CutEnd(1);
        }
    } else if (rule == '$') {
        // "*" strips nothing. For a word of 5 characters place is 6, and the emptied key makes the
        // deletion remove 0 characters, so the stem is appended.
        if (EqualsLiteral(key, "*")) {
            stem.CutEnd(1);
            place = word.GetLength() + 1;
            key.Empty();
        } else if (EndMatches(word, key)) {
            stem.CutEnd(1);
            // A word of 7 characters and a key of 3 give place 5, so the deletion below starts at
            // index 4 and takes the last three characters.
            place = word.GetLength() - key.GetLength() + 1;
        }
    } else if (key.GetLength() != 0) {
        // A plain ending that does not occur still yields a candidate at the
        // front of the word; looking it up and generating reject it.
        const std::uint16_t position = FindEnding(ending, word, false);
        place = position == kNoPosition ? 0 : position + 1u;
    }
    // A stem equal to the key would give back the same word and so no new candidate. A hook that
    // has already changed the word sets replace_equal to let it through all the same.
    if (place != 0 && (!(stem == key) || trial.replace_equal)) {
        word.Delete(place - 1, key.GetLength());
        // A stem of "%" stands for no text: the ending is taken off and nothing is put in its
        // place.
        if (!EqualsLiteral(stem, "%")) {
            word.Insert(place - 1, stem);
        }
        trial.matched = true;
    }
    return true;
}

void CInflector::AddCandidate(std::uint32_t number, const CDynString& root, CDynUIntArray& matched,
                              CDynStringArray& candidates) {
    // The number is kept even when the root is already known. Two endings can lead to the same
    // root, and CheckEntries later accepts a form only if its slot is among these numbers. The
    // root itself is listed once, so that it is looked up once.
    matched.Add(number);
    for (std::uint32_t i = 0; i < candidates.GetCount(); ++i) {
        if (candidates.GetAt(i) == root) {
            return;
        }
    }
    candidates.Add(root);
}

bool CInflector::AnalyzeByEndings(const CLangString& word, CWordRef& result, bool& found) {
    // The shared inflector needs no change to a trial before its ending is stripped, hence the
    // empty hook. A language with markers in its endings passes its own.
    return AnalyzeEndingsWith(word, result, found, [](EndingTrial&, const CMorphTableEntry&) {});
}

// Looks up each candidate root and keeps the readings that generate the word again. `matched`
// holds the ending numbers that stripping collected over all the candidates, not per root. `found`
// is never set back to false here, so a success from an earlier step survives when no candidate
// fits. Without memory for the two work objects the status is set and the answer is false.
bool CInflector::LookUpCandidates(const CLangString& word, const CDynStringArray& candidates,
                                  const CDynUIntArray& matched, CWordRef& result, bool& found) {
    if (dictionary_ == nullptr) {
        return found;
    }
    const std::int32_t language = dictionary_->GetSourceLanguage();
    const std::int32_t second = dictionary_->GetTargetLanguage();
    CWordBaseRef lookup(language, second);
    CFormResult analysed(language, second);
    if (lookup.IsEmpty() || analysed.IsEmpty()) {
        status_ = kStatusOutOfMemory;
        return false;
    }
    for (std::uint32_t i = 0; i < candidates.GetCount(); ++i) {
        const CDynString& root = candidates.GetAt(i);
        if (!dictionary_->FindEntry(root, &lookup)) {
            continue;
        }
        // The readings are checked in `analysed`, not in the look-up result, because checking
        // marks entries and attaches form items to them.
        analysed.AssignFrom(lookup);
        analysed.SetExtText(root);
        if (spelling_rules_ != nullptr) {
            spelling_rules_->ApplySpellingPatterns(analysed);
        }
        if (VerifyReadings(word, matched, analysed)) {
            found = true;
            result.AddEntriesOf(analysed);
        }
    }
    return found;
}

// Adds to `result` the readings of which the word is an inflected form. Entries that `result`
// already holds count as found if SetClassAttributes accepts them. The search then goes on in any
// case, so a word that is itself a root can also gain readings as a form of another root. An empty
// word answers false at once.
bool CInflector::AnalyzeForm(const CLangString& word, CWordRef& result) {
    if (word.GetText().GetLength() == 0) {
        return false;
    }
    bool found = false;
    if (result.GetEntryCount() != 0) {
        found = SetClassAttributes(result, -1);
    }
    // AddDerivedReadings may rewrite the word it is given, so it gets this copy and the caller's
    // word stays as it was.
    CLangString form = word;
    if (dictionary_ != nullptr && dictionary_->HasFormIndex()) {
        const std::int32_t language = dictionary_->GetSourceLanguage();
        const std::int32_t second = dictionary_->GetTargetLanguage();
        CWordBaseRef lookup(language, second);
        CFormResult candidate(language, second);
        CTaggedTextList items;
        if (dictionary_->GetForms(form.GetText(), items)) {
            // English forms ending in an apostrophe (possessives) are checked
            // against every form of the first root that the index names.
            const bool possessive = language_ == kLangEnglish && EndsWithChar(form.GetText(), '\'');
            std::uint32_t i = 0;
            while (i < items.GetCount()) {
                // The root is copied because the list may be cleared below, while the root is
                // still needed to skip its items.
                const CDynString root = items.GetAt(i).text;
                if (dictionary_->FindEntry(root, &lookup)) {
                    if (spelling_rules_ != nullptr) {
                        spelling_rules_->ApplySpellingPatterns(lookup);
                    }
                    candidate.AssignFrom(lookup);
                    candidate.SetExtText(form.GetText());
                    if (possessive) {
                        // An empty list makes CheckFormItems try all forms instead of the named
                        // ones. It also ends the outer loop, so the roots after this one are not
                        // tried. If a root has no entry, the list stays and the next root gets its
                        // turn.
                        items.Clear();
                    }
                    if (CheckFormItems(form, items, candidate)) {
                        found = true;
                        result.AddEntriesOf(candidate);
                    }
                }
                // Skips the run of neighbouring items with this root, since one call has tested
                // them together. With items for the roots A, A and B, i goes from 0 to 2 and then
                // to 3.
                while (i < items.GetCount() && items.GetAt(i).text == root) {
                    ++i;
                }
            }
        }
    } else {
        found = AnalyzeByEndings(form, result, found);
    }
    AddDerivedReadings(form, result, found);
    return found;
}

bool CInflector::CheckReadings(const CLangString& word, CWordRef& analysed,
                               const CLangString& surface) {
    if (word.GetText().GetLength() == 0) {
        return false;
    }
    // If the word is the surface text itself, the readings were not reached through an ending, so
    // their class attributes are set and no form is generated.
    if (analysed.GetEntryCount() != 0 && word.GetText() == surface.GetText()) {
        return SetClassAttributes(analysed, -1);
    }
    // An empty list of endings switches off the filter by ending number, so forms from any slot
    // may confirm the reading.
    return VerifyReadings(word, CDynUIntArray(), analysed);
}

// The three wrappers below fix what CheckEntries may read: `endings` is used for kVerify, `items`
// for the other two kinds and `forms` for kMatch. A null in another place is therefore never
// followed.
bool CInflector::VerifyReadings(const CLangString& word, const CDynUIntArray& endings,
                                CWordRef& analysed) {
    return CheckEntries(CheckKind::kVerify, word, &endings, nullptr, analysed, nullptr);
}

bool CInflector::CheckFormItems(const CLangString& word, const CTaggedTextList& items,
                                CWordRef& analysed) {
    return CheckEntries(CheckKind::kFormItems, word, nullptr, &items, analysed, nullptr);
}

bool CInflector::MatchReadings(const CLangString& word, const CTaggedTextList& items,
                               CWordRef& analysed, CDynStringArray& forms) {
    return CheckEntries(CheckKind::kMatch, word, nullptr, &items, analysed, &forms);
}

// Finds the ending key that a paradigm supplies for a form. An empty rule passes the question to
// the parent paradigm with the same form. A key that is a reference changes both the paradigm and
// the form, and the walk starts again from there. `ended` tells that the chain broke off without a
// key of its own. The limit on the steps stops tables whose references or parents run in a circle.
CInflector::KeyWalk CInflector::WalkKeys(std::int32_t paradigm, std::uint8_t form) const {
    KeyWalk walk;
    for (std::uint32_t step = 0; step < kLongestParadigmWalk; ++step) {
        walk.slot = GetParadigmSlot(static_cast<std::uint32_t>(paradigm), form);
        if (RuleText(static_cast<std::uint32_t>(paradigm), form).GetLength() != 0) {
            // Slots count from 1, the array from 0.
            walk.key = endings_.GetAt(walk.slot - 1).key;
            if (!FollowReference(walk.key, paradigm, form)) {
                return walk;
            }
            // A reference to no paradigm or no form leads nowhere.
            if (paradigm == kNoParadigm || paradigm == kAbsentForm || form == 0 ||
                form > kLastForm) {
                walk.ended = true;
                return walk;
            }
            // Clears the reference text, so that a walk that later runs out of parents answers an
            // empty key. CheckEntries looks at the key's first character before it looks at
            // `ended`.
            walk.key.Empty();
            continue;
        }
        const std::uint32_t parent =
            GetParadigmSlot(static_cast<std::uint32_t>(paradigm), kParadigmParentSlot);
        if (parent == kNoReference || parent == 0) {
            walk.ended = true;
            return walk;
        }
        paradigm = static_cast<std::int32_t>(parent);
    }
    return walk;
}

// Judges each reading by generating its forms and comparing their keys with the word. Forms that
// agree become the reading's form items or, for kMatch, go to `forms`. A reading that can be
// tested but yields no form gets mark 1 and stays in the list, so entry numbers do not shift
// during the loop. The answer is true when at least one reading was accepted.
bool CInflector::CheckEntries(CheckKind kind, const CLangString& word, const CDynUIntArray* endings,
                              const CTaggedTextList* items, CWordRef& analysed,
                              CDynStringArray* forms) {
    const CDynString& key = word.GetText();
    const CDynString lower = key.Lower();
    bool any = false;
    // The last accepted entry: its class, root and form items.
    bool have_last = false;
    std::uint8_t last_part_of_speech = 0;
    std::uint8_t last_tag = 0;
    CDynString last_root;
    CTaggedTextList last_items;
    const std::uint8_t count = analysed.GetEntryCount();
    for (std::uint8_t r = 0; r < count; ++r) {
        const std::uint8_t part_of_speech = analysed.GetEntryPartOfSpeech(r, false);
        // Phrases are passed over without a mark. So are readings with a note when form items are
        // checked.
        if (part_of_speech == kPosPhrase ||
            (kind == CheckKind::kFormItems && analysed.EntryHasNote(r))) {
            continue;
        }
        const std::uint8_t groups = FormGroupCount(part_of_speech);
        if (groups == 0) {
            analysed.SetEntryMark(r, 1);
            continue;
        }
        const std::uint8_t tag = analysed.GetEntryTag(r);
        const CDynString root = analysed.GetEntryRoot(r);
        // Readings of the same class and root have the same forms.
        if (have_last && part_of_speech == last_part_of_speech && tag == last_tag &&
            root == last_root) {
            // For kMatch the texts are already in `forms` from the earlier reading; nothing is
            // added, which keeps them from appearing twice. For the other kinds the items are
            // copied, so this reading is as complete as the one before it. Only accepted readings
            // are remembered, and a rejected one that comes again is generated again.
            if (kind != CheckKind::kMatch) {
                CDictEntryRef entry = analysed.GetEntryAt(r);
                entry.MakeUnique();
                if (!entry.IsEmpty()) {
                    entry.TaggedTextsRef() = last_items;
                    analysed.SetEntryAt(r, entry);
                }
            }
            any = true;
            continue;
        }
        // Neither tag names a class from which forms could be generated. Such a reading is marked
        // as failed unless it carries a note.
        if (tag == 0 || tag == kLiteralTag) {
            if (!analysed.EntryHasNote(r)) {
                analysed.SetEntryMark(r, 1);
            }
            continue;
        }
        // A class that does not exist has no forms; its group table would be
        // another class's.
        if (!SelectForm(part_of_speech, tag)) {
            analysed.SetEntryMark(r, 1);
            continue;
        }
        // The key is needed to compare with the roots of form items, and kVerify has none.
        const CDynString root_key =
            kind == CheckKind::kVerify ? CDynString() : MakeEntryKey(root, language_);
        // The items go to a copy of the reading, which then takes its place:
        // the reading may share its body with a dictionary's cache.
        CDictEntryRef entry = analysed.GetEntryAt(r);
        bool accepted = false;
        auto accept = [&](std::uint8_t group, std::uint8_t form, const CDynString& text) {
            if (kind == CheckKind::kMatch) {
                forms->Add(text);
            } else {
                // The entry is made unique once, before its first item, and later forms go to the
                // same copy. If the copy cannot be had, the form still counts as accepted but its
                // item is not kept.
                if (!accepted) {
                    entry.MakeUnique();
                }
                if (!entry.IsEmpty()) {
                    entry.TaggedTextsRef().Append(CFormItem(0, group, form, text));
                }
            }
            accepted = true;
        };
        // The offset belongs to the class that SelectForm chose above, so it must be read after
        // that call. Group 1 lies at the offset itself, hence the - 1 below.
        const std::uint32_t group_offset = static_cast<std::uint32_t>(current_group_offset_);
        for (std::uint8_t group = 1; group <= groups; ++group) {
            const std::int32_t paradigm = GetGroupEntry(group_offset + group - 1);
            if (paradigm == kNoParadigm || paradigm == kAbsentForm) {
                continue;
            }
            const std::uint8_t forms_in_group = FormCount(part_of_speech, group);
            for (std::uint8_t form = 1; form <= forms_in_group; ++form) {
                // An empty item list means different things: for kFormItems all forms are tried,
                // for kMatch none, because no item can name one.
                if (kind != CheckKind::kVerify &&
                    (items->GetCount() != 0 || kind == CheckKind::kMatch) &&
                    !NamesForm(*items, root_key, group, form)) {
                    continue;
                }
                const KeyWalk walk = WalkKeys(paradigm, form);
                // A key that begins with '@' stands for a form of "be" and is no text to compare.
                // The word is tested against that form directly, and its lower-case text becomes
                // the item.
                if (kind == CheckKind::kVerify && walk.key.CharAt(0) == '@') {
                    if (IsBeWordOf(BeFormOf(walk.key), key, true)) {
                        accept(group, form, lower);
                    }
                    continue;
                }
                // When verifying, a form counts just if its slot belongs to an ending that was
                // stripped. This keeps a candidate from being confirmed through an unrelated form,
                // and saves generating the others.
                if (walk.ended || walk.slot == kNoReference ||
                    (kind == CheckKind::kVerify && endings->GetCount() != 0 &&
                     !Contains(*endings, walk.slot))) {
                    continue;
                }
                // GenerateForm rewrites the text in place, so each form starts again from the
                // root.
                CDynString text = root;
                CDynString prefix;
                bool ok = false;
                GenerateForm(text, entry, group, form, ok, prefix);
                if (!ok) {
                    continue;
                }
                // Here the '@' is tested after generation and just for English; the branch above
                // has dealt with the verifying kind.
                if (kind != CheckKind::kVerify && language_ == kLangEnglish &&
                    text.CharAt(0) == '@') {
                    if (IsBeWordOf(BeFormOf(text), key, true)) {
                        accept(group, form, lower);
                    }
                    continue;
                }
                // A form may come back with its prefix apart. For the prefix "an" and the text
                // "fing", "anfing" is what must equal the word. The item then keeps "fing" when
                // verifying and "anfing" otherwise.
                const CDynString full = prefix + text;
                if (MakeEntryKey(full, language_) == key) {
                    accept(group, form, kind == CheckKind::kVerify ? text : full);
                }
            }
        }
        if (!accepted) {
            analysed.SetEntryMark(r, 1);
            continue;
        }
        any = true;
        have_last = true;
        last_part_of_speech = part_of_speech;
        last_tag = tag;
        last_root = root;
        if (kind != CheckKind::kMatch && !entry.IsEmpty()) {
            // The items are remembered before the entry is put back, for a following reading with
            // the same class and root.
            last_items = entry.TaggedTextsRef();
            analysed.SetEntryAt(r, entry);
        }
    }
    return any;
}
