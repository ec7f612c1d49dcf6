/*
 * Turns dictionary records into a tree of root words, sections and translation lines, checks that
 * tree, and turns it back into records. BuildOutline groups neighbouring senses that share a word
 * and section data, moving gender and morphology from the sense up to the section; BuildRecords
 * walks the tree in pre-order and merges them back into each sense. FirstInvalidLine runs the
 * nodes' Validate methods, which also correct data: they trim words, fill in inflection classes
 * and renew display texts. BuildRecords itself checks only the kinds of nodes, so validation has
 * to come first for such corrections to reach the records.
 */
#include "workbench/editing/entry_outline.h"

#include <new>
#include <string>
#include <string_view>

#include "core/wide_string.h"
#include "documents/services/language_pair_ref.h"
#include "engine/interface/mt_api.h"
#include "workbench/editing/entry_features.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr std::uint8_t kNoun = 1;
constexpr std::uint8_t kVerb = 3;
constexpr std::uint8_t kNoClassInData = 255;

// Characters a root word may not hold (¡ and ¿ as the 8-bit texts have
// them); developer mode allows the ','.
const CDynString& RootWordSet(bool developer) {
    static const CDynString user("\"\\/,!\xA1?\xBF<>{}[]()*;:/+=|$%^&&");
    static const CDynString developerSet("\"\\/!\xA1?\xBF<>{}[]()*;:/+=|$%^&&");
    return developer ? developerSet : user;
}
// Characters a phrase source or translation may not hold.
const CDynString& TranslationSet() {
    static const CDynString set("\"\\/!\xA1?\xBF<>;/+=|$%^&&");
    return set;
}

// Shows the message `id` when `show`; answers false, so that a check reads
// `valid = Fail(...) && valid`.
bool Fail(bool show, std::uint16_t id, const CDynString& argument = CDynString()) {
    if (show) {
        ShowErrorIdArg(id, argument);
    }
    return false;
}

std::string Trimmed(std::string_view text) {
    return std::string(TrimEntryBlanks(CDynString(std::string(text).c_str())).View());
}

// Tells whether the source language has its flag set. Building the outline and building the
// records both ask it, so a section's gender is read and written under the same condition.
bool GenderFlag(const LanguagePairRef& pair) {
    CEngineInterface& engine = *pair.GetEngine();
    return engine.GetLanguageFlag(engine.SessionSourceLang(pair.GetSession())) != 0;
}

} // namespace

// Leads to the first line of the first section, or to null when the word has no section yet.
EntryNode* EntryFieldHandler2::LineNode() {
    EntryNode* section = FirstChild();
    return section != nullptr ? section->FirstChild() : nullptr;
}

// Two or more lines make the section count as not blank, even if each of them is blank.
bool EntryFieldHandler3::IsBlank() const {
    const auto* line = static_cast<EntryFieldHandler4*>(FirstChild());
    return line == nullptr || (line->Next() == nullptr && line->IsBlank());
}

bool EntryFieldHandler2::Validate(bool show) {
    const bool developer = IsDeveloperMode();
    // The checks work on the trimmed word, which is stored back at the end even when a check has
    // failed.
    const CDynString trimmed = TrimEntryBlanks(word);
    const CDynString& forbidden = RootWordSet(developer);
    bool valid = true;
    if (ContainsAnyOf(forbidden, trimmed)) {
        valid = Fail(show, 4330, forbidden);
    }
    if (trimmed.View().find(' ') != std::string_view::npos) {
        valid = Fail(show, 4332);
    }
    if (FirstChild() == nullptr) {
        valid = Fail(show, 4345);
    }
    // The engine is searched only for a new word that has passed the checks above, so a malformed
    // word brings up no duplicate messages.
    if (newWord && valid) {
        CEngineInterface& engine = *Pair().GetEngine();
        const std::int32_t session = Pair().GetSession();
        const std::int32_t count = engine.DictionaryCount(session);
        const CWideString wide = DynToWideString(trimmed);
        std::int32_t holding = 0;
        bool own = false;
        for (std::int32_t k = 0; k < count; ++k) {
            // Op36: is the word already a headword of dictionary k.
            if (engine.HasExactEntry(session, k, wide) != 0) {
                ++holding;
                own = own || k == dictionary;
            }
        }
        // With three dictionaries, a word found in all three gives 4317, one found in two
        // including its own gives 4314, and one found only in others gives 4315. With a single
        // dictionary the count test rules out 4317, so a hit there gives 4314.
        const std::uint16_t id = holding == count && count > 1 ? 4317 : own ? 4314 : 4315;
        if (holding > 0) {
            // '%' takes the word and '#' the name of the dictionary chosen for the word, whichever
            // dictionary holds it.
            const CDynString text =
                ReplaceMarker(ReplaceMarker(ResourceText(id), '%', trimmed), '#',
                              engine.GetDictionaryInfo(session, dictionary).name);
            if (id != 4315) {
                valid = false;
                if (show) {
                    ShowErrorText(text);
                }
            } else if (show) {
                // Here the user's answer decides whether the word is accepted.
                valid = AskText(ToSvString(DynToWideString(text)));
            }
        }
    }
    word = trimmed;
    return valid;
}

bool EntryFieldHandler3::Validate(bool show) {
    bool valid = true;
    const auto* root = static_cast<EntryFieldHandler2*>(Parent());
    const auto* first = static_cast<EntryFieldHandler4*>(FirstChild());
    const bool phrase = first != nullptr && first->phraseSource.GetLength() > 0;
    // The class is looked up only while it is 0. A section whose first line is a phrase is left
    // alone, as is one read from a dictionary without a class.
    if (inflectionClass == 0 && !classBySpelling && !phrase && root != nullptr &&
        root->Kind() == kRootWord) {
        CEngineInterface& engine = *Pair().GetEngine();
        const std::int32_t session = Pair().GetSession();
        const CWideString wide = DynToWideString(root->word);
        // One fitting class is stored in the node, also when messages are off. No fitting class
        // leaves 0 and the section valid; only two or more make the user choose.
        const std::int32_t fitting = engine.LookUpWithKind(session, wide, partOfSpeech, gender);
        if (fitting == 1) {
            inflectionClass = static_cast<std::uint8_t>(
                engine.ApplySpellingRule(session, wide, partOfSpeech, gender));
        } else if (fitting >= 2) {
            valid = Fail(show, 4333);
        }
    }
    if (first == nullptr) {
        valid = Fail(show, 4346);
    }
    return valid;
}

namespace {

// Removes text[from..to] (both included) and trims; a part that starts
// before `cut` moves it there.
void RemovePart(std::string& text, std::size_t from, std::size_t to, std::size_t& cut) {
    text = Trimmed(text.substr(0, from) + text.substr(to + 1));
    cut = from < cut ? from : cut;
}

bool HasEither(const std::string& text, const char* pair) {
    return text.find_first_of(pair) != std::string::npos;
}

// The checks of a phrase "source : translation" or of a plain translation.
bool CheckPhrase(const std::string& text, std::uint8_t partOfSpeech, bool show) {
    bool valid = true;
    // The first colon divides the text, so "a : b : c" has the source "a" and the translation "b :
    // c", whose own colon then gives 4338.
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) {
        if (text.empty()) {
            return Fail(show, 4342);
        }
        // The message is shown only when the asterisk check fails; otherwise the text is valid
        // without it.
        return CheckAsteriskPlacement(CDynString(text.c_str())) || Fail(show, 4341);
    }
    const std::string source = Trimmed(std::string_view(text).substr(0, colon));
    const std::string translation = Trimmed(std::string_view(text).substr(colon + 1));
    if (source.empty()) {
        valid = Fail(show, 4337);
    } else if (!CheckAsteriskPlacement(CDynString(source.c_str()))) {
        valid = Fail(show, 4341);
    } else if (partOfSpeech == kVerb) {
        valid = Fail(show, 4349);
    }
    if (translation.empty()) {
        valid = Fail(show, 4339);
    } else if (!CheckAsteriskPlacement(CDynString(translation.c_str()))) {
        valid = Fail(show, 4341);
    }
    if (translation.find(':') != std::string::npos) {
        valid = Fail(show, 4338);
    }
    return valid;
}

} // namespace

bool EntryFieldHandler4::Validate(bool show) {
    const bool developer = IsDeveloperMode();
    // The checks below read this newly formatted text, not the single fields, so they depend on
    // how the line is composed for the current mode.
    display = FormatTranslationLine(*this, developer);
    std::string text = Trimmed(display.View());
    // `cut` is where the phrase must end. It starts at the full length, so a line with no part
    // removed has nothing beyond it.
    std::size_t cut = text.size();
    bool valid = true;
    const std::size_t open = text.find('(');
    const std::size_t close = text.find(')');
    if (open != std::string::npos && close != std::string::npos) {
        if (open >= close) {
            valid = Fail(show, 4334);
        } else {
            std::size_t removedAt = cut;
            RemovePart(text, open, close, removedAt);
            // A parenthesis at the very start may be followed by the phrase, so it does not move
            // the cut: "(x) casa" becomes "casa" with the cut still at 8.
            cut = open != 0 ? removedAt : cut;
            // Only the first pair was removed, so a second or nested one is caught here: "(a(b))"
            // loses "(a(b)" and leaves ")".
            if (HasEither(text, "()")) {
                valid = Fail(show, 4335);
            }
        }
    } else if (open != std::string::npos || close != std::string::npos) {
        valid = Fail(show, 4334);
    }
    if (developer) {
        const std::size_t brace = text.find('{');
        const std::size_t end = text.find('}');
        // Only braces around exactly one character are removed; "{}" or "{ab}" stays in the text
        // and gives 4344 below.
        if (brace != std::string::npos && end == brace + 2) {
            RemovePart(text, brace, end, cut);
        }
        if (HasEither(text, "{}")) {
            valid = Fail(show, 4344);
        }
        const std::size_t bracket = text.find('[');
        const std::size_t last = text.find(']');
        // Brackets may hold text of any length; a single, reversed or second pair remains and
        // gives 4343.
        if (bracket != std::string::npos && last != std::string::npos && bracket < last) {
            RemovePart(text, bracket, last, cut);
        }
        if (HasEither(text, "[]")) {
            valid = Fail(show, 4343);
        }
    }
    // Stray text is looked for only when the brackets were in order. It is cut off before the
    // phrase check, so that check judges only what precedes the removed parts.
    if (valid && cut < text.size()) {
        const std::string stray = text.substr(cut);
        text.erase(cut);
        valid = Fail(show, 4336, CDynString(stray.c_str()));
    }
    const auto* section = static_cast<EntryFieldHandler3*>(Parent());
    const std::uint8_t partOfSpeech = section != nullptr ? section->partOfSpeech : 0;
    // CheckPhrase stands first so that it runs, and shows its messages, even when the line has
    // already failed.
    valid = CheckPhrase(text, partOfSpeech, show) && valid;
    // The set holds neither ':' nor '*', so phrases and asterisks that passed the checks above are
    // not refused here.
    if (valid && ContainsAnyOf(TranslationSet(), CDynString(text.c_str()))) {
        valid = Fail(show, 4331, TranslationSet());
    }
    return valid;
}

bool BuildOutline(const EntryRecordList& records, EntryFieldHandler1& root, bool newEntry) {
    root.Clear();
    const LanguagePairRef& pair = root.Pair();
    const bool genderFlag = GenderFlag(pair);
    // These three point to the last node made at each level, and new nodes are linked behind them.
    EntryFieldHandler2* word = nullptr;
    EntryFieldHandler3* section = nullptr;
    EntryFieldHandler4* line = nullptr;
    for (std::uint32_t r = 0; r < records.GetCount(); ++r) {
        const EntryRecord& record = records.ElementAt(r);
        const CEntryDataArray& senses = *record.entries.GetEntryFormsList();
        for (std::uint32_t s = 0; s < senses.GetCount(); ++s) {
            const CEntryForms& sense = senses.GetAt(s);
            bool newSection = false;
            // Only neighbouring senses share a root word: forms A, B, A in one record give three
            // nodes. Each record starts a word of its own, even if the previous record had the
            // same text. The test of `s` also keeps `word` from being read while it is still null.
            if (s == 0 || !(sense.GetForm1() == word->word)) {
                auto* next = new (std::nothrow) EntryFieldHandler2(pair);
                if (next == nullptr) {
                    // Nodes linked before the failure stay below the root until it is next
                    // cleared.
                    return false;
                }
                next->newWord = newEntry;
                next->dictionary = record.dictionary;
                next->word = sense.GetForm1();
                next->entries = record.entries;
                next->status = record.entries.GetStatus();
                if (word == nullptr) {
                    root.SetChildren(next);
                } else {
                    word->InsertAfterSibling(next);
                }
                word = next;
                newSection = true;
            }
            CAttrSpecList features = sense.GetFeatures();
            CAttrSpecList morphology;
            // What remains in `features` goes to the translation line, while the morphology
            // becomes part of the section.
            SplitMorphology(features, morphology);
            // 255 keeps a sense without a body apart from one whose class is 0, so the two do not
            // share a section.
            const std::uint8_t inflection = sense.HasBody() ? sense.GetTag() : kNoClassInData;
            const bool nounGender = sense.GetPartOfSpeech() == kNoun && genderFlag;
            const std::int32_t gender = nounGender ? GenderFromFeatures(features) : 0;
            // `newSection` is tested first because `section` is null at the first sense; a new
            // word has always set it by then. Gender divides sections only for nouns under the
            // gender flag.
            newSection = newSection || sense.GetPartOfSpeech() != section->partOfSpeech ||
                         inflection != section->inflectionClass ||
                         !morphology.Equals(section->morphology) ||
                         (nounGender && gender != section->gender);
            if (newSection) {
                auto* next = new (std::nothrow) EntryFieldHandler3(pair);
                if (next == nullptr) {
                    return false;
                }
                next->partOfSpeech = sense.GetPartOfSpeech();
                next->gender = gender;
                next->inflectionClass = inflection;
                next->classBySpelling = inflection == 0 && !newEntry;
                next->morphology = morphology;
                // `section` may still belong to the previous root word; in that case the new one
                // becomes the first child of the current word.
                if (section == nullptr || section->Parent() != word) {
                    word->SetChildren(next);
                } else {
                    section->InsertAfterSibling(next);
                }
                section = next;
            }
            auto* next = new (std::nothrow) EntryFieldHandler4(pair);
            if (next == nullptr) {
                return false;
            }
            if (sense.GetPartOfSpeech() == kNoun) {
                // A noun's gender is kept by its section, so the line's attributes do not repeat
                // it.
                SetGenderFeature(0, features);
            }
            next->attributes = features;
            next->translation = sense.GetForm2();
            next->comment = sense.GetForm3();
            next->phraseSource = sense.GetForm4();
            next->initials = sense.GetForm5();
            next->inclusion = sense.GetCode();
            next->timeStamp = sense.GetNumber();
            // `line` belongs to this section only once the section has a child; before that it may
            // be the last line of another one.
            if (section->FirstChild() == nullptr) {
                section->SetChildren(next);
            } else {
                line->InsertAfterSibling(next);
            }
            line = next;
        }
    }
    return true;
}

bool BuildRecords(EntryFieldHandler1& root, EntryRecordList& records) {
    records.RemoveAll();
    const bool genderFlag = GenderFlag(root.Pair());
    EntryRecord record;
    bool building = false;
    const EntryFieldHandler2* word = nullptr;
    const EntryFieldHandler3* section = nullptr;
    // Pre-order reaches a root word before its sections and a section before its lines, so `word`
    // and `section` are set by the time a line uses them.
    for (CTreeNode* node = root.NextPreorder(); node != nullptr; node = node->NextPreorder()) {
        auto* entry = static_cast<EntryNode*>(node);
        switch (entry->Kind()) {
        case EntryNode::kRootWord:
            // A record is complete only when the next root word begins; the last one is added
            // after the loop.
            if (building) {
                records.Add(record);
            }
            word = static_cast<const EntryFieldHandler2*>(entry);
            record = EntryRecord{word->dictionary, word->entries, word->word, CEntryDataArray()};
            // The senses as they were read must be taken before the list is emptied to receive
            // those of the outline.
            record.read = *word->entries.GetEntryFormsList();
            record.entries.GetEntryFormsList()->RemoveAll();
            building = true;
            break;
        case EntryNode::kSection:
            section = static_cast<const EntryFieldHandler3*>(entry);
            break;
        case EntryNode::kLine: {
            const auto* line = static_cast<const EntryFieldHandler4*>(entry);
            CAttrSpecList features = line->attributes;
            for (std::uint32_t i = 0; i < section->morphology.GetCount(); ++i) {
                const CAttrSpec& spec = section->morphology.GetAt(i);
                // An attribute the line already names gets the section's values instead of being
                // added a second time.
                if (!features.HasName(spec.GetName())) {
                    features.Append(spec);
                } else {
                    features.SetValues(spec);
                }
            }
            if (section->partOfSpeech == kNoun && genderFlag) {
                SetGenderFeature(section->gender, features);
            }
            CEntryForms sense;
            sense.SetForm1(word->word);
            sense.SetPartOfSpeech(section->partOfSpeech);
            sense.SetTag(section->inflectionClass);
            sense.SetFeatures(features);
            sense.SetForm2(line->translation);
            sense.SetForm3(line->comment);
            sense.SetForm4(line->phraseSource);
            sense.SetCode(line->inclusion);
            sense.SetForm5(line->initials);
            sense.SetNumber(line->timeStamp);
            record.entries.GetEntryFormsList()->Add(sense);
            break;
        }
        // The walk starts below the outline root, so that kind is not expected here.
        default:
            return false;
        }
    }
    if (building) {
        records.Add(record);
    }
    // Errors from adding records are not checked one by one; the list's error state answers for
    // all of them.
    return records.GetError() == 0;
}

int FirstInvalidLine(EntryFieldHandler1& root, bool showMessages) {
    for (CTreeNode* node = root.NextPreorder(); node != nullptr; node = node->NextPreorder()) {
        // Parents are validated before their children, so a section looks up its class with the
        // word already trimmed. The walk ends at the first failure, and later nodes are neither
        // checked nor corrected.
        if (!static_cast<EntryNode*>(node)->Validate(showMessages)) {
            // The outline root takes the first pre-order place but has no line in the editor,
            // hence the subtraction.
            return node->PreorderIndex() - 1;
        }
    }
    return -1;
}
