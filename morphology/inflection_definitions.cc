/*
 * Reads a text file of inflection definitions into three flat arrays: one entry per INFLECTION
 * line, per FORM line and per ATTR line. The constructor loads the file at once, and the nested
 * Reader turns the nested blocks into records that carry the part of speech and zero-based numbers
 * of their parents. The query methods then filter these arrays by those numbers. A failed load
 * shows only in the status, and entries recorded before the failure stay.
 */
#include "morphology/inflection_definitions.h"

#include <array>
#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "model/access_path.h"
#include "model/trans_choice_ref.h"
#include "rulelang/program/rule_tokens.h"
#include "rulelang/program/rule_vocabulary.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

struct LanguageAbbrev {
    std::int32_t language;
    const char* abbrev;
};
constexpr std::array<LanguageAbbrev, 6> kLanguageAbbrevs = {{
    {9, "ENGL"},
    {12, "FREN"},
    {7, "GERM"},
    {16, "ITAL"},
    {22, "PORT"},
    {10, "SPAN"},
}};

// The part-of-speech codes whose names a POFS line may give.
constexpr std::uint8_t kLastNamedPartOfSpeech = 20;

// Removes spaces only, at both ends.
void TrimBlanks(CDynString& text) {
    text.TrimLeft(' ');
    text.TrimRight(' ');
}

bool HasBothBrackets(const CDynString& line) {
    return line.ContainsChar('[', CDynString::kExact, 0) &&
           line.ContainsChar(']', CDynString::kExact, 0);
}

// The lowest part-of-speech code whose first catalogue name is `name`
// exactly.
bool PartOfSpeechNamed(const CDynString& name, std::uint8_t& code) {
    // On failure `code` is left untouched, so the caller must look at the result first.
    for (std::uint8_t candidate = 0; candidate <= kLastNamedPartOfSpeech; ++candidate) {
        if (PartOfSpeechNames(candidate, kRuleWordMessageGroup).first == name) {
            code = candidate;
            return true;
        }
    }
    return false;
}

} // namespace

// The texts are built once, on the first call. A language that is not in the table gets the first
// entry, "ENGL".
CDynString IdfLanguageAbbrev(std::int32_t language) {
    static const std::array<CDynString, kLanguageAbbrevs.size()> texts = [] {
        std::array<CDynString, kLanguageAbbrevs.size()> built;
        for (std::size_t i = 0; i < built.size(); ++i) {
            built[i] = kLanguageAbbrevs[i].abbrev;
        }
        return built;
    }();
    for (std::size_t i = 0; i < texts.size(); ++i) {
        if (kLanguageAbbrevs[i].language == language) {
            return texts[i];
        }
    }
    return texts[0];
}

// The start of the line is upper-cased before the comparison, so `keyword` itself must be in
// capitals while the file may use any case. No blank is required after the keyword. On a match the
// line keeps only its trimmed argument: "Form  past" becomes "past" for "FORM". Otherwise it is
// unchanged, which lets callers try one keyword after another.
bool TakeIdfKeyword(CDynString& line, const char* keyword) {
    const CDynString word(keyword);
    const std::uint32_t length = word.GetLength();
    if (line.GetLength() < length || !(line.Mid(0, length).Upper() == word)) {
        return false;
    }
    line.Delete(0, length);
    TrimBlanks(line);
    return true;
}

// The reader of one file: its state (1 before the first POFS, 2 after a
// POFS, 3 after an INFLECTION, 4 after a FORM or an ATTR), the counts of
// the current block and the entries not yet recorded.
class CInflectionDefinitions::Reader {
public:
    Reader(CInflectionDefinitions& definitions)
        : definitions_(definitions),
          tag_(CDynString("[") + IdfLanguageAbbrev(definitions.interface_language_) + "]") {}

    // Reads every line of `file` (read in binary mode, so that lines end at
    // a line feed with or without a carriage return) up to "END", the end
    // of the file or the first error.
    void ReadAll(CBufferedFile& file) {
        CDynString line;
        for (;;) {
            file.ReadLine(line);
            if (file.GetError() != FILE_OK) {
                definitions_.status_ = file.GetError();
                return;
            }
            if (line.GetLength() != 0 && line.CharAt(line.GetLength() - 1) == '\r') {
                line.CutEnd(1);
            }
            // The end is tested after the line is read, because the last line may hold text
            // without a line feed after it. Only an empty last line is passed over.
            const bool last = file.IsEOF();
            // Nothing is recorded on this way out: when "END" stops the reading, ReadKeyword has
            // already recorded the pending entries, and doing it again would double them.
            if ((!last || line.GetLength() != 0) && !Read(line)) {
                return;
            }
            if (last) {
                // A file cut short of its "END" keeps its last entries.
                RecordPendingForm();
                // The form goes first, as everywhere in the reader; the inflection's record takes
                // the final form count.
                RecordPendingInflection();
                return;
            }
        }
    }

private:
    // Reads one line; false when the reading stops.
    bool Read(CDynString line) {
        TrimBlanks(line);
        if (line.GetLength() == 0 || line.StartsWith("//", CDynString::kExact)) {
            return true;
        }
        // Tried on a copy, so that `line` stays whole for the tests below. LANGUAGE lines are
        // skipped in every state.
        CDynString rest = line;
        if (TakeIdfKeyword(rest, "LANGUAGE")) {
            return true;
        }
        // A line with both brackets is meant for one interface language and is skipped unless it
        // carries this reader's tag; a line without them counts for all. With interface language
        // 12, "FORM [FREN] x" loses its tag and yields the name "x", while "FORM [GERM] y" is
        // ignored.
        if (HasBothBrackets(line)) {
            if (!line.Contains(tag_, CDynString::kExact, 0)) {
                return true;
            }
            line.ReplaceAll(tag_, CDynString(), CDynString::kExact, 0);
        }
        return ReadKeyword(line);
    }

    // The keyword tests from the current state's down; each level records
    // its pending entry when a line of its level or a higher one comes.
    bool ReadKeyword(CDynString& line) {
        // An ATTR belongs to the open form, so it is handled before RecordPendingForm and leaves
        // that form pending. Before the first FORM of an inflection the state is below 4, and the
        // line ends as a bad file.
        if (state_ >= 4 && TakeIdfKeyword(line, "ATTR")) {
            return AddAttribute(line);
        }
        if (state_ >= 3) {
            const bool isForm = TakeIdfKeyword(line, "FORM");
            // Must come before pending_form_ and form_count_ change, since the record is made from
            // both. Right after an INFLECTION the count is 0 and nothing is recorded.
            RecordPendingForm();
            if (isForm) {
                pending_form_ = line;
                state_ = 4;
                ++form_count_;
                return true;
            }
        }
        if (state_ >= 2) {
            const bool isInflection = TakeIdfKeyword(line, "INFLECTION");
            // An inflection can be recorded only now, when the next line of its level or a higher
            // one shows that its form count is final. The count is therefore reset after this
            // call.
            RecordPendingInflection();
            if (isInflection) {
                pending_inflection_ = line;
                form_count_ = 0;
                state_ = 3;
                ++inflection_count_;
                return true;
            }
        }
        std::uint8_t code = 0;
        if (TakeIdfKeyword(line, "POFS") && PartOfSpeechNamed(line, code)) {
            part_of_speech_ = code;
            // Numbering starts afresh in each POFS block. The entries of the block before were
            // recorded above, while the old part of speech was still set.
            inflection_count_ = 0;
            form_count_ = 0;
            state_ = 2;
            return true;
        }
        // "END" stops the reading with the status as it was; a line that fits no keyword allowed
        // in this state stops it as a bad file.
        if (!TakeIdfKeyword(line, "END")) {
            definitions_.status_ = kStatusBadFile;
        }
        return false;
    }

    // "name, value": the name must be a node attribute of the rule language.
    bool AddAttribute(const CDynString& argument) {
        std::uint16_t comma = 0;
        if (!argument.FindChar(',', comma, CDynString::kExact, 0)) {
            definitions_.status_ = kStatusBadFile;
            return false;
        }
        CDynString name = argument.Mid(0, comma);
        // Everything after the comma; when the comma ends the line, the length comes to 0 and the
        // value is empty.
        CDynString value = argument.Mid(comma + 1u, argument.GetLength() - comma - 1u);
        TrimBlanks(name);
        TrimBlanks(value);
        CRuleSymbolTable& symbols = RuleSymbolTable();
        // Looked up without adding, because LookupOrAdd below would enter an unknown name in the
        // symbol table instead of rejecting it. Values have no such test and may be new symbols.
        if (symbols.Lookup(name) != T_ATTRIBUTE) {
            definitions_.status_ = kStatusBadFile;
            return false;
        }
        definitions_.attributes_.Add(CIdfRecordC{
            definitions_.source_language_, part_of_speech_, inflection_count_ - 1, form_count_ - 1,
            symbols.LookupOrAdd(name).AsInt(), symbols.LookupOrAdd(value).ToAttrValue()});
        return true;
    }

    // The count doubles as the "something is pending" flag, and the entry's own number is the
    // count less one: the first FORM gives form_count_ 1 and is stored as form 0. The pending text
    // is not cleared, so a second call without a new FORM would store it twice.
    void RecordPendingForm() {
        if (form_count_ > 0) {
            definitions_.forms_.Add(CIdfRecordB{definitions_.source_language_, part_of_speech_,
                                                inflection_count_ - 1, form_count_ - 1,
                                                pending_form_});
        }
    }

    void RecordPendingInflection() {
        if (inflection_count_ > 0) {
            definitions_.inflections_.Add(CIdfRecordA{definitions_.source_language_,
                                                      part_of_speech_, inflection_count_ - 1,
                                                      form_count_, pending_inflection_});
        }
    }

    CInflectionDefinitions& definitions_;
    const CDynString tag_;
    std::int32_t state_ = 1;
    // Inflections seen in the current POFS block, and below it forms seen in the current
    // inflection, each including the one still pending.
    std::int32_t inflection_count_ = 0;
    std::int32_t form_count_ = 0;
    std::uint8_t part_of_speech_ = 0;
    CDynString pending_inflection_;
    CDynString pending_form_;
};

CInflectionDefinitions::CInflectionDefinitions(std::int32_t sourceLanguage,
                                               std::int32_t interfaceLanguage,
                                               const CDynString& fileName)
    : source_language_(sourceLanguage), interface_language_(interfaceLanguage) {
    // The two languages must be set by now: the reader takes its tag from one and stamps its
    // records with the other.
    Load(fileName);
}

CInflectionDefinitions::~CInflectionDefinitions() {
    attributes_.RemoveAll();
    forms_.RemoveAll();
    inflections_.RemoveAll();
}

void CInflectionDefinitions::Load(const CDynString& fileName) {
    // Comes before the reading because AddAttribute checks attribute names against the rule symbol
    // table.
    RegisterRuleSymbols();
    // The home directory's file hides the shared one. The shared directory is tried only when the
    // first open gives no file; a file that opens with an error ends the load with that error.
    std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, fileName, 'b');
    if (file == nullptr) {
        file = OpenBufferedRead(AREA_SHARED, fileName, 'b');
    }
    if (file == nullptr) {
        status_ = kStatusBadFile;
        return;
    }
    if (file->GetError() != FILE_OK) {
        status_ = file->GetError();
        return;
    }
    Reader(*this).ReadAll(*file);
}

// Counts the INFLECTION entries of a part of speech, which are also what FormName numbers.
std::int32_t CInflectionDefinitions::CountForms(std::uint8_t partOfSpeech) const {
    std::int32_t count = 0;
    for (std::uint32_t i = 0; i < inflections_.GetCount(); ++i) {
        const CIdfRecordA& record = inflections_.GetAt(i);
        if (record.sourceLanguage == source_language_ && record.partOfSpeech == partOfSpeech) {
            ++count;
        }
    }
    return count;
}

CDynString CInflectionDefinitions::FormName(std::uint8_t partOfSpeech, std::int32_t n) const {
    std::int32_t seen = 0;
    for (std::uint32_t i = 0; i < inflections_.GetCount(); ++i) {
        const CIdfRecordA& record = inflections_.GetAt(i);
        // `seen` is stepped last in the condition, so it counts matching records only and n = 0
        // names the first. When n is negative or too large, the loop runs out and the name is
        // empty.
        if (record.sourceLanguage == source_language_ && record.partOfSpeech == partOfSpeech &&
            seen++ == n) {
            return record.name;
        }
    }
    return CDynString();
}

// Counts the FORM entries under one inflection, given by its zero-based number within the POFS
// block.
std::int32_t CInflectionDefinitions::CountInflections(std::uint8_t partOfSpeech,
                                                      std::int32_t inflection) const {
    std::int32_t count = 0;
    for (std::uint32_t i = 0; i < forms_.GetCount(); ++i) {
        const CIdfRecordB& record = forms_.GetAt(i);
        if (record.sourceLanguage == source_language_ && record.partOfSpeech == partOfSpeech &&
            record.inflection == inflection) {
            ++count;
        }
    }
    return count;
}

CDynString CInflectionDefinitions::InflectionName(std::uint8_t partOfSpeech,
                                                  std::int32_t inflection, std::int32_t n) const {
    std::int32_t seen = 0;
    for (std::uint32_t i = 0; i < forms_.GetCount(); ++i) {
        const CIdfRecordB& record = forms_.GetAt(i);
        // As in FormName, the counter moves only on records that pass the other tests, so n
        // numbers the forms of this one inflection.
        if (record.sourceLanguage == source_language_ && record.partOfSpeech == partOfSpeech &&
            record.inflection == inflection && seen++ == n) {
            return record.name;
        }
    }
    return CDynString();
}

void CInflectionDefinitions::ForEachAttribute(CTransChoiceRef& choice, std::uint8_t partOfSpeech,
                                              std::int32_t inflection, std::int32_t form) const {
    const CAccessPath here;
    // Every attribute is first set to a default value, so that nothing from an earlier form
    // remains where this form has no ATTR line. The records are applied in file order, so a
    // repeated attribute is set last from its later line.
    for (std::int32_t attribute = 0; attribute < kSynthAttrCount; ++attribute) {
        choice.SetSynthAttr(here, attribute, CAttrValue());
    }
    for (std::uint32_t i = 0; i < attributes_.GetCount(); ++i) {
        const CIdfRecordC& record = attributes_.GetAt(i);
        if (record.sourceLanguage == source_language_ && record.partOfSpeech == partOfSpeech &&
            record.inflection == inflection && record.form == form) {
            choice.SetSynthAttr(here, record.attribute, record.value);
        }
    }
}
