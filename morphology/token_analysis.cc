#include <cstdint>

#include "core/language_table.h"
#include "model/access_path.h"
#include "model/attr_operand.h"
#include "model/trans_choice.h"
#include "morphology/inflection/table_file.h"
#include "morphology/word_analyzer_body.h"
#include "morphology/word_readings.h"
#include "rulelang/vocabulary/attr_value.h"
#include "rulelang/vocabulary/grammar_codes.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

void MarkTrue(CTransChoiceRef& choice, std::int32_t attribute) {
    choice.SetSynthAttr(CAccessPath(), attribute, CAttrValue(kValueTrue));
}

// One token on its way through analysis: the surface marks of the whole
// token, the builder that the direction uses and the choices so far. Every
// step answers false when a look-up failed; the body's status tells why.
class CTokenAnalysis {
public:
    CTokenAnalysis(CWordAnalyzerBody& body, const CDynString& token, std::uint8_t initialPosition,
                   CScanTokenListRef* context)
        : body_(body), word_(body.GetPrototypeWord()), token_(token),
          initial_position_(initialPosition), context_(context),
          capitalized_(HasInitialCapital(token)), all_caps_(token == token.Upper()),
          proper_(capitalized_ || token.GetLength() == 1 ||
                  token.ContainsChar('.', CDynString::kExact, 0)) {
        const CTableFile* tables = body.GetTableFile();
        list_mode_ =
            tables != nullptr && tables->PairFlag(body.GetLanguage(), body.GetOtherLanguage());
    }

    bool FirstPart(const CDynString& part, std::uint8_t partOfSpeech);
    bool LaterPart(const CDynString& part, std::uint8_t partOfSpeech);
    bool WholeToken();

    const CTransChoiceArray& Choices() const { return choices_; }

private:
    // The look-up of `text` into the prototype word; false when it failed.
    bool LookUp(const CDynString& text, std::uint8_t initialPosition, bool& found) {
        found = body_.LookUp(text, initialPosition, 0);
        return body_.GetStatus() == 0;
    }
    // The choices that the direction's builder makes of the prototype word.
    CTransChoiceArray Build(const CDynString& text, std::uint8_t initialPosition) {
        if (list_mode_) {
            return body_.BuildChoiceList(text, initialPosition, context_);
        }
        CTransChoiceArray one;
        one.Add(body_.BuildChoice(context_));
        return one;
    }
    // Appends the built choices of a part or token found as `text`, marked
    // as its literal; `first` for the first part or the whole token, which
    // may carry "Capitalized" and whose capitals the dictionary form may
    // take back.
    void AddFound(const CDynString& text, std::uint8_t initialPosition, bool first);
    // Appends a literal of `text` marked "UnknownWord".
    void AddUnknown(const CDynString& text, std::uint8_t partOfSpeech, bool proper,
                    bool capitalized);
    // Appends the choices of the words of the prototype word's expansion
    // text.
    bool Expand();
    // Marks the readings of the last reading group that are neither of
    // `partOfSpeech` nor slots.
    void MarkOthersInLastGroup(std::uint8_t partOfSpeech);

    CWordAnalyzerBody& body_;
    CAnalyzedWordRef& word_;
    const CDynString& token_;
    std::uint8_t initial_position_;
    CScanTokenListRef* context_;
    // Once the dictionary's form takes a capital mark back, it stays off
    // for the rest of the token.
    bool capitalized_;
    bool all_caps_;
    const bool proper_;
    bool list_mode_ = false;
    CTransChoiceArray choices_;
};

void CTokenAnalysis::AddFound(const CDynString& text, std::uint8_t initialPosition, bool first) {
    CTransChoiceArray built = Build(text, initialPosition);
    // The case of the dictionary's form is read once for all the choices.
    if (first && initial_position_ != 0 && capitalized_ && built.GetCount() != 0) {
        body_.ApplyDictionaryCase(capitalized_, all_caps_);
    }
    // The marks go on the built handles themselves, which are the only
    // holders of a newly built choice: no choice is copied to be marked.
    for (std::uint32_t i = 0; i < built.GetCount(); ++i) {
        CTransChoiceRef& choice = *built.GetChangeable(i);
        choice.SetSynthAttr(CAccessPath(), kAttrLiteralWord, CAttrValue(text));
        if (first && capitalized_) {
            MarkTrue(choice, kAttrCapitalized);
        }
        if (all_caps_) {
            MarkTrue(choice, kAttrAllCaps);
        }
        choices_.Add(choice);
    }
}

void CTokenAnalysis::AddUnknown(const CDynString& text, std::uint8_t partOfSpeech, bool proper,
                                bool capitalized) {
    CTransChoiceRef choice;
    choice.Reset(CTransToken{text, partOfSpeech, proper ? 1 : 0, text, body_.GetLanguage(),
                             body_.GetOtherLanguage()});
    MarkTrue(choice, kAttrUnknownWord);
    if (capitalized) {
        MarkTrue(choice, kAttrCapitalized);
    }
    if (all_caps_) {
        MarkTrue(choice, kAttrAllCaps);
    }
    choices_.Add(choice);
}

bool CTokenAnalysis::Expand() {
    if (!word_.HasExtText2()) {
        return true;
    }
    CDynString rest = word_.GetExtText2();
    while (rest.GetLength() != 0) {
        CDynString piece = rest;
        std::uint16_t blank = 0;
        if (rest.FindChar(' ', blank, CDynString::kExact, 0)) {
            piece = rest.Mid(0, blank);
            rest.Crop(blank + 1u, CDynString::kRestOfString);
        } else {
            rest.Empty();
        }
        // Two blanks in a row leave an empty piece, which no dictionary
        // holds.
        if (piece.GetLength() == 0) {
            continue;
        }
        bool found = false;
        if (!LookUp(piece, 0, found)) {
            return false;
        }
        if (!found) {
            continue;
        }
        if (body_.GetPartOfSpeechHint() != 0) {
            word_.KeepPartOfSpeech(body_.GetPartOfSpeechHint());
        }
        CTransChoiceRef choice;
        if (list_mode_) {
            const CTransChoiceArray built =
                body_.BuildChoiceList(piece, initial_position_, context_);
            if (built.GetCount() == 0) {
                continue;
            }
            choice = built.GetAt(0);
        } else {
            choice = body_.BuildChoice(context_);
        }
        choice.SetAttr(CAccessPath(),
                       CAttrOperand(kAttrOperandPartOfSpeech, kPosPersonalPronoun, CAttrValue()));
        if (all_caps_) {
            MarkTrue(choice, kAttrAllCaps);
        }
        choices_.Add(choice);
    }
    return true;
}

void CTokenAnalysis::MarkOthersInLastGroup(std::uint8_t partOfSpeech) {
    const CGroupReadings readings = ReadingsOf(word_, word_.GetPairCount() - 1);
    for (std::uint32_t r = readings.first; r < readings.end; ++r) {
        const auto index = static_cast<std::uint8_t>(r);
        const std::uint8_t own = word_.GetEntryPartOfSpeech(index, true);
        if (word_.IsEntryMarked(index) != 0 ||
            (own != partOfSpeech && own != CWordBodyBase::kPartOfSpeechSlot)) {
            word_.SetEntryMark(index, 1);
        }
    }
}

bool CTokenAnalysis::FirstPart(const CDynString& part, std::uint8_t partOfSpeech) {
    bool found = false;
    if (!LookUp(part, initial_position_, found)) {
        return false;
    }
    if (!found) {
        AddUnknown(part, kPosNoun, proper_, capitalized_);
        return true;
    }
    if (partOfSpeech != 0) {
        word_.KeepPartOfSpeech(partOfSpeech);
    }
    if (word_.GetEntryCount() == 0) {
        return true;
    }
    AddFound(part, initial_position_, true);
    return Expand();
}

bool CTokenAnalysis::LaterPart(const CDynString& part, std::uint8_t partOfSpeech) {
    bool found = false;
    if (!LookUp(part, 0, found)) {
        return false;
    }
    if (!found) {
        AddUnknown(part, kPosNoun, false, false);
        return true;
    }
    if (partOfSpeech != 0) {
        if (word_.GetPairCount() != 0) {
            MarkOthersInLastGroup(partOfSpeech);
        } else {
            word_.KeepPartOfSpeech(partOfSpeech);
        }
    }
    if (word_.GetEntryCount() == 0) {
        return true;
    }
    AddFound(part, 0, false);
    return Expand();
}

bool CTokenAnalysis::WholeToken() {
    bool found = false;
    if (!LookUp(token_, initial_position_, found)) {
        return false;
    }
    if (found) {
        const std::uint32_t from = choices_.GetCount();
        AddFound(token_, initial_position_, true);
        for (std::uint32_t i = from; i < choices_.GetCount(); ++i) {
            const CTransChoice* body = choices_.GetAt(i).GetBody();
            if (body != nullptr && body->GetCount() != 0 && body->GetCandidate(0).IsCompound()) {
                choices_.GetChangeable(i)->SetSynthAttr(CAccessPath(), kAttrWord,
                                                        CAttrValue(token_));
            }
        }
    }
    // A form look-up that kept no reading may still have left an expansion
    // text, whose words come before the unknown token.
    if (!Expand()) {
        return false;
    }
    if (!found) {
        const bool adjective = list_mode_ && body_.GetLanguage() == kLangGerman && !capitalized_;
        AddUnknown(token_, adjective ? kPosAdjective : kPosNoun, adjective ? false : proper_,
                   capitalized_);
    }
    return true;
}

} // namespace

CTransChoiceArray CWordAnalyzerBody::AnalyzeToken(const CDynString& token,
                                                  std::uint8_t initialPosition,
                                                  CScanTokenListRef* context) {
    if (GetStatus() != 0) {
        return CTransChoiceArray();
    }
    CTokenAnalysis analysis(*this, token, initialPosition, context);
    CDynString parts[3];
    std::uint8_t codes[3] = {0, 0, 0};
    bool analysed = true;
    if (SplitContractions(token, parts[0], parts[1], parts[2], codes[0], codes[1], codes[2])) {
        for (int i = 0; i < 3 && analysed; ++i) {
            if (parts[i].GetLength() != 0) {
                analysed = i == 0 ? analysis.FirstPart(parts[i], codes[i])
                                  : analysis.LaterPart(parts[i], codes[i]);
            }
        }
    } else {
        analysed = analysis.WholeToken();
    }
    // A failed look-up leaves no choices: an unknown-word literal would hide
    // the failure.
    return analysed ? analysis.Choices() : CTransChoiceArray();
}
