// The generating operations of the inflector: the pattern language, the
// paradigm walk, and the operations built on generation that compare forms
// with a word and give entries their class attributes.

#include "core/char_tables.h"
#include "core/lang_string.h"
#include "morphology/inflection/be_forms.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/vowel_groups.h"

namespace {

// The most characters the pattern '*' replaces.
constexpr std::uint32_t kWholeWord = 80;
// The verb feature bit that restricts a verb to group 1 and forms 3 and 6.
constexpr std::uint32_t kRestrictedVerbBit = 1;

} // namespace

// Drops the report of whether the pattern was found; a pattern that does not fit gives the word
// back unchanged.
CLangString CInflector::ApplyChange(const CLangString& word, const CDynString& pattern,
                                    const CDynString& replacement) {
    bool placed = false;
    return ApplyChangeAt(word, pattern, replacement, placed);
}

// The last character of the pattern chooses the case: '!' swaps the whole word, a lone '$'
// appends, '$' after other characters changes an ending, '%' adds in front, '*' replaces from the
// start, and anything else is searched for inside the word. Apart from '!', the cases just set
// position and removed, and the shared tail deletes and inserts. placed tells whether the pattern
// fitted, even when an empty replacement leaves the word as it was.
CLangString CInflector::ApplyChangeAt(const CLangString& word, const CDynString& pattern,
                                      const CDynString& replacement, bool& placed) {
    placed = false;
    CDynString text = word.GetText();
    const std::uint32_t length = text.GetLength();
    const std::uint32_t pattern_length = pattern.GetLength();
    const char last = pattern_length == 0 ? '\0' : pattern.CharAt(pattern_length - 1);
    // This case returns ahead of the handling of '{' and a leading '*' below, so the replacement
    // becomes the word exactly as written.
    if (last == '!') {
        placed = true;
        return replacement.GetLength() == 0 ? word : CLangString(replacement, word.GetLanguage());
    }
    CDynString insert = replacement;
    std::uint32_t position = 0;
    std::uint32_t removed = 0;
    if (last == '$' && pattern_length == 1) {
        placed = true;
        position = length;
    } else if (last == '$') {
        CDynString ending = pattern.Mid(0, pattern_length - 1);
        const std::uint32_t ending_length = ending.GetLength();
        // For "stop" the ending "-" becomes "p" and the insert "pped"; one letter is removed at
        // position 3, which gives "stopped". An empty word has no last letter to copy, hence the
        // length test.
        if (ending.CharAt(ending_length - 1) == '-' && length != 0) {
            // A final '-' stands for the word's last letter, in the ending
            // and in the replacement: "-$" with "--ed" doubles it.
            const char letter = text.CharAt(length - 1);
            ending.SetAt(ending_length - 1, letter);
            insert.ReplaceAll("-", CDynString::FromChar(letter), CDynString::kExact, 0);
        }
        if (length != 0 && text.EndsWith(ending, CDynString::kExact)) {
            placed = true;
            position = length - ending_length;
            removed = ending_length;
        }
    } else if (last == '%') {
        // Position and removed stay 0, so the replacement goes in front and no letter is lost.
        placed = true;
    } else if (last == '*') {
        placed = true;
        removed = kWholeWord;
    } else {
        std::uint16_t first = 0;
        if (text.Find(pattern, first, CDynString::kExact, 0, -1, true)) {
            placed = true;
            position = first;
            removed = pattern_length;
            // A vowel pattern that occurs again before the last two letters
            // is changed there: the stem vowel of "entender", not its first
            // e.
            std::uint16_t again = 0;
            // again counts from first + 1, where the second search starts. In "entender" first is
            // 0 and again is 2; 0 + 1 + 2 + 3 = 6 fits in length 8, so position becomes 3 and "ie"
            // gives "entiender". In "perder" the sum is 7 against length 6, so the first e is kept
            // and the result is "pierder".
            if (IsOneOf(
                    static_cast<char>(BaseLetterOf(static_cast<unsigned char>(pattern.CharAt(0)))),
                    "aeiou") &&
                text.Find(pattern, again, CDynString::kExact, first + 1u, -1, true) &&
                first + 1u + again + 3u <= length) {
                position = first + 1u + again;
            }
        }
    }
    // An empty replacement means no change, not a deletion; a deletion is written as a replacement
    // that begins with '*'.
    if (insert.GetLength() == 0 || !placed) {
        return word;
    }
    // The old letters must go first: after the insertion, the same position would hold the new
    // ones.
    text.Delete(position, removed);
    std::uint16_t brace = 0;
    if (insert.FindChar('{', brace, CDynString::kExact, 0)) {
        insert.Crop(0, brace);
    }
    // With "*" the matched letters go and nothing takes their place: "e$" turns "make" into "mak".
    if (insert.CharAt(0) != '*') {
        text.Insert(position, insert);
    }
    return CLangString(text, word.GetLanguage());
}

// Leaves the word as it is, so an ending that begins with '`', which GenerateForm sends here,
// changes nothing.
void CInflector::MarkStress(CLangString&, const CDynString&, const CDynString&) {}

CLangString CInflector::DoubleLastLetter(const CLangString& word) {
    const CDynString& text = word.GetText();
    const std::uint32_t length = text.GetLength();
    if (length == 0) {
        return word;
    }
    return CLangString(text + text.CharAt(length - 1), word.GetLanguage());
}

// Settles the cases that need no paradigm; true means that text and ok are final. A literal entry
// has its root as group 1, form 1 and no other form. A restricted verb keeps all of group 1, but
// in other groups just forms 3 and 6: group 2, form 1 ends here with an empty text, while group 2,
// form 3 goes on to the tables.
bool CInflector::EndsBeforeTables(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                                  std::uint8_t form, bool& ok) {
    ok = false;
    if (entry.GetTag() == kLiteralTag) {
        ok = group == 1 && form == 1;
        return true;
    }
    if (entry.GetPartOfSpeech() == kPosVerb && entry.GetFeatures().TestBit(kRestrictedVerbBit) &&
        group != 1 && form != 3 && form != 6) {
        text.Empty();
        return true;
    }
    return false;
}

// Looks up the ending of a form by walking from its paradigm through references and parents until
// a slot holds text. kRoot means that the chain ended without an ending, so the root itself is the
// form; GenerateForm empties the text for kAbsent but leaves it alone for kNone.
CInflector::FormEnding CInflector::FindFormEnding(std::uint8_t partOfSpeech, std::uint8_t tag,
                                                  std::uint8_t group, std::uint8_t form,
                                                  CDynString& ending, CDynString& stem) {
    // A form above 6 would read the parent slot or beyond the paradigm.
    if (!SelectForm(partOfSpeech, tag) || group == 0 || group > kFormGroupLimit || form == 0 ||
        form > kLastForm) {
        return FormEnding::kNone;
    }
    // Groups count from 1, so group 1 is read at the offset itself.
    std::int32_t paradigm =
        GetGroupEntry(static_cast<std::uint32_t>(current_group_offset_) + group - 1);
    if (paradigm == kAbsentForm) {
        return FormEnding::kAbsent;
    }
    if (paradigm == kNoParadigm) {
        return FormEnding::kNone;
    }
    ending.Empty();
    // The step limit ends a walk whose references or parents run in a circle.
    for (std::uint32_t step = 0; step < kLongestParadigmWalk && ending.GetLength() == 0; ++step) {
        last_paradigm_reference_ = GetParadigmSlot(static_cast<std::uint32_t>(paradigm), form);
        ending = RuleText(static_cast<std::uint32_t>(paradigm), form);
        // A reference can change both paradigm and form, and later steps, those to a parent
        // included, look for the new form.
        if (FollowReference(ending, paradigm, form)) {
            ending.Empty();
            // A reference answers as the group it names does; a form digit
            // outside 1 to 6 names no form.
            if (paradigm == kAbsentForm) {
                return FormEnding::kAbsent;
            }
            if (paradigm == kNoParadigm || form == 0 || form > kLastForm) {
                return FormEnding::kNone;
            }
        } else if (ending.GetLength() == 0) {
            const std::uint32_t parent =
                GetParadigmSlot(static_cast<std::uint32_t>(paradigm), kParadigmParentSlot);
            // 0 names no paradigm and ends the chain as 0xFFFF does.
            if (parent == kNoReference || parent == 0) {
                return FormEnding::kRoot;
            }
            paradigm = static_cast<std::int32_t>(parent);
        }
    }
    // The stem comes from slot 0 of the paradigm where the walk stopped, which may be a parent and
    // not the one it started from.
    stem = RuleText(static_cast<std::uint32_t>(paradigm), 0);
    return FormEnding::kEnding;
}

// Only kApplied and kEmpty count as success; kEmpty is a form that exists but has no text. kNoStem
// leaves the root in text, so callers must check ok before using it.
void CInflector::FinishForm(TokenOutcome outcome, const CLangString& word, CDynString& text,
                            bool& ok) {
    switch (outcome) {
    case TokenOutcome::kApplied:
        text = word.GetText();
        ok = true;
        break;
    case TokenOutcome::kNoStem:
        ok = false;
        break;
    case TokenOutcome::kAbsent:
        text.Empty();
        ok = false;
        break;
    case TokenOutcome::kEmpty:
        text.Empty();
        ok = true;
        break;
    }
}

// On entry text holds the root, on success the form.
void CInflector::GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                              std::uint8_t form, bool& ok, CDynString& prefix) {
    // The prefix is cleared on every path, so that a caller that reuses it
    // never puts a stale particle in front of a form.
    prefix.Empty();
    if (EndsBeforeTables(text, entry, group, form, ok)) {
        return;
    }
    CDynString ending;
    CDynString stem;
    // EndsBeforeTables has already set ok to false, so the failing cases need not touch it.
    switch (FindFormEnding(entry.GetPartOfSpeech(), entry.GetTag(), group, form, ending, stem)) {
    case FormEnding::kNone:
        return;
    case FormEnding::kAbsent:
        text.Empty();
        return;
    case FormEnding::kRoot:
        ok = true;
        return;
    case FormEnding::kEnding:
        break;
    }
    // The tokens change this separate word; text keeps the root until FinishForm knows the
    // outcome.
    CLangString word(text, language_);
    const TokenOutcome outcome = ApplyEndingTokens(
        ending, stem, word, [this](CLangString& w, const CDynString& s, const CDynString& e) {
            if (e.CharAt(0) == '`') {
                MarkStress(w, s, e);
            } else {
                w = ApplyChange(w, s, e);
            }
        });
    FinishForm(outcome, word, text, ok);
}

bool CInflector::SetClassAttributes(CWordRef& word, std::int32_t index) {
    return SetClassAttributesThen(word, index, [](CWordRef&, std::uint8_t) {});
}

// Adds no reading and reports success.
bool CInflector::AddDerivedReadings(CLangString&, CWordRef&, bool&) {
    return true;
}

// With 0 groups, ForEachForm compares the word with the root alone.
std::uint8_t CInflector::FormGroupCount(std::uint8_t) {
    return 0;
}

std::uint8_t CInflector::FormCount(std::uint8_t, std::uint8_t) {
    return 0;
}

// Tells whether the word is a form of the entry at index, and stores a mask for each group that
// matches.
bool CInflector::ForEachForm(const CDynString& word, CWordRef& analysed, std::uint8_t index) {
    const std::uint8_t groups = FormGroupCount(analysed.GetEntryPartOfSpeech(index, true));
    if (groups == 0) {
        return word.Compare(analysed.GetEntryRoot(index), CDynString::kIgnoreAccents) ==
               CDynString::kEqual;
    }
    bool any = false;
    // The loop goes on after a match, because the same word can be a form in several groups and
    // each needs its own mask.
    for (std::uint8_t group = 1; group <= groups; ++group) {
        std::uint8_t mask = 0;
        if (SpecialForm(word, analysed, index, group, mask)) {
            analysed.SetEntryAttribute(index, group, mask);
            any = true;
        }
    }
    return any;
}

bool CInflector::SpecialForm(const CDynString& word, const CWordRef& analysed, std::uint8_t index,
                             std::uint8_t group, std::uint8_t& mask) {
    return SpecialFormWith(word, analysed, index, group, mask,
                           [](const CDynString& w, const CDynString&, const CDynString& form) {
                               // Any other form beginning with '@' matches nothing.
                               return form.CharAt(0) == '@'
                                          ? IsBeWordOf(BeFormOf(form), w, false)
                                          : form.Compare(w, CDynString::kIgnoreAccents) ==
                                                CDynString::kEqual;
                           });
}

std::uint8_t CInflector::CountVowelEnds(const CDynString& word) {
    return static_cast<std::uint8_t>(CountVowelGroups(word));
}
