#include <array>
#include <cstdint>
#include <optional>

#include "core/char_tables.h"
#include "core/language_table.h"
#include "model/tagged_text_list.h"
#include "morphology/inflection/literal_text.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/services/word_chars.h"

namespace {

// One pronoun suffix: the suffix in upper case, the pronoun text it stands
// for and, in the Spanish table, the row tried next (kEnd ends the chain).
struct SuffixRow {
    const char* suffix;
    const char* pronoun;
    std::uint16_t next;
};
constexpr std::uint16_t kEnd = 0xFFFF;

constexpr std::array<SuffixRow, 23> kFrenchSuffixes = {{
    {"-Y", "y", kEnd},         {"-EN", "en", kEnd},     {"-IL", "il", kEnd},
    {"-ILS", "ils", kEnd},     {"-ELLE", "elle", kEnd}, {"-ELLES", "elles", kEnd},
    {"-ON", "on", kEnd},       {"-JE", "je", kEnd},     {"-TU", "tu", kEnd},
    {"-TOI", "toi", kEnd},     {"-NOUS", "nous", kEnd}, {"-VOUS", "vous", kEnd},
    {"-LEUR", "leur", kEnd},   {"-LES", "les", kEnd},   {"-LE", "le", kEnd},
    {"-LA", "la", kEnd},       {"-CE", "ce", kEnd},     {"-ME", "me", kEnd},
    {"-MOI", "moi", kEnd},     {"-LUI", "lui", kEnd},   {"-T-IL", "il", kEnd},
    {"-T-ELLE", "elle", kEnd}, {"-T-ON", "on", kEnd},
}};

constexpr std::array<SuffixRow, 42> kItalianSuffixes = {{
    {"GLIELA", "gli la", kEnd}, {"GLIELE", "gli le", kEnd}, {"GLIELI", "gli li", kEnd},
    {"GLIELO", "gli lo", kEnd}, {"GLIENE", "gli ne", kEnd}, {"GLIERNE", "gli ne", kEnd},
    {"CELA", "ce la", kEnd},    {"CELE", "ce le", kEnd},    {"CELI", "ce li", kEnd},
    {"CELO", "ce lo", kEnd},    {"CENE", "ce ne", kEnd},    {"MELA", "me la", kEnd},
    {"MELE", "me le", kEnd},    {"MELI", "me li", kEnd},    {"MELO", "me lo", kEnd},
    {"MENE", "me ne", kEnd},    {"TELA", "te la", kEnd},    {"TELE", "te le", kEnd},
    {"TELI", "te li", kEnd},    {"TELO", "te lo", kEnd},    {"TENE", "te ne", kEnd},
    {"VELA", "ve la", kEnd},    {"VELE", "ve le", kEnd},    {"VELI", "ve li", kEnd},
    {"VELO", "ve lo", kEnd},    {"VENE", "ve ne", kEnd},    {"SELA", "se la", kEnd},
    {"SELE", "se le", kEnd},    {"SELI", "se li", kEnd},    {"SELO", "se lo", kEnd},
    {"SENE", "se ne", kEnd},    {"GLI", "gli", kEnd},       {"CI", "ci", kEnd},
    {"LA", "la", kEnd},         {"LI", "li", kEnd},         {"LO", "lo", kEnd},
    {"MI", "mi", kEnd},         {"TI", "ti", kEnd},         {"VI", "vi", kEnd},
    {"LE", "le", kEnd},         {"NE", "ne", kEnd},         {"SI", "si", kEnd},
}};

// The Spanish table is entered at the row that the word's ending chooses
// (SpanishStartingRow) and followed through the next rows.
constexpr std::array<SuffixRow, 31> kSpanishSuffixes = {{
    {"LES", "les", 1},         // 0
    {"LE", "le", kEnd},        // 1
    {"ME", "me", kEnd},        // 2
    {"TE", "te", kEnd},        // 3
    {"SE", "se", kEnd},        // 4
    {"NOS", "nos", kEnd},      // 5
    {"NOSLO", "nos lo", 10},   // 6
    {"NOSLA", "nos la", 11},   // 7
    {"NOSLOS", "nos los", 12}, // 8
    {"NOSLAS", "nos las", 13}, // 9
    {"OSLO", "os lo", 26},     // 10
    {"OSLA", "os la", 27},     // 11
    {"OSLOS", "os los", 28},   // 12
    {"OSLAS", "os las", 29},   // 13
    {"MELO", "me lo", 26},     // 14
    {"MELA", "me la", 27},     // 15
    {"MELOS", "me los", 28},   // 16
    {"MELAS", "me las", 29},   // 17
    {"TELO", "te lo", 26},     // 18
    {"TELA", "te la", 27},     // 19
    {"TELOS", "te los", 28},   // 20
    {"TELAS", "te las", 29},   // 21
    {"SELO", "se lo", 26},     // 22
    {"SELA", "se la", 27},     // 23
    {"SELOS", "se los", 28},   // 24
    {"SELAS", "se las", 29},   // 25
    {"LO", "lo", kEnd},        // 26
    {"LA", "la", kEnd},        // 27
    {"LOS", "los", kEnd},      // 28
    {"LAS", "las", kEnd},      // 29
    {"OS", "os", kEnd},        // 30
}};

constexpr std::array<SuffixRow, 18> kPortugueseSuffixes = {{
    {"ME", "me", kEnd},
    {"TE", "te", kEnd},
    {"SE", "se", kEnd},
    {"NOS", "nos", kEnd},
    {"VOS", "vos", kEnd},
    {"LHE", "lhe", kEnd},
    {"LHES", "lhes", kEnd},
    {"O", "o", kEnd},
    {"A", "a", kEnd},
    {"OS", "os", kEnd},
    {"AS", "as", kEnd},
    {"LO", "o", kEnd},
    {"LA", "a", kEnd},
    {"LOS", "os", kEnd},
    {"LAS", "as", kEnd},
    {"NO", "o", kEnd},
    {"NA", "a", kEnd},
    {"NAS", "as", kEnd},
}};

// Words of at most this many characters are never split.
constexpr std::uint32_t kShortestSplitWord = 3;
// The form groups whose items a verb before an enclitic may have: the
// non-finite forms (1) and the imperative (9); of the non-finite forms the
// Spanish split takes the gerund (1) and the infinitive (6).
constexpr std::uint8_t kNonFiniteGroup = 1;
constexpr std::uint8_t kImperativeGroup = 9;
constexpr std::uint8_t kGerund = 1;
constexpr std::uint8_t kInfinitive = 6;
// What CheckAttribute is asked after an Italian split.
constexpr std::uint8_t kCheckedPartOfSpeech = 3;
constexpr std::uint8_t kCheckedValue = 17;
// The German genitive value set in attribute cells 1 to 3.
constexpr std::uint8_t kGenitiveValue = 4;
// The part of speech hint after a Portuguese split.
constexpr std::uint8_t kHintPersonalPronoun = kPosPersonalPronoun;

// Removes up to `count` characters from the end.
void CutUpTo(CDynString& text, std::uint32_t count) {
    text.CutEnd(count < text.GetLength() ? count : text.GetLength());
}

// The row matches `key` when its suffix is at least `shorterBy` characters
// shorter and ends it.
bool RowMatches(const SuffixRow& row, const CDynString& key, std::uint32_t shorterBy) {
    const CDynString suffix(row.suffix);
    return suffix.GetLength() + shorterBy <= key.GetLength() &&
           key.EndsWith(suffix, CDynString::kExact);
}

CDynString StemOf(const CDynString& key, const SuffixRow& row) {
    return key.Mid(0, key.GetLength() - CDynString(row.suffix).GetLength());
}

// Which form items of a verb reading may stand before an enclitic.
enum class VerbForms { kItalian, kSpanish };

bool KeepsItem(VerbForms kind, const CTaggedText& item) {
    if (item.flag1 == kImperativeGroup) {
        return true;
    }
    if (item.flag1 != kNonFiniteGroup) {
        return false;
    }
    return kind == VerbForms::kItalian || item.flag2 == kGerund || item.flag2 == kInfinitive;
}

// Keeps on each reading the form items that `kind` allows, marking the
// readings left without; a verb reading without items stays. True when a
// reading stays.
bool KeepVerbForms(CAnalyzedWordRef& analysed, VerbForms kind) {
    bool kept = false;
    for (std::uint8_t i = 0; i < analysed.GetEntryCount(); ++i) {
        const bool verb = analysed.GetEntryPartOfSpeech(i, true) == kPosVerb;
        CDictEntryRef entry = analysed.GetEntryAt(i);
        const CTaggedTextList& items = FormsOf(entry);
        if (items.GetCount() == 0) {
            kept = kept || verb;
            if (!verb) {
                analysed.SetEntryMark(i, 1);
            }
            continue;
        }
        CTaggedTextList staying;
        for (std::uint32_t j = 0; j < items.GetCount(); ++j) {
            if (verb && KeepsItem(kind, items.GetAt(j))) {
                staying.Append(items.GetAt(j));
            }
        }
        // The items go to a body of the reading's own: dictionaries and the
        // cache may share the old one.
        entry.MakeUnique();
        entry.TaggedTextsRef() = staying;
        analysed.SetEntryAt(i, entry);
        const bool stays = staying.GetCount() != 0;
        kept = kept || stays;
        analysed.SetEntryMark(i, stays ? 0 : 1);
    }
    return kept;
}

// The starting row of the Spanish table for the key, or kEnd when no
// enclitic can end it.
std::uint16_t SpanishStartingRow(const CDynString& key) {
    std::int32_t i = static_cast<std::int32_t>(key.GetLength()) - 1;
    auto at = [&](std::int32_t position) {
        return position < 0 ? '\0' : key.CharAt(static_cast<std::uint32_t>(position));
    };
    const bool plural = at(i) == 'S';
    if (plural) {
        --i;
    }
    const bool oEnding = at(i) == 'O';
    const bool aEnding = at(i) == 'A';
    if (!oEnding && !aEnding) {
        if (at(i) != 'E') {
            return kEnd;
        }
        const char before = at(i - 1);
        if (plural) {
            return before == 'L' ? 0 : kEnd;
        }
        switch (before) {
        case 'L':
            return 1;
        case 'M':
            return 2;
        case 'T':
            return 3;
        case 'S':
            return 4;
        default:
            return kEnd;
        }
    }
    const std::int32_t j = i - 1;
    if (plural && oEnding && at(j) == 'N') {
        return 5;
    }
    if (at(j) != 'L') {
        return 30;
    }
    if (j < 3) {
        return kEnd;
    }
    std::uint16_t row = 26;
    if (at(i - 2) == 'E') {
        switch (at(i - 3)) {
        case 'M':
            row = 14;
            break;
        case 'T':
            row = 18;
            break;
        case 'S':
            row = 22;
            break;
        default:
            break;
        }
    } else if (at(i - 2) == 'S' && at(i - 3) == 'O') {
        row = at(i - 4) == 'N' ? 6 : 10;
    }
    return static_cast<std::uint16_t>(row + (plural ? 2 : 0) + (aEnding ? 1 : 0));
}

// The umlaut that a diminutive took from the last vowel of the stem, given
// back: the stem in capitals with its last vowel (from the second character
// on; the first character otherwise) Ä, Ö or Ü made A, O or U, and the Ä of
// "ÄU" made A.
CDynString WithoutUmlaut(const CDynString& stem) {
    CDynString upper = stem.Upper();
    std::uint32_t vowel = 0;
    for (std::uint32_t i = upper.GetLength(); i > 1; --i) {
        if (IsVowel(static_cast<unsigned char>(upper.CharAt(i - 1)))) {
            vowel = i - 1;
            break;
        }
    }
    switch (upper.CharAt(vowel)) {
    case '\xC4':
        upper.SetAt(vowel, 'A');
        break;
    case '\xD6':
        upper.SetAt(vowel, 'O');
        break;
    case '\xDC':
        upper.SetAt(vowel, 'U');
        break;
    case 'U':
        if (vowel != 0 && upper.CharAt(vowel - 1) == '\xC4') {
            upper.SetAt(vowel - 1, 'A');
        }
        break;
    default:
        break;
    }
    return upper;
}

// The splitter of one word in the analyzer's language.
class EncliticSplitter {
public:
    EncliticSplitter(CWordAnalyzerBody& body, CAnalyzedWordRef& analysed, CLangString& word,
                     CLangString& clitic)
        : body_(body), language_(body.GetLanguage()), analysed_(analysed), word_(word),
          clitic_(clitic), key_(MakeEntryKey(word.GetText(), language_)) {}

    bool French();
    bool Italian();
    bool Spanish();
    bool Portuguese();
    bool German();

private:
    bool Failed() const { return body_.GetStatus() != 0; }
    bool Try(const CDynString& form) {
        return body_.TryForm(CLangString(form, language_), analysed_);
    }
    // TryForm of the form and a verb (or noun) reading among its readings.
    bool TryWithPartOfSpeech(const CDynString& form, std::uint8_t partOfSpeech) {
        return Try(form) && analysed_.KeepPartOfSpeech(partOfSpeech);
    }
    // The Italian acceptance: TryForm of the stem, then CheckVerbForms;
    // with `dictionaryFirst` only for a stem that a dictionary holds.
    bool ItalianAccepts(const CDynString& stem, bool dictionaryFirst) {
        if (dictionaryFirst && !body_.DictionaryContains(stem)) {
            return false;
        }
        return Try(stem) && body_.CheckVerbForms(analysed_);
    }
    // The word becomes `form`.
    bool Accept(const CDynString& form) {
        word_ = CLangString(form, language_);
        return true;
    }
    // Accept after the generator's attribute check of the readings.
    bool AcceptChecked(const CDynString& form) {
        if (CTargetGenerator* generator = body_.GetGenerator().Get()) {
            generator->CheckAttribute(analysed_, kCheckedPartOfSpeech, kCheckedValue);
        }
        return Accept(form);
    }
    void SetClitic(const SuffixRow& row) {
        clitic_ = CLangString(CDynString(row.pronoun), language_);
    }
    bool ItalianRow(const SuffixRow& row);
    bool PortugueseRow(const CDynString& stem, const CDynString& tail, bool mesoclisis);

    CWordAnalyzerBody& body_;
    const std::int32_t language_;
    CAnalyzedWordRef& analysed_;
    CLangString& word_;
    CLangString& clitic_;
    const CDynString key_;
};

bool EncliticSplitter::French() {
    word_ = CLangString(key_, language_);
    for (const SuffixRow& row : kFrenchSuffixes) {
        SetClitic(row);
        if (!RowMatches(row, key_, 1)) {
            continue;
        }
        const CDynString stem = StemOf(key_, row);
        if (Try(stem)) {
            return Accept(stem);
        }
        if (Failed()) {
            return false;
        }
    }
    return false;
}

bool EncliticSplitter::Italian() {
    word_ = CLangString(key_, language_);
    for (const SuffixRow& row : kItalianSuffixes) {
        SetClitic(row);
        if (RowMatches(row, key_, 2) && ItalianRow(row)) {
            return true;
        }
        if (Failed()) {
            return false;
        }
    }
    return false;
}

bool EncliticSplitter::ItalianRow(const SuffixRow& row) {
    const CDynString stem = StemOf(key_, row);
    // The answer of the row once a form is accepted or the status is set;
    // none while the next form is to be tried.
    auto decided = [&](const CDynString& form, bool dictionaryFirst,
                       bool checked) -> std::optional<bool> {
        if (ItalianAccepts(form, dictionaryFirst)) {
            return checked ? AcceptChecked(form) : Accept(form);
        }
        if (Failed()) {
            return false;
        }
        return std::nullopt;
    };
    if (const auto answer = decided(stem, false, true)) {
        return *answer;
    }
    const std::uint32_t length = stem.GetLength();
    const char last = CharFromEnd(stem, 0);
    // The infinitive's final E, or its RE, dropped before the pronoun.
    if (length > 2 && last == 'R' && IsOneOf(stem.CharAt(length - 2), "AIE")) {
        if (const auto answer = decided(stem + 'E', true, false)) {
            return *answer;
        }
    }
    if (length > 3 && last == 'R') {
        if (const auto answer = decided(stem + "RE", true, false)) {
            return *answer;
        }
    }
    // An elided final vowel: "da'".
    if (length > 1 && last != 'R') {
        if (const auto answer = decided(stem + '\'', false, true)) {
            return *answer;
        }
    }
    // The short imperative "da'", "fa'", "sta'", "va'" that the tables
    // spell "dai", "fai", "stai", "vai": "daglielo".
    auto shortImperative = [&](const CDynString& form) -> std::optional<bool> {
        if (form.GetLength() < 2 || form.GetLength() > 3 || CharFromEnd(form, 0) != 'A') {
            return std::nullopt;
        }
        return decided(form + 'I', false, true);
    };
    if (const auto answer = shortImperative(stem)) {
        return *answer;
    }
    // The pronoun's consonant doubled after a short imperative: "dammelo".
    if (length >= 2 && length <= 5 && last == row.suffix[0] && IsOneOf(last, "LMC")) {
        const CDynString single = stem.Mid(0, length - 1);
        if (const auto answer = decided(single, false, true)) {
            return *answer;
        }
        if (const auto answer = decided(single + '\'', false, true)) {
            return *answer;
        }
        if (const auto answer = shortImperative(single)) {
            return *answer;
        }
    }
    return false;
}

bool EncliticSplitter::Spanish() {
    word_ = CLangString(key_, language_);
    for (std::uint16_t index = SpanishStartingRow(key_); index != kEnd;
         index = kSpanishSuffixes[index].next) {
        const SuffixRow& row = kSpanishSuffixes[index];
        SetClitic(row);
        if (!RowMatches(row, key_, 2)) {
            continue;
        }
        const CDynString stem = StemOf(key_, row);
        if (Try(stem) && KeepVerbForms(analysed_, VerbForms::kSpanish)) {
            return Accept(stem);
        }
        if (Failed()) {
            return false;
        }
    }
    return false;
}

bool EncliticSplitter::Portuguese() {
    const CDynString& text = word_.GetText();
    std::uint16_t hyphen = 0;
    if (!text.FindChar('-', hyphen, CDynString::kExact, 0)) {
        return false;
    }
    CDynString stem = text.Mid(0, hyphen);
    CDynString tail = text.Mid(hyphen + 1u, text.GetLength());
    bool mesoclisis = false;
    std::uint16_t second = 0;
    if (tail.FindChar('-', second, CDynString::kExact, 0)) {
        // dar-te-ei: the future's ending follows the pronoun.
        stem.Append(tail.Mid(second + 1u, tail.GetLength()));
        tail = tail.Mid(0, second);
        mesoclisis = true;
    }
    const CDynString tailKey = MakeEntryKey(tail, language_);
    for (const SuffixRow& row : kPortugueseSuffixes) {
        SetClitic(row);
        if (tailKey == CDynString(row.suffix) && PortugueseRow(stem, tailKey, mesoclisis)) {
            body_.SetPartOfSpeechHint(kHintPersonalPronoun);
            return true;
        }
        if (Failed()) {
            return false;
        }
    }
    return false;
}

bool EncliticSplitter::PortugueseRow(const CDynString& stem, const CDynString& tail,
                                     bool mesoclisis) {
    const auto last = static_cast<unsigned char>(CharFromEnd(stem, 0));
    const bool capital = IsUpperCaseLetter(last);
    auto inCase = [capital](char letter) {
        return static_cast<char>(capital ? letter
                                         : LowerCaseOf(static_cast<unsigned char>(letter)));
    };
    CDynString key = MakeEntryKey(stem, language_);
    if (!tail.StartsWith(CDynString("LO"), CDynString::kExact) &&
        !tail.StartsWith(CDynString("LA"), CDynString::kExact)) {
        if (TryWithPartOfSpeech(key, kPosVerb)) {
            return Accept(stem);
        }
        if (Failed() || mesoclisis || !(tail == CDynString("NOS")) || CharFromEnd(key, 0) != 'O') {
            return false;
        }
        // vamo-nos: the verb's final S dropped before "nos".
        key.AppendChar('S');
        if (TryWithPartOfSpeech(key, kPosVerb)) {
            return Accept(stem + inCase('S'));
        }
        return false;
    }
    // The verb lost its final R, Z or S before "lo" or "la".
    const bool accented = IsOneOf(static_cast<char>(last), "\xC1\xCA\xCD\xD4\xE1\xEA\xED\xF4Ii");
    const char* letters = accented ? "RZS" : "SRZ";
    for (const char* letter = letters; *letter != '\0'; ++letter) {
        if (TryWithPartOfSpeech(key + *letter, kPosVerb)) {
            if (!accented) {
                return Accept(stem + inCase(*letter));
            }
            CDynString restored = stem;
            CutUpTo(restored, 1);
            restored.AppendChar(static_cast<char>(BaseLetterOf(last)));
            return Accept(restored + inCase(*letter));
        }
        if (Failed()) {
            return false;
        }
    }
    return false;
}

bool EncliticSplitter::German() {
    CDynString text = word_.GetText();
    const CDynString lower = text.Lower();
    bool genitive = false;
    if (lower.EndsWith(CDynString("chens"), CDynString::kExact) ||
        lower.EndsWith(CDynString("leins"), CDynString::kExact)) {
        genitive = true;
        CutUpTo(text, 1);
        word_ = CLangString(text, language_);
    } else if (!lower.EndsWith(CDynString("chen"), CDynString::kExact) &&
               !lower.EndsWith(CDynString("lein"), CDynString::kExact)) {
        return false;
    }
    constexpr std::uint32_t kEndingLength = 4;
    const CDynString stem = text.Mid(0, text.GetLength() - kEndingLength);
    clitic_ = CLangString(text.Mid(stem.GetLength(), kEndingLength), language_);

    const CDynString key = MakeEntryKey(stem, language_);
    const CDynString plain = MakeEntryKey(WithoutUmlaut(stem), language_);
    bool found = false;
    for (const CDynString& form : {key, key + 'E', plain, plain + 'E'}) {
        if (TryWithPartOfSpeech(form, kPosNoun)) {
            found = true;
            break;
        }
        if (Failed()) {
            return false;
        }
    }
    if (!found) {
        return false;
    }
    const CDynString root = analysed_.GetRoot();
    Accept(root);
    Try(MakeEntryKey(root, language_));
    if (Failed()) {
        return false;
    }
    if (genitive) {
        for (std::uint8_t i = 0; i < analysed_.GetEntryCount(); ++i) {
            if (analysed_.GetEntryAttribute(i, 1) != 0) {
                for (std::uint32_t cell = 1; cell <= 3; ++cell) {
                    analysed_.SetEntryAttribute(i, cell, kGenitiveValue);
                }
            }
        }
    }
    return true;
}

} // namespace

bool CWordAnalyzerBody::StripEncliticOrDiminutive(CAnalyzedWordRef& analysed, CLangString& word,
                                                  CLangString& clitic) {
    part_of_speech_hint_ = 0;
    const std::uint32_t length = word.GetText().GetLength();
    if (length != 0 && length <= kShortestSplitWord) {
        return false;
    }
    EncliticSplitter splitter(*this, analysed, word, clitic);
    switch (GetLanguage()) {
    case kLangFrench:
        return splitter.French();
    case kLangItalian:
        return splitter.Italian();
    case kLangSpanish:
        return splitter.Spanish();
    case kLangPortuguese:
        return splitter.Portuguese();
    case kLangGerman:
        return splitter.German();
    default:
        return false;
    }
}

bool CWordAnalyzerBody::CheckVerbForms(CAnalyzedWordRef& analysed) {
    return analysed.KeepPartOfSpeech(kPosVerb) && KeepVerbForms(analysed, VerbForms::kItalian);
}
