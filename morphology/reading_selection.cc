/*
 * Narrows the readings of an analysed word to those whose spelling fits the input's capitals and
 * accents. SelectReadings works group by group, or once over all entries when there are no groups:
 * it scans the forms present to learn which case classes and accent matches occur, turns that into
 * ranks, and then runs accent and case passes that copy the fitting entries into a new word.
 * ForEachForm feeds both stages, and the two accent-pattern tests decide inexact matches.
 */
#include <array>
#include <cstdint>

#include "model/attr_values.h"
#include "model/int_pair_array.h"
#include "morphology/case_rank_tables.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/word_variants.h"

namespace {

// The case class (1 to 3) and accent pattern of a text.
struct CSpelling {
    std::uint8_t case_class = 1;
    CDynString pattern;
};

CSpelling SpellingOf(const CDynString& text, std::int32_t language) {
    CSpelling spelling;
    std::uint8_t accented = 0;
    SpellingVariantsFor(CLangString(text, language), spelling.case_class, accented,
                        spelling.pattern);
    return spelling;
}

const CDynString& TargetPosName() {
    static const CDynString name("TPofS");
    return name;
}

const CDynString& InfinitiveWithSName() {
    static const CDynString name("GermanInfinitiveWithS");
    return name;
}

// An adjective reading that stands for a noun (its "TPofS" is "Noun").
bool IsNounAdjective(const CDictEntryRef& entry, bool wanted) {
    // Any other part of speech gives false whatever wanted is, so asking with false finds the
    // adjectives that do not stand for a noun, not every remaining reading.
    if (entry.GetPartOfSpeech() != kPosAdjective) {
        return false;
    }
    const bool noun = entry.GetEntrySpecs().GetValue(TargetPosName()).ToText() == "Noun";
    return noun == wanted;
}

// Hands `visit(form, item)` each form of the reading: its look-up form (or
// root) when it has no form list, otherwise one per item of the list, the
// item's text unless the reading has a look-up form. The scan of the forms
// present passes over items of no group (0xFF); the acceptance test takes
// them and gives the look-up form of an entry marked "GermanInfinitiveWithS"
// its final 's'. The item is null for a reading without a form list.
template <typename Visit>
void ForEachForm(const CDictEntryRef& entry, bool accepting, Visit visit) {
    const CDynString lookup = entry.GetAuxText();
    const CTaggedTextList& items = FormsOf(entry);
    if (items.GetCount() == 0) {
        CDynString form = lookup.GetLength() != 0 ? lookup : entry.GetRoot();
        if (accepting && entry.GetEntrySpecs().HasName(InfinitiveWithSName())) {
            form.AppendChar('s');
        }
        visit(form, nullptr);
        return;
    }
    // A look-up form is handed on once per item, the same text each time, because the acceptance
    // test also uses each item's flags.
    for (std::uint32_t i = 0; i < items.GetCount(); ++i) {
        const CTaggedText& item = items.GetAt(i);
        if (!accepting && item.flag1 == 0xFF) {
            continue;
        }
        visit(lookup.GetLength() != 0 ? lookup : item.text, &item);
    }
}

// What one group's selection works with.
struct CGroupSelection {
    std::uint32_t first = 0;
    std::uint32_t end = 0;
    // The input's (the group's) case class and accent pattern.
    CSpelling input;
    // Per case class, the case pass (1 to 3) that accepts it; 0 matches no pass.
    CCaseRanks cases{};
    // The accent passes in which exact, near and first-letter matches are
    // accepted (0 never).
    std::uint8_t exact_rank = 0;
    std::uint8_t near_rank = 0;
    std::uint8_t initial_rank = 0;
    // German: some adjective reading of the group stands for a noun.
    bool noun_adjective = false;
};

} // namespace

// Tells whether the input could be the reading with some accents left out: a blank in the input's
// pattern fits anything, any other character must be the same. Input " a " fits reading "ba ", but
// input "a  " does not fit "   ". Equal patterns pass too, unless they are empty.
bool CWordAnalyzerBody::AccentPatternCovers(const CDynString& reading, const CDynString& input) {
    const std::uint32_t length = input.GetLength();
    if (length == 0 || reading.GetLength() != length) {
        return false;
    }
    for (std::uint32_t i = 0; i < length; ++i) {
        if (input.CharAt(i) != ' ' && input.CharAt(i) != reading.CharAt(i)) {
            return false;
        }
    }
    return true;
}

// Tells whether the first letter's accent is all that the input lacks. Input " a" fits reading
// "ba"; input "  " does not, as the second character differs.
bool CWordAnalyzerBody::AccentPatternDiffersAtStart(const CDynString& reading,
                                                    const CDynString& input) {
    const std::uint32_t length = input.GetLength();
    if (length == 0 || reading.GetLength() != length || input.CharAt(0) != ' ' ||
        reading.CharAt(0) == ' ') {
        return false;
    }
    for (std::uint32_t i = 1; i < length; ++i) {
        if (input.CharAt(i) != reading.CharAt(i)) {
            return false;
        }
    }
    return true;
}

// Replaces word by the selected readings and answers whether there are any. With groups, text is
// overwritten with the piece of each group in turn and ends as the last one. A German word with a
// group that accepts nothing is emptied and refused as a whole; in other languages that piece
// becomes a literal reading.
bool CWordAnalyzerBody::SelectReadings(std::uint8_t initialPosition, CLangString& text,
                                       CAnalyzedWordRef& word) {
    const std::int32_t language = GetLanguage();
    const bool german = IsGermanCode(language);
    const CCaseRankTable& table = german ? GermanCaseRankTable : CaseRankTable;
    const std::uint32_t count = word.GetEntryCount();
    const std::uint32_t groups = word.GetPairCount();
    const CLangString input = text;
    const bool hyphenated = input.GetText().ContainsChar('-', CDynString::kExact, 0);

    CAnalyzedWordRef selected(language, GetOtherLanguage());
    selected.SetExtText(word.GetExtText());
    selected.SetExtText2(word.GetExtText2());
    // The form last accepted, which accepted readings take as their surface.
    CDynString last = input.GetText();
    // One flag per value of the 8-bit entry number, so that an entry accepted in an early pass is
    // not selected again in a later one.
    std::array<bool, 256> taken{};
    std::uint8_t firstClass = 1;
    std::uint32_t start = 0;

    for (std::uint32_t g = 0; g < (groups == 0 ? 1u : groups); ++g) {
        CGroupSelection group;
        group.end = count;
        const CIntPair record = word.GetPair(g);
        if (groups != 0) {
            const CGroupReadings readings = ReadingsOf(word, g);
            group.first = readings.first;
            group.end = readings.end;
            text = input.Mid(GroupByte(record, 0), GroupByte(record, 1));
        }
        group.input = SpellingOf(text.GetText(), language);
        if (g == 0) {
            firstClass = group.input.case_class;
        } else if (german) {
            // Later parts of a German compound are written small inside the word, so their own
            // case says nothing; they are judged by the case of the first part. In "Haustür", the
            // part "tür" takes the class of "Haus".
            group.input.case_class = firstClass;
        }
        const std::uint8_t c = group.input.case_class;

        std::array<bool, 4> present{};
        bool exact = false;
        bool near = false;
        for (std::uint32_t k = group.first; k < group.end; ++k) {
            const CDictEntryRef entry = word.GetEntryAt(static_cast<std::uint8_t>(k));
            group.noun_adjective = group.noun_adjective || IsNounAdjective(entry, true);
            if (word.EntryHasNote(static_cast<std::uint8_t>(k))) {
                continue;
            }
            ForEachForm(entry, false, [&](const CDynString& form, const CTaggedText*) {
                const CSpelling spelling = SpellingOf(form, language);
                present[spelling.case_class] = true;
                if (spelling.pattern == group.input.pattern) {
                    exact = true;
                } else if (AccentPatternCovers(spelling.pattern, group.input.pattern)) {
                    near = true;
                }
            });
        }
        group.cases = table[CaseRankRow(present[1], present[2], present[3], initialPosition, c)];
        // In a capitalised German compound without a hyphen, the parts before the last may also be
        // class 1 readings, ranked just after class 3 (a class3 of 1 gives a class1 of 2), whereas
        // the last part refuses class 1. A class3 of 3 would give 4, which no pass reaches.
        if (german && groups != 0 && !hyphenated && firstClass == 3) {
            if (group.cases.class1 == 0 && g + 1 < groups) {
                group.cases.class1 = static_cast<std::uint8_t>(group.cases.class3 + 1);
            } else if (g + 1 == groups) {
                group.cases.class1 = 0;
            }
        }
        if (exact) {
            group.exact_rank = 1;
            // An exact form exists, so a form that differs only in its first accent waits for
            // accent pass 2 and comes after the exact ones; other near forms keep rank 0.
            group.initial_rank = near && c == 3 ? 2 : 0;
        } else {
            // A capitalised word inside a sentence that a reading spells
            // only with accents the word lacks after its first letter is a
            // name ("Debian" is no "debían"); a capital that drops its own
            // accent ("Ecole") still reads, and so does a word written all
            // in capitals.
            group.near_rank = c == 3 && initialPosition == 0 ? 0 : 1;
            group.initial_rank = 1;
        }

        std::uint32_t accepted = 0;
        // Accents weigh more than case: an entry with accent rank 1 and case rank 3 is selected
        // before one with accent rank 2 and case rank 1. Within one pair of passes the entries
        // keep their order, and each enters at the first pass it fits.
        for (std::uint8_t accentPass = 1; accentPass <= 2; ++accentPass) {
            for (std::uint8_t casePass = 1; casePass <= 3; ++casePass) {
                for (std::uint32_t k = group.first; k < group.end; ++k) {
                    const auto index = static_cast<std::uint8_t>(k);
                    if (taken[k] || word.IsEntryMarked(index) != 0) {
                        continue;
                    }
                    const bool note = word.EntryHasNote(index);
                    bool accept = groups == 0 && note;
                    if (!accept) {
                        const CDictEntryRef entry = word.GetEntryAt(index);
                        const bool listed = FormsOf(entry).GetCount() != 0;
                        ForEachForm(
                            entry, true, [&](const CDynString& form, const CTaggedText* item) {
                                const CSpelling spelling = SpellingOf(form, language);
                                const bool accents =
                                    (spelling.pattern == group.input.pattern &&
                                     group.exact_rank == accentPass) ||
                                    (c == 3 &&
                                     AccentPatternDiffersAtStart(spelling.pattern,
                                                                 group.input.pattern) &&
                                     group.initial_rank == accentPass) ||
                                    (AccentPatternCovers(spelling.pattern, group.input.pattern) &&
                                     group.near_rank == accentPass);
                                std::uint8_t formClass = spelling.case_class;
                                // With class 1 shut out, a capitalised German word may still be a
                                // verb without a form list, or a plain adjective beside one that
                                // stands for a noun; such class 1 forms are tried as class 3.
                                if (german && formClass == 1 && group.cases.class1 == 0 && c == 3 &&
                                    ((!listed && entry.GetPartOfSpeech() == kPosVerb) ||
                                     (group.noun_adjective && IsNounAdjective(entry, false)))) {
                                    formClass = 3;
                                }
                                const bool cases =
                                    (formClass == 1 && group.cases.class1 == casePass) ||
                                    (formClass == 2 && group.cases.class2 == casePass) ||
                                    (formClass == 3 && group.cases.class3 == casePass);
                                if (!accents || !cases) {
                                    return;
                                }
                                // ForEachForm goes on after a match, so later matching items can
                                // still add their attribute bits, and the last match gives the
                                // surface.
                                accept = true;
                                if (item != nullptr) {
                                    // flag1 picks the cell and flag2 the bit: a flag2 of 3 sets 1
                                    // << 2 = 4. Flags out of range set nothing, yet the form still
                                    // becomes the surface.
                                    if (item->flag1 < CAttrValues::kCellCount && item->flag2 >= 1 &&
                                        item->flag2 <= 8) {
                                        CAttrValues attributes = word.GetEntryAttributes(index);
                                        attributes.OrAt(item->flag1, static_cast<std::uint8_t>(
                                                                         1u << (item->flag2 - 1)));
                                        word.SetEntryAttributes(index, attributes);
                                    }
                                    last = form;
                                } else if (!note) {
                                    last = form;
                                }
                            });
                    }
                    if (!accept) {
                        continue;
                    }
                    // An entry accepted by its note alone takes over the form of an earlier entry,
                    // or the input text when no form was accepted before. The copy below is made
                    // once the surface is set and before the entry is marked.
                    word.SetEntrySurface(index, last);
                    selected.CopyEntryFrom(selected.GetEntryCount(), word, index);
                    word.SetEntryMark(index, 1);
                    taken[k] = true;
                    ++accepted;
                }
            }
        }

        if (groups != 0) {
            if (accepted == 0) {
                if (german) {
                    word.ClearEntries();
                    return false;
                }
                selected.AddEntry(LiteralReading(text.GetText()));
                accepted = 1;
            }
            // The upper 16 bits are kept; the low byte gets the group's first entry in the new
            // word and the next byte its number of entries. If the first group accepts 2 and the
            // second 1, their low halves become 0x0200 and 0x0102.
            const auto second = static_cast<std::int32_t>(
                (static_cast<std::uint32_t>(record.second) & 0xFFFF0000u) | (start & 0xFFu) |
                ((accepted & 0xFFu) << 8));
            start = selected.GetEntryCount();
            selected.AddPair(record.first, second);
        }
    }
    word = selected;
    return word.GetEntryCount() != 0;
}
