// Phrase merging: the keyed-rule call of type 6.

#include <algorithm>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "core/char_tables.h"
#include "model/attr_operand.h"
#include "model/attr_values.h"
#include "model/node_cursor.h"
#include "model/word_node.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/lang_attr_tables.h"
#include "rules/keyed_calls.h"
#include "rules/rule_session.h"

namespace {

CDynString TextOf(const CNodeRef& node, std::int32_t attribute) {
    return node.GetSynthAttr(CAccessPath(), attribute).ToText();
}

CAttrOperand RootOperand(const CDynString& root) {
    return CAttrOperand(kAttrOperandRoot, 0, CAttrValue(root));
}

bool IsLowerCaseStart(const CDynString& text) {
    if (text.GetLength() == 0) {
        return false;
    }
    const auto first = static_cast<unsigned char>(text.CharAt(0));
    return UpperCaseOf(first) != first;
}

// The token's scanner restarted on its first item.
CScanToken Restarted(const CScanToken& token) {
    CScanToken scanner(token);
    scanner.position = 0;
    return scanner;
}

// The text with its first letter in lower case.
CDynString WithLowerCaseStart(const CDynString& text) {
    CDynString lowered(text);
    if (lowered.GetLength() != 0) {
        lowered.SetAt(0,
                      static_cast<char>(LowerCaseOf(static_cast<unsigned char>(text.CharAt(0)))));
    }
    return lowered;
}

// Whether a contraction's written text is `item`: as written, or with its
// first letter in lower case when the item starts with a lower-case letter
// ("Na verdade" that begins a sentence is the phrase "na verdade").
bool IsContraction(const CDynString& text, const CDynString& item) {
    return text == item || (IsLowerCaseStart(item) && WithLowerCaseStart(text) == item);
}

// Whether the node at `match` stands for `item`; with `byRoot` also when
// one of its readings has the item as its root. A word split off a
// contraction matches with all the nodes of that contraction: the cursor
// is left on the last of them, and there is no match when they run to the
// end of the children.
bool MatchesItem(CNodeCursor& match, const CDynString& item, bool byRoot) {
    const CNodeRef node = match.GetNode();
    if (node.GetNodeType() != kNodeWord) {
        return false;
    }
    if (byRoot && node.HasAttr(CAccessPath(), RootOperand(item))) {
        return true;
    }
    if (TextOf(node, kAttrLiteralWord) == item ||
        (TextOf(node, kAttrWord) == item && IsLowerCaseStart(item))) {
        return true;
    }
    if (!IsContraction(TextOf(node, kAttrFromContraction), item)) {
        return false;
    }
    for (CNodeRef next = node.GetNextSibling();; next = next.GetNextSibling()) {
        if (next.IsEmpty()) {
            return false;
        }
        if (!IsContraction(TextOf(next, kAttrFromContraction), item)) {
            return true;
        }
        match.SetCurrentNode(next);
    }
}

// Whether a word from `first` to `last`, its siblings, refuses to join a
// phrase (PreventLexical True): every piece of a contraction counts.
bool PreventsLexical(const CNodeRef& first, const CNodeRef& last) {
    for (CNodeRef node = first; !node.IsEmpty(); node = node.GetNextSibling()) {
        if (node.GetSynthAttr(CAccessPath(), kAttrPreventLexical).GetNumberField() == kValueTrue) {
            return true;
        }
        if (node.IsSame(last)) {
            break;
        }
    }
    return false;
}

enum class Outcome { kNoMatch, kMatch, kOutOfItems };

// The tokens of a sentence by the text of their first item, read once per
// call: a sentence holds a token for every word that keys a phrase, so
// trying every token at every position would cost the square of the
// sentence's length. At a position only the tokens whose first item the
// next word can match are tried (MatchesItem), in list order: by the
// written text, and for the tokens that match by root (a verb's idioms,
// many to a common verb) also by a root of the word, asked once for each
// first item; a token without a first item ends the walk where the list
// reaches it, as its own walk would.
class FirstItemIndex {
public:
    explicit FirstItemIndex(const CScanTokenListRef& tokens) {
        for (std::uint32_t t = 0; t < tokens.GetCount(); ++t) {
            const CScanToken& token = tokens.At(t);
            if (token.left_count == 0) {
                continue;
            }
            CScanToken scanner = Restarted(token);
            if (!scanner.NextItem()) {
                unreadable_ = std::min(unreadable_, t);
            } else {
                by_text_[Key(scanner.ItemText())].push_back(t);
                if (token.flag != 0) {
                    AddByRoot(scanner.ItemText(), t);
                }
            }
        }
    }

    // The tokens to try before the word node `next`, in list order, none
    // at or after the first token without a first item.
    std::vector<std::uint32_t> Candidates(const CNodeRef& next) const {
        std::vector<std::uint32_t> found;
        if (next.GetNodeType() == kNodeWord) {
            for (const auto& [root, tokens] : by_root_) {
                if (next.HasAttr(CAccessPath(), RootOperand(root))) {
                    found.insert(found.end(), tokens.begin(), tokens.end());
                }
            }
            const CDynString written = TextOf(next, kAttrWord);
            Add(TextOf(next, kAttrLiteralWord), found);
            if (IsLowerCaseStart(written)) {
                Add(written, found);
            }
            const CDynString contraction = TextOf(next, kAttrFromContraction);
            Add(contraction, found);
            Add(WithLowerCaseStart(contraction), found);
        }
        std::sort(found.begin(), found.end());
        found.erase(std::unique(found.begin(), found.end()), found.end());
        found.erase(std::lower_bound(found.begin(), found.end(), unreadable_), found.end());
        return found;
    }

    // The first token without a first item; kNone when every one has it.
    static constexpr std::uint32_t kNone = 0xFFFFFFFF;
    std::uint32_t FirstUnreadable() const { return unreadable_; }

private:
    static std::string Key(const CDynString& text) {
        return std::string(text.GetStr(), text.GetLength());
    }

    void AddByRoot(const CDynString& root, std::uint32_t token) {
        for (auto& [known, tokens] : by_root_) {
            if (known == root) {
                tokens.push_back(token);
                return;
            }
        }
        by_root_.push_back({root, {token}});
    }

    void Add(const CDynString& text, std::vector<std::uint32_t>& found) const {
        const auto tokens = by_text_.find(Key(text));
        if (text.GetLength() != 0 && tokens != by_text_.end()) {
            found.insert(found.end(), tokens->second.begin(), tokens->second.end());
        }
    }

    std::unordered_map<std::string, std::vector<std::uint32_t>> by_text_;
    // The first items of the tokens that match by root, each with its
    // tokens: few to a sentence, searched in order.
    std::vector<std::pair<CDynString, std::vector<std::uint32_t>>> by_root_;
    std::uint32_t unreadable_ = kNone;
};

// Tries the token on the nodes after the position's node.
Outcome TryToken(const CNodeCursor& position, const CScanToken& token) {
    CNodeCursor match = position;
    match.Next();
    CScanToken scanner = Restarted(token);
    for (std::uint32_t k = 0; k < token.left_count; ++k) {
        if (!scanner.NextItem()) {
            return Outcome::kOutOfItems;
        }
        const CNodeRef first = match.GetNode();
        if (!MatchesItem(match, scanner.ItemText(), token.flag != 0) ||
            PreventsLexical(first, match.GetNode())) {
            return Outcome::kNoMatch;
        }
        match.Next();
        if (match.GetNode().IsEmpty()) {
            return Outcome::kNoMatch;
        }
    }
    return token.left_count != 0 ? Outcome::kMatch : Outcome::kNoMatch;
}

// Replaces the phrase's word nodes after `before` by one word node; false
// when the token yields fewer items than it counts.
bool ApplyToken(const CRuleSession& session, const CNodeRef& before, const CScanToken& token) {
    CScanToken scanner = Restarted(token);
    CTransChoiceRef choice = token.TranslationChoices();
    const std::uint8_t partOfSpeech = choice.GetEntry(CAccessPath()).GetPartOfSpeech();
    const CAttrOperand phrasePart = CAttrOperand::PartOfSpeech(partOfSpeech);
    // A phrase matched by root (a verb's idiom) takes the tense, person and
    // number of the word of its item marked "*", the word that inflects
    // ("tuvo" of "tener* lugar"); any other phrase those of its last word
    // that can have its part of speech.
    const bool byInflectedItem = token.flag != 0;
    CNodeRef head;
    CNodeRef node = before.GetNextSibling();
    // The phrase is written in the format of its first word, so a format
    // that ends before the phrase does not run on into it.
    const CAttrValue format = node.GetSynthAttr(CAccessPath(), kAttrFormatData);
    for (std::uint32_t k = 0; k < token.left_count; ++k) {
        if (!scanner.NextItem()) {
            return false;
        }
        const CDynString item = scanner.ItemText();
        if (node.GetNodeType() == kNodeWord) {
            node.SetAttr(CAccessPath(), RootOperand(item));
        }
        if (IsContraction(TextOf(node, kAttrFromContraction), item)) {
            for (CNodeRef piece = node.GetNextSibling();
                 !piece.IsEmpty() && IsContraction(TextOf(piece, kAttrFromContraction), item);
                 piece = node.GetNextSibling()) {
                piece.Delete();
            }
        }
        const CNodeRef next = node.GetNextSibling();
        if ((!byInflectedItem || scanner.wildcard != 0) &&
            node.HasAttr(CAccessPath(), phrasePart)) {
            head = node;
            node.SetAttr(CAccessPath(), phrasePart);
        }
        node.Delete();
        node = next;
    }
    if (head.IsEmpty()) {
        CAttrValues cells;
        const auto all = AllFormCells(session.GetSourceAnalyzer().GetLanguage(), partOfSpeech);
        for (std::uint32_t i = 0; i < all.size(); ++i) {
            cells.SetAt(i, all[i]);
        }
        choice.SetAttributes(CAccessPath(), cells, cells, cells);
    } else {
        const CTransEntryRef entry = head.GetEntry(CAccessPath());
        choice.SetAttributes(CAccessPath(), entry.GetAttributes(), entry.GetAttrValuesA(),
                             entry.GetAttrValuesB());
        choice.SetSynthAttr(CAccessPath(), kAttrSupplementId,
                            head.GetSynthAttr(CAccessPath(), kAttrSupplementId));
    }
    choice.SetSynthAttr(CAccessPath(), kAttrIsFromPhrase, CAttrValue(kValueTrue));
    const CNodeRef phrase = MakeWordNode(choice);
    before.InsertAfter(phrase);
    if (format.GetKind() == CAttrValue::kKindText) {
        phrase.SetSynthAttr(CAccessPath(), kAttrFormatData, format);
    }
    return true;
}

} // namespace

void CallKeyedTokenRules(CRuleSession& session, const CScanTokenListRef& tokens) {
    const CNodeRef start = session.GetStageNode();
    if (start.IsEmpty() || tokens.GetCount() == 0) {
        return;
    }
    const FirstItemIndex index(tokens);
    CNodeCursor position(start, CNodeRef());
    while (!position.GetNode().IsEmpty()) {
        bool applied = false;
        for (const std::uint32_t t : index.Candidates(position.GetNode().GetNextSibling())) {
            const CScanToken& token = tokens.At(t);
            const Outcome outcome = TryToken(position, token);
            if (outcome == Outcome::kOutOfItems) {
                return;
            }
            if (outcome == Outcome::kMatch) {
                if (!ApplyToken(session, position.GetNode(), token)) {
                    return;
                }
                applied = true;
                break;
            }
        }
        if (!applied && index.FirstUnreadable() != FirstItemIndex::kNone) {
            return;
        }
        position.Next();
    }
}
