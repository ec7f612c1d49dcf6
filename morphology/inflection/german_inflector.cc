/*
 * Adds the German steps to the shared inflector: separable particles, the "ge" of participles,
 * umlauts and adjectives made from participles. Generation takes the particle off, applies the
 * ending tokens to the rest, and then joins the particle in front or returns it as a prefix.
 * Analysis works the other way on upper-case keys. It takes declension endings, "GE" and umlauts
 * out of the word around the stripping of an ending, and the shared code then generates the forms
 * again to confirm a candidate. Both directions read the same markers in the ending texts: 'G',
 * 'A' and the double quote.
 */
#include "morphology/inflection/german_inflector.h"

#include <string_view>

#include "core/char_tables.h"
#include "dictionary/dictionary.h"
#include "model/word_base_ref.h"
#include "morphology/inflection/literal_text.h"
#include "morphology/inflection/participle_adjectives.h"
#include "rulelang/vocabulary/attr_spec.h"
#include "rulelang/vocabulary/german_particles.h"

namespace {

// The verb features that the German steps read.
constexpr std::uint32_t kSeparable = 64;
constexpr std::uint32_t kSupressGe = 256;
constexpr std::uint32_t kForceGe = 512;

// The vowels that take an umlaut, and what they become.
constexpr std::string_view kUmlautVowels = "AauUoO";
// Paired by place with kUmlautVowels, so the two must keep the same length and order: "u" at place
// 2 becomes the byte at place 2 here.
constexpr std::string_view kUmlautedVowels = "\xC4\xE4\xFC\xDC\xF6\xD6";
// The umlauts that FindLastUmlaut looks for.
constexpr std::string_view kUmlauts = "\xE4\xEB\xEF\xF6\xFC\xC4\xD6\xDC";
// RemoveUmlaut: each character of the first text becomes the one at the
// same place of the second.
constexpr std::string_view kUmlautsToRemove = "\xE4\xEB\xEF\xF6\xFC\xC4\xDC\xD6";
constexpr std::string_view kPlainVowels = "aeiouAUO";
// The final consonants of the declension endings er, en, em and es.
constexpr char kEndingConsonants[] = "rnms";
// The same four letters for keys, which are in upper case.
constexpr char kEndingCapitals[] = "RNMS";
// The letter runs that add a vowel end each.
constexpr std::string_view kExtraVowelEnds[] = {"BEE", "EUE", "AUE", "EA"};

// The ending flag that lets an ending be stripped from a key.
constexpr std::uint8_t kForKeys = 0x10;

// The verb groups whose forms take their particle in front: the non-finite
// forms and the two declined participles.
constexpr std::uint8_t kNonFiniteGroup = 1;
constexpr std::uint8_t kPastParticipleGroup = 7;
constexpr std::uint8_t kPresentParticipleGroup = 8;

// Keys longer than this lose the rest when their 'G' goes.
constexpr std::uint32_t kLongestGeKey = 16;

// A text shorter than `start` gives a shorter piece to compare and so answers false.
bool StartsWith(const CDynString& text, std::string_view start) {
    return text.View().substr(0, start.size()) == start;
}

// A declension ending of an adjective made from a participle: how many
// characters it has, its attributes and the form item it gives.
struct Declension {
    // The default values describe a participle without a declension ending: nothing to cut off, no
    // attributes, and the form item of group 1, form 5.
    std::uint32_t length = 0;
    const CAttrValues* attributes = nullptr;
    std::uint8_t group = 1;
    std::uint8_t form = 5;
};

// Sets `cells` (cell, value pairs) in `values`.
void SetCells(CAttrValues& values,
              std::initializer_list<std::pair<std::uint32_t, std::uint8_t>> cells) {
    for (const auto& [cell, value] : cells) {
        values.SetAt(cell, value);
    }
}

} // namespace

CGermanInflector::CGermanInflector(CTableFile* tableFile, CDictionary* dictionary,
                                   std::int32_t language)
    : CLanguageInflector(tableFile, dictionary, language) {
    // The attributes of each declension ending are filled once here. AddDerivedReadings hands out
    // their addresses, so they must not be changed afterwards.
    SetCells(ending_e_, {{1, 1}, {2, 3}, {3, 3}, {6, 3}, {8, 3}});
    SetCells(ending_er_, {{5, 1}, {6, 12}, {8, 8}});
    SetCells(ending_em_, {{5, 4}, {7, 4}});
    SetCells(ending_en_, {{1, 14}, {2, 12}, {3, 12}, {4, 15}, {5, 10}, {7, 8}, {8, 4}});
    SetCells(ending_es_, {{7, 3}});
}

// Applies one change to the word and reads a leading 'G' of the replacement as an order to put
// "ge" in front. The 'G' is taken off first, so the change itself never sees it. If the change
// gives "macht", the answer is "gemacht".
CLangString CGermanInflector::ApplyChange(const CLangString& word, const CDynString& pattern,
                                          const CDynString& replacement) {
    CDynString rest = replacement;
    bool ge = rest.CharAt(0) == 'G';
    if (ge) {
        rest.Delete(0, 1);
    }
    bool placed = false;
    const CLangString changed = ApplyChangeAt(word, pattern, rest, placed);
    const std::uint32_t pattern_length = pattern.GetLength();
    // A pattern ending in '$' has to fit for the change to count. If it was not placed, "ge" is
    // dropped too, or a word that did not change would still look like a participle.
    if (pattern_length != 0 && pattern.CharAt(pattern_length - 1) == '$' && !placed) {
        ge = false;
    }
    if (!ge) {
        return changed;
    }
    CDynString text = changed.GetText();
    // The case follows the word's first letter, so upper-case keys get "GE".
    text.Insert(0, IsUpperCaseLetter(static_cast<unsigned char>(text.CharAt(0))) ? "GE" : "ge");
    return CLangString(text, changed.GetLanguage());
}

// Turns the root in `text` into the form asked for. On return the particle is either part of
// `text` with `prefix` empty, or stands alone in `prefix`. Callers that want the whole word can
// therefore join prefix and text in both cases.
void CGermanInflector::GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                                    std::uint8_t form, bool& ok, CDynString& prefix) {
    prefix.Empty();
    // "zu anfangen": the infinitive with "zu", which goes after the
    // particle. Every answer that keeps the text keeps it without "zu ".
    const bool zu = StartsWith(text, "zu ");
    if (zu) {
        text.Delete(0, 3);
    }
    if (EndsBeforeTables(text, entry, group, form, ok)) {
        return;
    }
    const bool verb = entry.GetPartOfSpeech() == kPosVerb;
    const std::uint32_t features = entry.GetFeatures().GetMask();
    // `working` loses the particle, while `text` keeps the whole root until the form is finished,
    // because NeedsGePrefix looks at the end of the whole root.
    CDynString working = text;
    if (verb && (features & kSeparable) != 0) {
        prefix = entry.GetAttrSpecs().GetValue("Separable").ToText();
        // The particle named by the entry is used just if the word begins with it; otherwise the
        // particle is looked up from the word. For "anfangen" and "an", working becomes "fangen".
        if (prefix.GetLength() == 0 || !working.StartsWith(prefix, CDynString::kExact)) {
            prefix = SeparableParticleOf(working);
        }
        working.Delete(0, prefix.GetLength());
    }
    CDynString ending;
    CDynString stem;
    switch (FindFormEnding(entry.GetPartOfSpeech(), entry.GetTag(), group, form, ending, stem)) {
    case FormEnding::kNone:
        return;
    case FormEnding::kAbsent:
        text.Empty();
        return;
    case FormEnding::kRoot:
        ok = true;
        text = working;
        if (verb && group == kNonFiniteGroup) {
            // The particle, "zu" and the rest are joined here: "zu anfangen" has become "an" and
            // "fangen" and now gives "anzufangen". The prefix is emptied so that a caller does not
            // add it a second time.
            text = prefix + (zu ? "zu" : "") + working;
            prefix.Empty();
        }
        return;
    case FormEnding::kEnding:
        break;
    }
    CLangString word(working, GetLanguage());
    bool last_ge = false;
    const TokenOutcome outcome = ApplyEndingTokens(
        ending, stem, word, [&](CLangString& w, const CDynString& s, const CDynString& e) {
            CDynString token = e;
            // Set anew for each token, so after the run it tells whether the last one asked for
            // "ge". The particle's place is decided by it below.
            last_ge = token.CharAt(0) == 'G';
            bool ge = false;
            if (last_ge) {
                token.Delete(0, 1);
                // The order of the three steps sets their rank: the spelling rule decides first,
                // kSupressGe overrules it, and kForceGe overrules both if an entry has the two
                // features.
                ge = NeedsGePrefix(text, w.GetText());
                if ((features & kSupressGe) != 0) {
                    ge = false;
                }
                if ((features & kForceGe) != 0) {
                    ge = true;
                }
            }
            if (token.CharAt(0) == '"') {
                // The entry's number says how many characters at the end of the word are searched
                // for a vowel. A negative number turns into a very large one in the cast, and
                // ApplyUmlaut then leaves the word alone.
                const std::int32_t plural = entry.GetAttrSpecs().GetValue("GerNounPl").AsNumber();
                ApplyUmlaut(w, static_cast<std::uint32_t>(plural));
            } else {
                w = ApplyChange(w, s, token);
            }
            // "ge" goes in front after the change, so that a vowel change
            // finds the stem's vowel and not that of "ge" or of a prefix
            // before it (unterbrochen, not untorbrechen).
            if (ge) {
                // "%" does not end in '$', so ApplyChange cannot drop the "ge" here, and the bare
                // 'G' leaves no other text to insert.
                w = ApplyChange(w, "%", "G");
            }
        });
    FinishForm(outcome, word, text, ok);
    const bool placed_group = verb && (group == kNonFiniteGroup || group == kPastParticipleGroup ||
                                       group == kPresentParticipleGroup);
    // The particle is joined after FinishForm, so that it stands before the finished form: "an"
    // and "gefangen" give "angefangen". In other verb groups it stays in `prefix`, since a finite
    // form can stand apart from it, as in "fing an".
    if (outcome == TokenOutcome::kApplied && (placed_group || last_ge)) {
        text = prefix + text;
        prefix.Empty();
    }
}

std::uint16_t CGermanInflector::FindEnding(const CMorphTableEntry& ending, const CDynString& word,
                                           bool firstPart) {
    // A part that is just a double quote stands for an umlaut and not for that character, so the
    // last umlaut of the word is its place. Unlike a plain ending in the shared code, this one can
    // answer kNoPosition.
    if (ending.brace_position == 0 &&
        EqualsLiteral(firstPart ? ending.first_part : ending.key, "\"")) {
        return FindLastUmlaut(word);
    }
    return CInflector::FindEnding(ending, word, firstPart);
}

bool CGermanInflector::ReplaceEndingParts(CDynString& word, const CDynString& rule,
                                          const CMorphTableEntry& ending) {
    // The 'G' of a participle ending is no letter of the word: its "GE"
    // was taken out before.
    CMorphTableEntry parts = ending;
    // Only the copy loses the 'G', because the ending belongs to the table and serves other words
    // too.
    if (ending.text.CharAt(0) == 'G') {
        parts.first_part.Delete(0, 1);
    }
    return ReplaceEndingPartsWith(word, rule, parts,
                                  [](CDynString& w, std::uint16_t position, const CDynString& part,
                                     const CDynString& replacement) {
                                      // For an umlaut, the character is changed back where it
                                      // stands and the rule's replacement text is not used. Other
                                      // parts are replaced as in the shared code.
                                      if (EqualsLiteral(part, "\"")) {
                                          w.SetAt(position, RemoveUmlaut(w.CharAt(position)));
                                      } else {
                                          ReplacePart(w, position, part, replacement);
                                      }
                                  });
}

// Filters the endings before one is tried on the word. The flag test sets the answer first, and
// the marker tests after it decide whether the word itself must also be looked at.
bool CGermanInflector::EndingApplies(std::uint32_t, const CDynString& word,
                                     const CMorphTableEntry& ending) {
    if (ending.last_character == ' ') {
        return false;
    }
    bool result = true;
    CDynString key = ending.key;
    const auto first = static_cast<unsigned char>(word.CharAt(0));
    // Keys in analysis are upper case: only endings flagged for them apply.
    if (UpperCaseOf(first) == first && (ending.flags & kForKeys) == 0) {
        result = false;
    }
    // An umlaut ending is possible just if the word has an umlaut. If there is none, the tests
    // below go on with the key as it is.
    if (key.CharAt(0) == '"' && FindLastUmlaut(word) != kNoPosition) {
        return result;
    }
    // The markers are read from the ending's own text: in the key, an
    // ending beginning with the letter a or g looks the same.
    const bool ge = ending.text.CharAt(0) == 'G';
    if (ge) {
        key.Delete(0, 1);
    }
    // The declension ending of an adjective is still on the word here and is removed later by the
    // hook in AnalyzeByEndings, so the parts cannot be compared yet.
    if (ending.text.CharAt(ge ? 1 : 0) == 'A') {
        return result;
    }
    if (key.CharAt(0) == '*') {
        return true;
    }
    // Both parts of a two-part ending must be present, the second at the end of the word unless it
    // is "*".
    if (ending.IsTwoPart() && !(FindEnding(ending, word, true) != kNoPosition &&
                                (word.EndsWith(ending.second_part, CDynString::kExact) ||
                                 EqualsLiteral(ending.second_part, "*")))) {
        result = false;
    }
    return result;
}

// Adds a step for verbs to the shared one: cell 1 of the attributes becomes a set of bits that
// tells which of the three non-finite forms look like the root. If forms 1 and 3 do, the bits 1
// and 4 give 5.
bool CGermanInflector::SetClassAttributes(CWordRef& word, std::int32_t index) {
    return SetClassAttributesThen(word, index, [this](CWordRef& w, std::uint8_t k) {
        if (w.GetEntryPartOfSpeech(k, true) != kPosVerb) {
            return;
        }
        CAttrValues attributes = w.GetEntryAttributes(k);
        // The old bits must go first, because the loop can only add bits.
        attributes.SetAt(1, 0);
        w.SetEntryAttributes(k, attributes);
        const CDictEntryRef entry = w.GetEntryAt(k);
        const CDynString root = entry.GetRoot();
        for (std::uint8_t form = 1; form <= 3; ++form) {
            CDynString text = root;
            CDynString prefix;
            bool ok = false;
            GenerateForm(text, entry, kNonFiniteGroup, form, ok, prefix);
            // A form that could not be generated sets no bit. The prefix is added to the root so
            // that both sides are compared on the same footing.
            if (ok && text == prefix + root) {
                attributes.OrAt(1, static_cast<std::uint8_t>(1u << (form - 1)));
                w.SetEntryAttributes(k, attributes);
            }
        }
    });
}

// Does one of two jobs. If nothing was found, it tries the word as the genitive of an infinitive;
// if something was found, it adds adjective readings for the participles among the results. It
// answers true on each path, so success must be read from `found`.
bool CGermanInflector::AddDerivedReadings(CLangString& word, CWordRef& analysed, bool& found) {
    if (!found) {
        // A nominalised infinitive in the genitive: LEBENS from leben.
        CDynString text = word.GetText();
        // The test needs "ENS", but just the S is cut off below, so LEBENS is looked up as LEBEN.
        // The word passed in is changed even if the look-up then fails.
        if (!text.EndsWith("ENS", CDynString::kIgnoreCase) || GetDictionary() == nullptr) {
            return true;
        }
        text.CutEnd(1);
        word = CLangString(text, word.GetLanguage());
        CWordBaseRef verbs(GetDictionary()->GetSourceLanguage(),
                           GetDictionary()->GetTargetLanguage());
        // The conditions run from left to right: the entry must exist before its readings are cut
        // down to verbs, and the count is read after that.
        if (!GetDictionary()->FindEntry(text, &verbs) || !verbs.KeepPartOfSpeech(kPosVerb) ||
            verbs.GetEntryCount() == 0) {
            return true;
        }
        // Readings left over from the failed analysis must not mix with those of the infinitive.
        analysed.ClearEntries();
        analysed.AddEntriesOf(verbs);
        analysed.SetExtText(text);
        const CAttrSpec genitive("+GermanInfinitiveWithS");
        for (std::uint8_t i = 0; i < analysed.GetEntryCount(); ++i) {
            CDictEntryRef entry = analysed.GetEntryAt(i);
            // The entry may share its body with others, so the attribute is added to a copy, which
            // is then put back.
            entry.MakeUnique();
            if (!entry.IsEmpty()) {
                entry.AttrSpecsRef().Append(genitive);
                analysed.SetEntryAt(i, entry);
            }
        }
        found = true;
        return true;
    }
    ForEachParticipleReading(analysed, [&](std::uint8_t index, const CTaggedText& first) {
        // The group of the reading's first form item tells which participle it is. Other groups
        // have no adjective, and their readings are left as they are.
        const char* specs = first.flag1 == kPastParticipleGroup      ? "+GermAdjFromPastPart"
                            : first.flag1 == kPresentParticipleGroup ? "+GermAdjFromPresPart"
                                                                     : nullptr;
        if (specs == nullptr) {
            return;
        }
        const CDynString& participle = first.text;
        const std::uint32_t length = participle.GetLength();
        // The tests of the length keep a participle of no or one character from being read before
        // its start. The zero characters match no ending.
        const char last = length == 0 ? '\0' : participle.CharAt(length - 1);
        const char before = length < 2 ? '\0' : participle.CharAt(length - 2);
        // Without a declension ending the participle is the undeclined form.
        Declension declension;
        // Finds the declension ending and with it the attributes and the form item. "gemachte"
        // ends in e, so 1 character goes and the item is group 1, form 1. "gemachter" ends in er,
        // so 2 characters go and the item is group 5, form 1. Both have the root "gemacht".
        if (last == 'e' || last == 'E') {
            declension = {1, &ending_e_, 1, 1};
        } else if ((before == 'e' && IsOneOf(last, kEndingConsonants)) ||
                   (before == 'E' && IsOneOf(last, kEndingCapitals))) {
            switch (static_cast<char>(LowerCaseOf(static_cast<unsigned char>(last)))) {
            case 'r':
                declension = {2, &ending_er_, 5, 1};
                break;
            case 'n':
                declension = {2, &ending_en_, 1, 2};
                break;
            case 'm':
                declension = {2, &ending_em_, 5, 3};
                break;
            // The s is what remains here, since the test above lets just r, n, m and s through.
            default:
                declension = {2, &ending_es_, 7, 1};
                break;
            }
        }
        CDynString root = participle;
        root.CutEnd(declension.length);
        word = CLangString(root, word.GetLanguage());
        CParticipleAdjective adjective;
        adjective.root = root;
        adjective.specs = CDynString(specs) + "+TPofS=Verb";
        adjective.attributes = declension.attributes;
        // The item keeps the participle with its ending, as it stood in the text, while the root
        // above has lost it.
        adjective.item = CTaggedText{0, declension.group, declension.form, participle};
        MakeParticipleAdjective(analysed, index, participle, adjective);
    });
    return true;
}

std::uint8_t CGermanInflector::FormCount(std::uint8_t partOfSpeech, std::uint8_t group) {
    // The German verb row gives 6 forms for all groups, but the non-finite group has 3. The loop
    // in SetClassAttributes counts on the same number.
    if (partOfSpeech == kPosVerb && group == kNonFiniteGroup) {
        return 3;
    }
    return CLanguageInflector::FormCount(partOfSpeech, group);
}

bool CGermanInflector::SpecialForm(const CDynString& word, const CWordRef& analysed,
                                   std::uint8_t index, std::uint8_t group, std::uint8_t& mask) {
    return SpecialFormWith(
        word, analysed, index, group, mask,
        [](const CDynString& w, const CDynString& prefix, const CDynString& form) {
            // A form with a particle is accepted both joined and alone, so "anfing" and "fing"
            // both fit the prefix "an" and the form "fing".
            return (prefix.GetLength() != 0 && w == prefix + form) || w == form;
        });
}

// Prepares each trial before the shared code strips the ending, by taking out what the markers 'A'
// and 'G' stand for. The word here is a key in upper case, so the comparisons use capitals.
bool CGermanInflector::AnalyzeByEndings(const CLangString& word, CWordRef& result, bool& found) {
    return AnalyzeEndingsWith(word, result, found,
                              [this](EndingTrial& trial, const CMorphTableEntry& ending) {
                                  CDynString& w = trial.word;
                                  CDynString& key = trial.key;
                                  const bool adjective = ending.text.CharAt(0) == 'A';
                                  const bool ge = ending.text.CharAt(adjective ? 1 : 0) == 'G';
                                  if (adjective) {
                                      // An adjective ending: its declension ending goes first.
                                      const std::uint32_t length = w.GetLength();
                                      std::uint32_t removed = 0;
                                      // A final E counts as an ending of one character; ER, EN, EM
                                      // and ES count as two. GEMACHTE and GEMACHTER both become
                                      // GEMACHT.
                                      if (length >= 1 && w.CharAt(length - 1) == 'E') {
                                          removed = 1;
                                      } else if (length >= 2 && w.CharAt(length - 2) == 'E' &&
                                                 IsOneOf(w.CharAt(length - 1), kEndingCapitals)) {
                                          removed = 2;
                                      }
                                      if (removed != 0) {
                                          w.CutEnd(removed);
                                          // The marker leaves the key just when a declension
                                          // ending was removed. Otherwise the 'A' stays in front,
                                          // and the step for "GE" below is passed over as well.
                                          key.Delete(0, 1);
                                      }
                                  }
                                  if (ge && key.CharAt(0) == 'G') {
                                      // Without "GE" in the word, the participle of a verb
                                      // that takes none (studiert, begonnen).
                                      const std::size_t at = w.View().find("GE");
                                      if (at == std::string_view::npos) {
                                          key = key.Mid(1, kLongestGeKey);
                                      } else {
                                          // The search for the ending then starts where "GE"
                                          // stood, so that it cannot match inside the particle.
                                          SetStartOffset(static_cast<std::uint8_t>(at));
                                          w.Delete(static_cast<std::uint32_t>(at), 2);
                                          key = key.Mid(1, kLongestGeKey);
                                          // The word has already lost its "GE", so even an ending
                                          // that is replaced by the same text gives a new
                                          // candidate: GEFALLEN leads to FALLEN this way.
                                          trial.replace_equal = true;
                                          // The ending was nothing but the 'G'. No text is left to
                                          // strip, so taking out "GE" was the whole change and the
                                          // trial counts as matched.
                                          if (key.GetLength() == 0) {
                                              trial.matched = true;
                                          }
                                      }
                                  }
                              });
}

std::uint8_t CGermanInflector::CountVowelEnds(const CDynString& word) {
    std::uint32_t count = CInflector::CountVowelEnds(word);
    for (const std::string_view text : kExtraVowelEnds) {
        // Each run adds one if it occurs at all, however often it does.
        if (word.View().find(text) != std::string_view::npos) {
            ++count;
        }
    }
    return static_cast<std::uint8_t>(count);
}

// Changes one vowel to its umlaut: the first that can take one, counted from the start of the
// searched tail. A count of 0 searches the whole word. For "Haus" and a count of 3 the search
// starts at 4 - 3 = 1 and changes the a; the u after it stays. Without such a vowel the word is
// left as it is.
void CGermanInflector::ApplyUmlaut(CLangString& word, std::uint32_t count) {
    CDynString text = word.GetText();
    const std::uint32_t length = text.GetLength();
    // A count beyond the word names no tail: the word stays as it is.
    if (count > length) {
        return;
    }
    for (std::uint32_t i = count == 0 ? 0 : length - count; i < length; ++i) {
        const std::size_t vowel = kUmlautVowels.find(text.CharAt(i));
        if (vowel != std::string_view::npos) {
            text.SetAt(i, kUmlautedVowels[vowel]);
            word = CLangString(text, word.GetLanguage());
            return;
        }
    }
}

std::uint16_t CGermanInflector::FindLastUmlaut(const CDynString& word) {
    // i is one more than the index it tests, so the unsigned counter can stop at 0, and an empty
    // word goes straight to kNoPosition.
    for (std::uint32_t i = word.GetLength(); i > 0; --i) {
        if (kUmlauts.find(word.CharAt(i - 1)) != std::string_view::npos) {
            return static_cast<std::uint16_t>(i - 1);
        }
    }
    return kNoPosition;
}

char CGermanInflector::RemoveUmlaut(char c) {
    const std::size_t at = kUmlautsToRemove.find(c);
    // A character that is not in the list comes back as it is.
    return at == std::string_view::npos ? c : kPlainVowels[at];
}

// Decides by spelling whether a participle takes "ge". `whole` is the root with its particle and
// shows the ending IEREN; `working` is the word without the particle and shows how the stem
// begins.
bool CGermanInflector::NeedsGePrefix(const CDynString& whole, const CDynString& working) {
    const CDynString whole_key = MakeEntryKey(whole, kLangGerman);
    const CDynString key = MakeEntryKey(working, kLangGerman);
    if (whole_key.EndsWith("IEREN", CDynString::kExact) || StartsWith(key, "VER") ||
        StartsWith(key, "BE") || StartsWith(key, "GE") || StartsWith(key, "ZE") ||
        key.CharAt(0) == 'E') {
        // Short stems can begin with the same letters as an unstressed prefix. BETEN begins with
        // BE, and a count of 2 or less still gives it its "ge", while a longer word does without.
        return CountVowelEnds(key) <= 2;
    }
    return true;
}

CDynString CGermanInflector::SeparableParticleOf(const CDynString& word) {
    return FindGermanParticle(word, CDynString());
}
