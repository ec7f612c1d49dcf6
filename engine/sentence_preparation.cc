#include "engine/sentence_preparation.h"

#include <array>
#include <string_view>

#include "core/char_tables.h"
#include "core/dyn_string.h"
#include "engine/cased_letters.h"
#include "engine/node_attrs.h"
#include "engine/word_choices.h"
#include "model/boundary_node.h"
#include "model/contraction_map.h"
#include "model/number_node.h"
#include "model/punct_node.h"
#include "model/word_node.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"
#include "surface/char_class.h"
#include "surface/word_variants.h"

namespace {

constexpr char kRightSingleQuote = '\x92';

bool IsQuoteDash(const CDynString& token) {
    return token.View() == "\"-";
}

bool IsInvertedMark(const CDynString& token) {
    return token.View() == "¿" || token.View() == "¡";
}

// The marks that end a sentence: withheld from the tree, the last one
// becoming the root's end punctuation.
bool IsFinalMark(const CDynString& token) {
    if (token.GetLength() != 1) {
        return false;
    }
    const char c = token.CharAt(0);
    return c == '.' || c == ':' || c == '!' || c == '?' || c == ';';
}

// Links `node` in after `current`, which then designates it. A node that
// could not be made changes nothing, so the rest of the sentence still
// finds its place.
void LinkAfter(CNodeRef& current, const CNodeRef& node, const CDynString& formatData) {
    if (node.IsEmpty()) {
        return;
    }
    current.InsertAfter(node);
    current = node;
    SetTextAttr(node, kAttrFormatData, formatData);
}

// The piece boundaries T*L1/S, T*(L1+L2)/S, ... of a token of length T
// split into pieces whose surfaces have the lengths L1 ... with the sum S;
// all 0 when S is 0.
std::array<std::uint32_t, 3> PieceBoundaries(std::uint32_t tokenLength,
                                             const std::array<CDynString, 4>& surfaces,
                                             std::uint32_t pieces) {
    std::uint32_t total = 0;
    for (std::uint32_t k = 0; k < pieces; ++k) {
        total += surfaces[k].GetLength();
    }
    std::array<std::uint32_t, 3> boundaries{};
    std::uint32_t sum = 0;
    for (std::uint32_t k = 0; k + 1 < pieces; ++k) {
        sum += surfaces[k].GetLength();
        boundaries[k] = total != 0 ? tokenLength * sum / total : 0;
    }
    return boundaries;
}

// The one reading of a word that analysis could not read at all: the token
// itself as an unknown word.
CTransChoiceRef UnknownReading(const CSentenceContext& context, const CDynString& token) {
    CTransChoiceRef reading;
    reading.Reset({token, kPosNoun, 0, token, context.GetAnalyzerLanguage(),
                   context.GetAnalyzerOtherLanguage()});
    reading.SetSynthAttr(CAccessPath(), kAttrUnknownWord, CAttrValue(kValueTrue));
    return reading;
}

void AddWordToken(CSentenceContext& context, CContractionMap& map, std::uint32_t index,
                  CDynString token, const CDynString& formatData, CNodeRef& current) {
    token.ReplaceAll(CDynString(kRightSingleQuote, 1), "'", CDynString::kExact, 0);
    CTransChoiceArray readings;
    AnalyzeSentenceToken(context, readings, context.GetRoot(), token);
    const std::int32_t language = context.GetAnalyzerLanguage();
    const std::uint32_t count = readings.GetCount();
    if (count == 0) {
        AddWordNode(UnknownReading(context, token), current, formatData, CDynString(), language);
        return;
    }
    if (count == 1) {
        AddWordNode(readings.GetAt(0), current, formatData, CDynString(), language);
        return;
    }
    const std::uint32_t pieces = count < 4 ? count : 4;
    std::array<CDynString, 4> surfaces;
    for (std::uint32_t k = 0; k < pieces; ++k) {
        const CTransChoiceRef& reading = readings.GetAt(k);
        AddWordNode(reading, current, formatData, token, language);
        surfaces[k] = reading.GetEntry(CAccessPath()).GetSurface();
    }
    const auto b = PieceBoundaries(token.GetLength(), surfaces, pieces);
    const auto word = static_cast<std::int32_t>(index);
    if (pieces == 2) {
        map.AddSplit3(word, token, surfaces[0], surfaces[1], b[0]);
    } else if (pieces == 3) {
        map.AddSplit4(word, token, surfaces[0], surfaces[1], surfaces[2], b[0], b[1]);
    } else {
        map.AddSplit5(word, token, surfaces[0], surfaces[1], surfaces[2], surfaces[3], b[0], b[1],
                      b[2]);
    }
}

// Phase 4: a record that shares the caller's tree tables, without maps,
// holding the caller's first `count` word records with index B -1.
void ResetRecords(CSentenceRecordRef& record, std::uint32_t count) {
    CSentenceRecordRef fresh;
    if (CTreeTable* table = fresh.EditTreeTable1(); table != nullptr) {
        *table = record.GetTreeTable1();
    }
    if (CTreeTable* table = fresh.EditTreeTable2(); table != nullptr) {
        *table = record.GetTreeTable2();
    }
    for (std::uint32_t i = 0; i < count; ++i) {
        CWordRecordRef word = record.GetWordRecord(i);
        word.SetIndexB(-1);
        fresh.SetWordRecord(i, word);
    }
    record = fresh;
}

// Phase 5, steps 1 to 3 for map entry i: the record of the entry, emptied
// and refilled when it belongs to another word, its unknown-word flag set
// from the node.
CWordRecordRef PairRecord(CSentenceRecordRef& record, std::uint32_t i, const CDynString& text,
                          const CNodeRef& node) {
    CWordRecordRef word = record.GetWordRecord(i);
    const auto index = static_cast<std::int32_t>(i);
    if (!(word.GetText1() == text) || word.GetIndexA() != index) {
        word = CWordRecordRef();
        word.SetText1(text);
        word.SetIndexA(index);
        word.SetIndexB(-1);
    }
    if (word.HasFlag1()) {
        word.SetFlag4(false);
    } else {
        word.SetFlag4(IsTrue(node.GetSynthAttr(CAccessPath(), kAttrUnknownWord)));
    }
    record.SetWordRecord(i, word);
    return word;
}

} // namespace

std::int32_t ClassifyToken(const CDynString& token) {
    bool digit = false;
    bool punctuation = false;
    for (std::uint32_t i = 0; i < token.GetLength(); ++i) {
        switch (CharClassOf(token.CharAt(i))) {
        case kClassLetter:
            return kTokenWord;
        case kClassDigit:
            digit = true;
            break;
        case kClassPunct:
        case kClassTagOpener:
        case kClassHyphen:
        case kClassTagCloser:
            punctuation = true;
            break;
        default:
            break;
        }
    }
    if (digit) {
        return kTokenNumber;
    }
    return punctuation ? kTokenPunctuation : kTokenWord;
}

void AddWordNode(const CTransChoiceRef& reading, CNodeRef& current, const CDynString& formatData,
                 const CDynString& contractedFrom, std::int32_t language) {
    const CDynString surface = reading.GetEntry(CAccessPath()).GetSurface();
    const bool number = reading.GetSynthAttr(CAccessPath(), kAttrUnknownWord).AsNumber() != 0 &&
                        ParseDecimal(surface.GetStr()) != 0;
    const CNodeRef node = number ? MakeNumberNode(surface, language) : MakeWordNode(reading);
    if (node.IsEmpty()) {
        return;
    }
    if (contractedFrom.GetLength() != 0) {
        SetTextAttr(node, kAttrFromContraction, contractedFrom);
    }
    LinkAfter(current, node, formatData);
}

void AnalyzeSentenceToken(CSentenceContext& context, CTransChoiceArray& readings,
                          const CNodeRef& root, const CDynString& token) {
    // A word without a cased letter before the first that has one (a
    // bullet, "\x80" 5) leaves that one the sentence's first word.
    const bool cased = HasCasedLetter(token);
    const bool firstWord = context.IsFirstWord() && cased;
    if (firstWord) {
        const auto first = static_cast<unsigned char>(token.CharAt(0));
        if (first == UpperCaseOf(first)) {
            root.SetGlobal(kGlobalFirstWordCaps, CAttrValue(kValueTrue));
        }
    }
    CDynString word = token;
    ExpandSpanishUsted(context.GetSourceLanguage(), word);
    readings = context.GetAnalyzer().AnalyzeToken(word, firstWord ? 1 : 0, &context.TokenList());
    if (cased) {
        context.ClearFirstWord();
    }
}

void PrepareSentence(CSentenceContext& context, const CStringPairList& tokens) {
    const CNodeRef& root = context.GetRoot();
    CContractionMap map;
    map.Build(tokens);
    context.SetAllCaps(true);
    CNodeRef current = MakeBoundaryNode(true);
    root.AppendChild(current);
    CDynString withheld;
    CDynString withheldFormat;

    for (std::uint32_t i = 0; i < tokens.GetCount(); ++i) {
        const CDynString token = tokens.GetFirst(i);
        const CDynString formatData = tokens.GetSecond(i);
        if (withheld.GetLength() != 0 && !IsQuoteDash(token)) {
            LinkAfter(current, MakePunctNode(withheld), withheldFormat);
            withheld.Empty();
            withheldFormat.Empty();
        }
        switch (ClassifyToken(token)) {
        case kTokenNumber:
            LinkAfter(current, MakeNumberNode(token, context.GetAnalyzerLanguage()), formatData);
            break;
        case kTokenPunctuation:
            if (token.CharAt(0) == '?') {
                context.SetQuestion();
                root.SetGlobal(kGlobalIsQuestion, CAttrValue(kValueTrue));
            }
            if (IsInvertedMark(token)) {
                break;
            }
            if (IsFinalMark(token)) {
                withheld = token;
                withheldFormat = formatData;
                break;
            }
            LinkAfter(current, MakePunctNode(token), formatData);
            break;
        default:
            AddWordToken(context, map, i, token, formatData, current);
            break;
        }
    }

    if (withheld.GetLength() == 1) {
        root.SetGlobal(kGlobalEndPunctuation, CAttrValue(withheld));
        context.SetEndPunctuation(withheld.CharAt(0));
    }
    root.AppendChild(MakeBoundaryNode(false));

    CSentenceRecordRef& record = context.GetRecord();
    const std::uint32_t entries = map.GetEntryCount();
    ResetRecords(record, entries);

    // Each entry pairs with the next leaf after START. An inverted mark has
    // an entry but no leaf: the walk stays where it is, so that the entries
    // after it pair with their own leaves.
    CNodeRef node = root.GetFirstChild();
    bool sawCapitals = false;
    for (std::uint32_t i = 0; i < entries; ++i) {
        const CDynString text = map.GetWordText(static_cast<std::int32_t>(i), tokens);
        const bool inverted =
            IsInvertedMark(tokens.GetFirst(map.GetEntry(i).word)) && IsInvertedMark(text);
        if (inverted) {
            PairRecord(record, i, text, CNodeRef());
            continue;
        }
        node = node.GetNextSibling();
        SetNumberAttr(node, kAttrSupplementId, static_cast<std::int32_t>(i) + 1);
        const CWordRecordRef word = PairRecord(record, i, text, node);
        if (node.GetNodeType() == kNodeWord) {
            ApplyWordChoices(context, node, word, i);
        }
        if (node.GetSynthAttr(CAccessPath(), kAttrAllCaps).AsNumber() != 0) {
            sawCapitals = true;
        } else if (node.GetSynthAttr(CAccessPath(), kAttrLiteralWord).ToText().GetLength() >= 2) {
            context.SetAllCaps(false);
        }
    }
    record.SetContractionMap1(map);
    if (!sawCapitals) {
        context.SetAllCaps(false);
    }
}
