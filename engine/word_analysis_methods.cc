// The word explorer's and the inflection views' analysis of single words
// by the session's source analyzer.

#include <array>

#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/node_ref.h"
#include "model/trans_choice.h"
#include "model/word_node.h"
#include "morphology/scan_token_list.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// The last error of an analysis an analyzer reported a status for.
constexpr std::int32_t kErrorAnalysis = 11;
// The part of speech whose forms the verb generation describes.
constexpr std::uint8_t kVerb = 3;
// The synthesized attributes a compound's reading keeps when its root is
// analysed again.
constexpr std::int32_t kFirstCopiedAttr = 2;
constexpr std::int32_t kLastCopiedAttr = 66;
// The number of part-of-speech names the views list.
constexpr std::int32_t kListedPartsOfSpeech = 21;

// The status of the analyzer's body, which becomes 0; 0 without one.
std::int32_t TakeAnalyzerStatus(const CWordAnalyzer* analyzer) {
    CWordAnalyzerBase* body = analyzer != nullptr ? analyzer->GetBody() : nullptr;
    if (body == nullptr) {
        return 0;
    }
    const std::int32_t status = body->GetStatus();
    body->SetStatus(0);
    return status;
}

// The analyzer, or an empty one to stand in for none.
const CWordAnalyzer& OrEmpty(const CWordAnalyzer* analyzer) {
    static const CWordAnalyzer empty;
    return analyzer != nullptr ? *analyzer : empty;
}

bool StartsWithCompound(const CTransChoiceRef& choice) {
    const CTransChoice* body = choice.GetBody();
    return body != nullptr && body->GetCount() > 0 && body->GetCandidate(0).IsCompound();
}

// The auxiliaries and the verb of the inflected node, in the order they
// are written, joined by blanks.
CDynString VerbFormText(const CNodeRef& node, const CAccessPath& target) {
    static constexpr std::array<std::int32_t, 4> kParts = {kAttrAux, kAttrAux2, kAttrTargetWord,
                                                           kAttrAux3};
    CDynString text;
    for (const std::int32_t attribute : kParts) {
        const CAttrValue value = node.GetSynthAttr(target, attribute);
        if (value.GetKind() == CAttrValue::kKindText) {
            text.AppendChar(' ');
            text.Append(value.GetTextField());
        }
    }
    text.TrimLeft(' ');
    text.TrimRight(' ');
    return text;
}

} // namespace

CTransChoiceArray CTranslationEngine::AnalyzeText(std::int32_t session, const CWideString& text) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return CTransChoiceArray();
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    CTransChoiceArray readings = OrEmpty(source).AnalyzeToken(Narrowed(text), 1, nullptr);
    if (readings.GetCount() > 0 &&
        readings.GetAt(0).GetSynthAttr(CAccessPath(), kAttrUnknownWord).AsNumber() != 0) {
        readings.RemoveAll();
    }
    if (TakeAnalyzerStatus(source) != 0) {
        state->last_error = kErrorAnalysis;
    }
    return readings;
}

CTransChoiceArray CTranslationEngine::AnalyzeWord(std::int32_t session, const CWideString& text) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return CTransChoiceArray();
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    CScanTokenListRef phrases;
    OrEmpty(source).AnalyzeWord(Narrowed(text), 1, &phrases);
    CTransChoiceArray choices;
    for (std::uint32_t i = 0; i < phrases.GetCount(); ++i) {
        choices.Add(phrases.At(i).TranslationChoices());
    }
    if (TakeAnalyzerStatus(source) != 0) {
        state->last_error = kErrorAnalysis;
    }
    return choices;
}

CWideString CTranslationEngine::AnalyzeWordForms(std::int32_t session,
                                                 const CTransChoiceRef& reading) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return CWideString();
    }
    const CWordAnalyzer* sourceAnalyzer = state->direction.source_analyzer;
    const CWordAnalyzer* targetAnalyzer = state->direction.target_analyzer;
    const CWordAnalyzer& source = OrEmpty(sourceAnalyzer);
    const CAccessPath here;
    const CTransEntryRef entry = reading.GetEntry(here);
    const std::uint8_t partOfSpeech = entry.GetPartOfSpeech();
    const CDynString root = entry.GetRoot();
    const CAttrOperand rootOperand(kAttrOperandRoot, partOfSpeech, CAttrValue(root));

    CTransChoiceRef choice = reading;
    choice.SetAttr(here, rootOperand);
    // A compound is described by the word its root makes, with what the
    // reading had learnt about it.
    if (StartsWithCompound(choice)) {
        choice = source.AnalyzeWord(root, 0, nullptr);
        choice.SetAttr(here, rootOperand);
        for (std::int32_t attribute = kFirstCopiedAttr; attribute <= kLastCopiedAttr; ++attribute) {
            choice.SetSynthAttr(here, attribute, reading.GetSynthAttr(here, attribute));
        }
    }
    choice.MakeUnique();
    const CNodeRef node = MakeWordNode(choice);

    const CAccessPath target = CAccessPath::OnSide(1);
    CDynString text;
    if (partOfSpeech == kVerb) {
        source.InflectVerb(node, CNodeRef(), targetAnalyzer);
        text = VerbFormText(node, target);
    } else {
        source.InflectWord(node, CNodeRef(), targetAnalyzer);
        text = node.GetText();
    }
    if (node.GetSynthAttr(target, kAttrUnknownWord).Equals(CAttrValue(kValueTrue))) {
        text.Empty();
    }
    const std::int32_t sourceStatus = TakeAnalyzerStatus(sourceAnalyzer);
    if ((sourceStatus | TakeAnalyzerStatus(targetAnalyzer)) != 0) {
        state->last_error = kErrorAnalysis;
    }
    return DynToWideString(text);
}

CDynStringArray CTranslationEngine::GetPofSNames(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    CDynStringArray names;
    if (state == nullptr) {
        return names;
    }
    for (std::int32_t code = 0; code < kListedPartsOfSpeech; ++code) {
        names.Add(PartOfSpeechNames(code, state->interface_lang_id).first);
    }
    return names;
}
