/*
 * Walks the translated tree, emits its text, cut at blanks, into a working list of pairs,
 * contracts that list through a map and copies the map's words to the caller's list. Quotation
 * marks are linked into the tree as nodes, because later passes walk it again and must number the
 * same pieces. The inverted mark, and an end mark moved before a closing quote, have no node, so
 * their pair numbers are registered in the context for those passes to step over. All marks must
 * therefore be in place before the map is built.
 */
#include "engine/output_assembly.h"

#include <cstdint>
#include <string_view>

#include "core/char_tables.h"
#include "core/dyn_string.h"
#include "engine/cased_letters.h"
#include "engine/node_attrs.h"
#include "engine/output_pieces.h"
#include "model/access_path.h"
#include "model/contraction_map.h"
#include "model/node_cursor.h"
#include "model/punct_node.h"
#include "model/word_record_ref.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "surface/services/inverted_mark.h"

namespace {

// Windows-1252 codes of the curly quotes, held as char so that they compare equal with CharAt
// whether or not char is signed.
constexpr char kLeftDoubleQuote = '\x93';
constexpr char kRightDoubleQuote = '\x94';
constexpr char kLeftSingleQuote = '\x91';
constexpr char kRightSingleQuote = '\x92';

// The texts of a first leaf after which the inverted mark goes.
bool IsQuoteOrDash(const CDynString& text) {
    static const char* const kTexts[] = {"-\"", "\"-", "'-", "-'"};
    for (const char* quote : kTexts) {
        if (text == CDynString(quote)) {
            return true;
        }
    }
    // A lone straight quote or hyphen fails the test below, so the inverted mark goes in front of
    // it.
    if (text.GetLength() != 1) {
        return false;
    }
    const char c = text.CharAt(0);
    return c == kLeftDoubleQuote || c == kRightDoubleQuote || c == kRightSingleQuote ||
           c == kLeftSingleQuote;
}

// The closing marks before which the end punctuation goes.
bool IsClosingMark(const CDynString& text) {
    const std::string_view view = text.View();
    return view == "\"-" || view == "'-" || view == std::string_view(&kRightDoubleQuote, 1);
}

// The whole text must be one mark: "..." fails, and PlaceEndPunctuation then puts it after a
// closing quote.
bool IsEndMark(const CDynString& text) {
    const std::string_view view = text.View();
    return view == "." || view == "?" || view == "!";
}

// The opening (`closing` false) or closing mark of a quotation "open|close".
CDynString QuoteHalf(const CDynString& quotation, bool closing) {
    // Callers check HasBar first. In "[|]" the bar is at 1, so the opening half is Mid(0, 1), "[",
    // and the closing half starts at 2, "]".
    std::uint16_t bar = 0;
    quotation.FindChar('|', bar, CDynString::kExact, 0);
    return closing ? quotation.Mid(bar + 1u, CDynString::kRestOfString) : quotation.Mid(0, bar);
}

bool HasBar(const CDynString& quotation) {
    return quotation.ContainsChar('|', CDynString::kExact, 0);
}

// Nodes of other types neither open nor close a quotation; Quote carries the current one across
// them.
bool TakesQuotation(std::int32_t type) {
    return type == kNodeWord || type == kNodeAux || type == kNodeString;
}

// Every part but the last is written as a part-of-speech letter, its root and "--". Two parts, the
// first of kind 1 with root "post", the second with root "office", give "#Bpost--office".
CDynString CompoundRoots(const CNodeRef& node, std::int32_t parts, std::uint32_t side) {
    CDynString text("#");
    CAccessPath path = CAccessPath::OnSide(side);
    for (std::int32_t part = 1; part < parts; ++part) {
        path.SetPairSelector(part);
        const CTransEntryRef entry = node.GetEntry(path);
        text.AppendChar(static_cast<char>('A' + entry.GetPartOfSpeech()));
        text.Append(entry.GetRoot());
        text.Append("--");
    }
    path.SetPairSelector(parts);
    text.Append(node.GetEntry(path).GetRoot());
    return text;
}

// The node attribute each value slot of a word record takes, and its side.
struct SlotSource {
    std::int32_t attribute;
    std::uint32_t side;
};

// The position in this table is the slot number, so the order must match the word record's: slots
// 0 to 3 read the source side, 4 to 10 the target side.
constexpr SlotSource kSlotSources[CWordRecordRef::kSlotCount] = {
    {kAttrTense, 0},   {kAttrNumber, 0}, {kAttrPerson, 0}, {kAttrCase, 0},
    {kAttrTense, 1},   {kAttrNumber, 1}, {kAttrPerson, 1}, {kAttrCase, 1},
    {kAttrPerfect, 1}, {kAttrMood, 1},   {kAttrVoice, 1},
};

// Serves one sentence: Run does not reset the pending flags, the quotation or the working pairs,
// so each sentence needs a new object. The context is held by reference and must outlive it.
class OutputAssembly {
public:
    OutputAssembly(CSentenceContext& context)
        : context_(context), root_(context.GetRoot()), record_(context.GetRecord()) {}

    void Run(CStringPairList& output);

private:
    void PlaceLeadingMark();
    void Walk();
    // Quotation marks before `node`; answers the node to emit now (a mark
    // linked in before it, or the node itself).
    CNodeRef Quote(const CNodeRef& node, CNodeCursor& cursor);
    void Emit(const CNodeRef& node);
    void EmitPiece(const CNodeRef& node, CDynString piece, const CDynString& formatData, bool last);
    void Record(const CNodeRef& node, const CDynString& piece, bool last);
    void AppendRecord(std::int32_t indexA, const CDynString& piece, const CDynString& text3);
    void WriteBack(const CNodeRef& node, std::int32_t index, std::int32_t indexB,
                   const CDynString& piece);
    void PlaceEndPunctuation();
    void ContractAdjacent(CContractionMap& map);

    CSentenceContext& context_;
    const CNodeRef& root_;
    CSentenceRecordRef& record_;
    CStringPairList pairs_;
    CDynString label_;
    CDynString mark_;
    // Pair number of the inverted mark; -1 while none is placed.
    std::int32_t mark_pair_ = -1;
    bool mark_pending_ = false;
    // True until the first piece that can carry a capital has been emitted.
    bool first_pending_ = true;
    bool first_caps_ = false;
    // The "open|close" text of the run the walk is in; empty outside a quotation.
    CDynString quotation_;
};

void OutputAssembly::Run(CStringPairList& output) {
    label_ = pairs_.GetLabel();
    first_caps_ = IsTrue(root_.GetGlobal(kGlobalFirstWordCaps));
    // Clears the marks of an earlier run, which would make the piece numbering skip wrong pairs.
    context_.SetOutputMarks(-1, -1);
    PlaceLeadingMark();
    Walk();
    PlaceEndPunctuation();

    // The map is built from the finished pairs; from here on, contractions change the map and
    // leave the pairs as they are.
    CContractionMap map;
    map.BuildFrom(pairs_);
    ContractAdjacent(map);
    context_.ApplyOutputRules(map, pairs_);

    for (std::uint32_t word = 0; word < map.GetWordCount(); ++word) {
        const auto w = static_cast<std::int32_t>(word);
        CDynString text = map.GetWholeText(w, pairs_);
        // Only this copy is put in capitals; the map stored in the record below keeps the case the
        // rules left.
        if (context_.IsAllCaps()) {
            text.MakeUpper();
        }
        const std::int32_t entry = map.FindEntry(w, 0, 0);
        output.AddPair(text, pairs_.GetSecond(static_cast<std::uint32_t>(entry)));
    }
    record_.SetContractionMap2(map);
}

void OutputAssembly::PlaceLeadingMark() {
    AddSpanishInvertedMark(context_.GetTargetLanguage(),
                           root_.GetGlobal(kGlobalEndPunctuation).ToText(), mark_);
    if (mark_.GetLength() == 0) {
        return;
    }
    CNodeCursor cursor(root_, root_);
    CDynString first;
    // Nodes without text are passed over. Quotation marks that Walk will link in are not in the
    // tree yet, so they play no part in this choice.
    while (first.GetLength() == 0 && cursor.Advance()) {
        first = cursor.GetNode().GetText();
    }
    if (IsQuoteOrDash(first)) {
        mark_pending_ = true;
        return;
    }
    mark_pair_ = static_cast<std::int32_t>(pairs_.GetCount());
    pairs_.AddPair(mark_, label_);
    context_.SetOutputMarks(mark_pair_, -1);
}

void OutputAssembly::Walk() {
    CNodeCursor cursor(root_, root_);
    while (cursor.Advance()) {
        Emit(Quote(cursor.GetNode(), cursor));
    }
    // A run quoted up to the end of the sentence is closed after its last
    // leaf.
    if (HasBar(quotation_)) {
        // Appended to the root, so that the later walks over the pieces meet this mark too, and
        // emitted before the end punctuation is placed.
        const CNodeRef closing = MakePunctNode(QuoteHalf(quotation_, true));
        root_.AppendChild(closing);
        Emit(closing);
    }
}

// When the quotation changes at `node`, the marks are linked in before it and the cursor is set
// back to the first of them. The walk then emits that mark, advances to a second one if there is
// one, and reaches `node` again, whose quotation now equals quotation_, so it is emitted without
// further marks.
CNodeRef OutputAssembly::Quote(const CNodeRef& node, CNodeCursor& cursor) {
    CDynString current = quotation_;
    if (TakesQuotation(node.GetNodeType())) {
        current = node.GetSynthAttr(CAccessPath(), kAttrQuoteMark).ToText();
        if (current.View() == "0") {
            current.Empty();
        }
    }
    if (current == quotation_) {
        return node;
    }
    CNodeRef processed = node;
    if (quotation_.GetLength() != 0) {
        const CNodeRef closing =
            HasBar(quotation_) ? MakePunctNode(QuoteHalf(quotation_, true)) : CNodeRef();
        // With no closing node to stand behind, the old quotation is forgotten, so that an opening
        // mark is inserted directly before `node`.
        if (closing.IsEmpty()) {
            quotation_.Empty();
        } else {
            node.InsertBefore(closing);
            processed = closing;
            cursor.SetCurrentNode(closing);
        }
    }
    if (HasBar(current)) {
        const CNodeRef opening = MakePunctNode(QuoteHalf(current, false));
        // One run ends where another begins: the opening goes after the closing just inserted,
        // giving closing, opening, `node`.
        if (quotation_.GetLength() != 0) {
            processed.InsertAfter(opening);
        } else if (!opening.IsEmpty()) {
            node.InsertBefore(opening);
            processed = opening;
            cursor.SetCurrentNode(opening);
        }
    }
    quotation_ = current;
    return processed;
}

void OutputAssembly::Emit(const CNodeRef& node) {
    const CDynString text = node.GetText();
    CDynString formatData;
    if (text.GetLength() != 0) {
        const CAttrValue format = node.GetSynthAttr(CAccessPath(), kAttrFormatData);
        formatData = format.GetKind() == CAttrValue::kKindText ? format.ToText() : label_;
    }
    const CDynStringArray pieces = CutAtBlanks(TrimmedNodeText(node));
    if (pieces.GetCount() == 0) {
        // A source word that yields no output still gets its record filled, with pair -1 and an
        // empty text. Ids count from 1, so 0 means no record.
        const std::int32_t id = node.GetSynthAttr(CAccessPath(), kAttrSupplementId).AsNumber();
        if (node.GetNodeType() == kNodeWord && id != 0) {
            WriteBack(node, id - 1, -1, CDynString());
        }
        return;
    }
    for (std::uint32_t i = 0; i < pieces.GetCount(); ++i) {
        EmitPiece(node, pieces.GetAt(i), formatData, i + 1 == pieces.GetCount());
    }
}

void OutputAssembly::EmitPiece(const CNodeRef& node, CDynString piece, const CDynString& formatData,
                               bool last) {
    // Must come before AddPair: the pair count is then the number this piece will get. The record
    // also keeps the piece without the sentence capital.
    Record(node, piece, last);
    // Punctuation and pieces without letters leave the capital pending: in "3 casas" it passes "3"
    // and falls on "casas".
    if (first_pending_ && node.GetNodeType() != kNodePunct && HasCasedLetter(piece)) {
        first_pending_ = false;
        if (first_caps_) {
            // The French generator marks a mute h with a backquote; the
            // letter behind it is the one to capitalise.
            if (piece.GetLength() >= 2 && piece.CharAt(0) == '`') {
                piece.SetAt(
                    1, static_cast<char>(UpperCaseOf(static_cast<unsigned char>(piece.CharAt(1)))));
            }
            piece.CapitalizeFirst();
        }
    }
    pairs_.AddPair(piece, formatData);
    // The sentence began with a quote or dash, so the inverted mark follows the first piece,
    // normally as pair 1.
    if (mark_pending_) {
        mark_pending_ = false;
        mark_pair_ = static_cast<std::int32_t>(pairs_.GetCount());
        pairs_.AddPair(mark_, formatData);
        context_.SetOutputMarks(mark_pair_, -1);
    }
}

void OutputAssembly::Record(const CNodeRef& node, const CDynString& piece, bool last) {
    const CAccessPath source;
    const std::int32_t type = node.GetNodeType();
    if (type == kNodeWord) {
        const std::int32_t id = node.GetSynthAttr(source, kAttrSupplementId).AsNumber();
        // Only the last piece goes into the source word's own record; earlier ones get new records
        // that point to it. With id 3, "de la casa" appends records for "de" and "la" with index 2
        // and writes "casa" into record 2.
        if (last && id != 0) {
            WriteBack(node, id - 1, static_cast<std::int32_t>(pairs_.GetCount()), piece);
        } else {
            AppendRecord(id - 1, piece, node.GetEntry(CAccessPath::OnSide(1)).GetSurface());
        }
        return;
    }
    std::int32_t indexA = -1;
    if (type == kNodeAux) {
        // An auxiliary points to the record of the word it belongs to, or to -1 when that word has
        // no id.
        indexA = node.GetTargetNode().GetSynthAttr(source, kAttrSupplementId).AsNumber() - 1;
    }
    AppendRecord(indexA, piece, CDynString());
}

void OutputAssembly::AppendRecord(std::int32_t indexA, const CDynString& piece,
                                  const CDynString& text3) {
    CWordRecordRef word;
    word.SetIndexA(indexA);
    word.SetIndexB(static_cast<std::int32_t>(pairs_.GetCount()));
    word.SetText3(text3);
    word.SetText4(piece);
    // Written one past the last record, so the indexes derived from the nodes' ids stay valid.
    record_.SetWordRecord(record_.GetWordRecordCount(), word);
}

void OutputAssembly::WriteBack(const CNodeRef& node, std::int32_t index, std::int32_t indexB,
                               const CDynString& piece) {
    const auto at = static_cast<std::uint32_t>(index);
    CWordRecordRef word = record_.GetWordRecord(at);
    const CAccessPath source;
    const CAccessPath target = CAccessPath::OnSide(1);
    word.SetKind(node.GetEntry(source).GetPartOfSpeech());
    if (const std::int32_t parts = CompoundPartCount(node); parts != 0) {
        word.SetText2(CompoundRoots(node, parts, 0));
        word.SetText3(CompoundRoots(node, parts, 1));
    } else {
        word.SetText2(node.GetEntry(source).GetRoot());
        word.SetText3(node.GetSynthAttr(target, kAttrWord).ToText());
    }
    word.SetIndexB(indexB);
    word.SetText4(piece);
    for (std::uint32_t slot = 0; slot < CWordRecordRef::kSlotCount; ++slot) {
        // Marked slots keep the value they hold; the others take the node's final attributes.
        if (!word.IsMarkedPos(slot)) {
            const SlotSource& from = kSlotSources[slot];
            const std::int32_t value =
                node.GetSynthAttr(CAccessPath::OnSide(from.side), from.attribute).AsNumber();
            word.SetPos(slot, static_cast<std::uint32_t>(value), false);
        }
    }
    record_.SetWordRecord(at, word);
}

void OutputAssembly::PlaceEndPunctuation() {
    const CDynString end = root_.GetGlobal(kGlobalEndPunctuation).ToText();
    const std::uint32_t count = pairs_.GetCount();
    const CDynString last = pairs_.GetFirst(count - 1);
    if (count != 0 && IsEndMark(end) && IsClosingMark(last)) {
        const CDynString lastFormat = pairs_.GetSecond(count - 1);
        // The end mark takes the closing mark's place, which moves one pair on. With "Hola" and a
        // closing quote as pairs 0 and 1, "." becomes pair 1 and the quote pair 2; registering
        // pair 1 makes the piece count step over it.
        pairs_.SetPair(count - 1, end, label_);
        pairs_.AddPair(last, lastFormat);
        context_.SetOutputMarks(mark_pair_, static_cast<std::int32_t>(count - 1));
    } else if (end.GetLength() != 0) {
        // Needs no registering, as no piece comes after it.
        pairs_.AddPair(end, label_);
    }
}

// Tests each piece against the one before it and records the joins in the map. The tree supplies
// the node, whose part of speech the rules ask for, and the pair number.
void OutputAssembly::ContractAdjacent(CContractionMap& map) {
    CDynString previous;
    std::int32_t expected = 0;
    ForEachOutputPiece(context_, [&](const CNodeRef& node, const CDynString&, std::int32_t pair) {
        // A gap in the numbers means an output mark stands between the two pieces, so they are not
        // adjacent and must not join.
        if (pair != expected) {
            previous.Empty();
        }
        expected = pair + 1;
        // Read from the pairs, not from the node's piece, so that the sentence capital is kept.
        CDynString current = pairs_.GetFirst(static_cast<std::uint32_t>(pair));
        if (pair != 0 && previous.GetLength() != 0) {
            // The rules change both texts, which count only when they join.
            std::uint8_t join = 0;
            CDynString first = previous;
            CDynString second = current;
            context_.TestAdjacentContraction(first, second, node, join);
            if (join != 0) {
                // If the rules hand back "d" and "el", the word becomes "del", cut at 1.
                current = first + second;
                map.SetJoinedText(map.GetWordIndex(pair - 1), current, first.GetLength(), pairs_);
            }
        }
        // After a join this is the joined text, so the next piece is tested against the whole of
        // it.
        previous = current;
    });
}

} // namespace

void AssembleOutput(CSentenceContext& context, CStringPairList& output) {
    OutputAssembly(context).Run(output);
}
