#pragma once

// What the generator tests share: an inflector that records the forms it
// is asked for, and word nodes built around a target entry.

#include <cstdint>
#include <new>
#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/language_table.h"
#include "generation/generation_steps.h"
#include "model/node_ref.h"
#include "model/trans_choice_ref.h"
#include "model/trans_entry_ref.h"
#include "model/trans_proxy.h"
#include "model/word_node.h"
#include "morphology/inflection/inflector.h"
#include "morphology/inflection/inflector_ref.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

// An inflector without tables whose forms show what was asked: the form
// of "comer" for group 2, form 3 is "comer|2|3". Every call is recorded
// with the inflection class (the entry's tag byte). It answers for the
// language it is made for (Spanish unless told).
class CRecordingInflector : public CInflector {
public:
    struct Call {
        std::string root;
        std::uint8_t inflection_class;
        std::uint8_t group;
        std::uint8_t form;
    };

    explicit CRecordingInflector(std::vector<Call>& calls, std::int32_t language = kLangSpanish)
        : CInflector(nullptr, nullptr, language), calls_(calls) {}

    void GenerateForm(CDynString& text, const CEntryRef& entry, std::uint8_t group,
                      std::uint8_t form, bool& ok, CDynString& prefix) override {
        calls_.push_back(
            {std::string(text.GetStr(), text.GetLength()), entry.GetTag(), group, form});
        text = text + "|" + CDynString::FromLong(group, 0, 0, ' ') + "|" +
               CDynString::FromLong(form, 0, 0, ' ');
        ok = true;
        prefix.Empty();
    }

private:
    std::vector<Call>& calls_;
};

// The recorded calls as "root:class:group/form", joined by blanks.
inline std::string ShowCalls(const std::vector<CRecordingInflector::Call>& calls) {
    std::string shown;
    for (const CRecordingInflector::Call& call : calls) {
        shown += (shown.empty() ? "" : " ") + call.root + ":" +
                 std::to_string(call.inflection_class) + ":" + std::to_string(call.group) + "/" +
                 std::to_string(call.form);
    }
    return shown;
}

// A reference to a new recording inflector of `language` that records
// into `calls`.
inline CInflectorRef RecordingInflector(std::vector<CRecordingInflector::Call>& calls,
                                        std::int32_t language = kLangSpanish) {
    return CInflectorRef(new (std::nothrow) CRecordingInflector(calls, language));
}

// A target entry of a word.
inline CTransEntryRef TargetWordEntry(const char* root, std::uint8_t partOfSpeech,
                                      std::uint8_t tag) {
    CTransEntryRef entry;
    entry.RootRef() = root;
    entry.PartOfSpeechRef() = partOfSpeech;
    entry.TagRef() = tag;
    return entry;
}

// A word node whose one candidate has `target` as its target entry.
inline CNodeRef WordNodeOf(const CTransEntryRef& target) {
    CTransEntryRef source;
    source.RootRef() = "source";
    CTransChoiceRef choice;
    choice.AddCandidate(CTransProxy(source, target));
    return MakeWordNode(choice);
}

// Sets a target attribute of the node to a number; answers the node.
inline const CNodeRef& With(const CNodeRef& node, std::int32_t attribute, std::int32_t value) {
    node.SetSynthAttr(TargetPath(), attribute, CAttrValue(value));
    return node;
}

inline std::string TargetString(const CNodeRef& node, std::int32_t attribute) {
    const CDynString text = node.GetSynthAttr(TargetPath(), attribute).ToText();
    return std::string(text.GetStr(), text.GetLength());
}

// Attributes and the numbers they are set to.
using NodeAttributes = std::vector<std::pair<std::int32_t, std::int32_t>>;

// Sets the target attributes of the node; answers the node.
inline const CNodeRef& WithAll(const CNodeRef& node, const NodeAttributes& attributes) {
    for (const auto& [attribute, value] : attributes) {
        With(node, attribute, value);
    }
    return node;
}

// A new personal pronoun node with the attributes given, which `base`
// holds as a node reference and `word`'s attribute `attribute` numbers
// ("VerbSubject", "DOPron", ...).
inline CNodeRef ReferredPronoun(const CNodeRef& base, const CNodeRef& word, std::int32_t attribute,
                                const NodeAttributes& attributes) {
    const CNodeRef node =
        WithAll(WordNodeOf(TargetWordEntry("pron", kPosPersonalPronoun, 1)), attributes);
    With(word, attribute, base.SetNodeRefAttr(node));
    return node;
}

// Pronoun nodes as `verb`'s indirect and direct object, held by `base`; an
// empty list of attributes makes none.
inline void ReferObjects(const CNodeRef& base, const CNodeRef& verb, const NodeAttributes& indirect,
                         const NodeAttributes& direct) {
    if (!indirect.empty()) {
        ReferredPronoun(base, verb, kAttrIDOPron, indirect);
    }
    if (!direct.empty()) {
        ReferredPronoun(base, verb, kAttrDOPron, direct);
    }
}
