/*
 * Wraps one session of a translation engine as a value: construction takes the session over,
 * copying and assignment duplicate it, and destruction closes it. The rest turns narrow text into
 * wide text, asks the engine about this session and converts the answer back. The comparisons
 * build on each other, with IsEquivalent resting on IsSameEngine and IsSameDictionaries, and the
 * word tests rest on LookUp and IsBaseForm. Some methods test for a missing engine and give an
 * empty or false answer, while others dereference engine_ at once and need a bound reference.
 */
#include "documents/services/language_pair_ref.h"

#include "core/language_table.h"
#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "model/node_ref.h"
#include "rulelang/vocabulary/german_particles.h"

// With a null engine the given number is dropped for -1. With an engine, the session now belongs
// to this object, so the caller must not close it as well.
LanguagePairRef::LanguagePairRef(CEngineInterface* engine, std::int32_t session)
    : engine_(engine), session_(engine != nullptr ? session : -1) {}

LanguagePairRef::LanguagePairRef(const LanguagePairRef& other)
    : engine_(other.engine_), session_(other.session_) {
    // The number copied by the initialiser survives only without an engine. Otherwise it is
    // replaced by a duplicate, because two destructors would close the same session.
    if (engine_ != nullptr) {
        session_ = engine_->Duplicate(other.session_);
    }
}

LanguagePairRef& LanguagePairRef::operator=(const LanguagePairRef& other) {
    // This test must come before Close: on self-assignment Close would empty the source too, and
    // there would be no session left to duplicate.
    if (this == &other) {
        return *this;
    }
    // The old session is closed while engine_ still names the engine that holds it.
    Close();
    engine_ = other.engine_;
    session_ = engine_ != nullptr ? engine_->Duplicate(other.session_) : other.session_;
    return *this;
}

LanguagePairRef::~LanguagePairRef() {
    Close();
}

void LanguagePairRef::Close() {
    if (engine_ != nullptr) {
        engine_->CloseSession(session_);
    }
    // Clearing the engine makes a second Close harmless, so a session is closed once even when
    // assignment and destruction both come here.
    engine_ = nullptr;
    session_ = -1;
}

bool LanguagePairRef::IsAbbr(const CDynString& word) const {
    // Only an answer of exactly 1 counts as yes; any other number from the engine reads as no.
    return engine_ != nullptr && engine_->IsAbbr(session_, DynToWideString(word)) == 1;
}

CWideString LanguagePairRef::GetName() const {
    if (engine_ == nullptr) {
        return CWideString();
    }
    const std::int32_t interfaceLang = engine_->GetInterfaceLang(session_);
    return engine_->LangName(engine_->SessionSourceLang(session_), interfaceLang) +
           CWideString(" / ") +
           engine_->LangName(engine_->SessionTargetLang(session_), interfaceLang);
}

bool LanguagePairRef::ReverseDirection() {
    if (engine_ == nullptr) {
        return false;
    }
    // The languages are passed swapped, target first, to find the opposite direction. Direction 0
    // is valid; only a negative number means there is none, and the session is then left
    // untouched.
    const std::int32_t reverse = engine_->Direction(engine_->SessionTargetLang(session_),
                                                    engine_->SessionSourceLang(session_));
    if (reverse < 0) {
        return false;
    }
    engine_->SetDirection(session_, reverse);
    return true;
}

bool LanguagePairRef::IsSameEngine(const LanguagePairRef& other) const {
    if (engine_ == nullptr || other.engine_ == nullptr) {
        return false;
    }
    // Both engines are asked for their name in this session's interface language; otherwise the
    // same engine could seem different just because the sessions show different languages.
    const std::int32_t interfaceLang = engine_->GetInterfaceLang(session_);
    return engine_->Name(interfaceLang) == other.engine_->Name(interfaceLang) &&
           engine_->Version() == other.engine_->Version() &&
           engine_->APILevel() == other.engine_->APILevel();
}

bool LanguagePairRef::IsSameDictionaries(const LanguagePairRef& other) const {
    if (engine_ == nullptr || other.engine_ == nullptr) {
        return false;
    }
    // The counts are compared first because the loop below uses one count for both selections.
    const std::int32_t count = engine_->DictionaryCount(session_);
    if (count != other.engine_->DictionaryCount(other.session_)) {
        return false;
    }
    const CDynPairArray mine = engine_->GetDictionarySelection(session_);
    const CDynPairArray theirs = other.engine_->GetDictionarySelection(other.session_);
    // Elements are compared by position, so the same dictionaries in another order count as
    // different. Of the flag only the low byte matters: 0x101 and 0x01 are equal.
    for (std::uint32_t i = 0; i < static_cast<std::uint32_t>(count); ++i) {
        const CIntPair& a = mine.GetAt(i);
        const CIntPair& b = theirs.GetAt(i);
        if (a.first != b.first ||
            static_cast<std::uint8_t>(a.second) != static_cast<std::uint8_t>(b.second)) {
            return false;
        }
    }
    return true;
}

bool LanguagePairRef::IsEquivalent(const LanguagePairRef& other) const {
    // The language calls below dereference both engines, so both are tested here and not left to
    // IsSameEngine.
    if (engine_ == nullptr || other.engine_ == nullptr) {
        return false;
    }
    return engine_->SessionSourceLang(session_) ==
               other.engine_->SessionSourceLang(other.session_) &&
           engine_->SessionTargetLang(session_) ==
               other.engine_->SessionTargetLang(other.session_) &&
           IsSameEngine(other) && IsSameDictionaries(other);
}

CDynString LanguagePairRef::TranslateText(const CDynString& text) const {
    return WideToDynString(engine_->Translate(session_, DynToWideString(text)));
}

// Const although the session changes: the sentence is kept in the engine, and this object's own
// fields stay as they are.
void LanguagePairRef::SetSentence(const CStringPairList& input,
                                  const CSentenceRecordRef& record) const {
    engine_->SetSentence(session_, input, record, CNodeRef());
}

void LanguagePairRef::LookUp(const CDynString& word, CTransChoiceArray& readings) const {
    readings = engine_->AnalyzeText(session_, DynToWideString(word));
}

CTransChoiceArray LanguagePairRef::LookUpEntries(const CDynString& word) const {
    CTransChoiceArray readings;
    LookUp(word, readings);
    if (readings.GetCount() == 0) {
        return readings;
    }
    // Cuts the text's readings down to the first before those of the single word are added. With
    // three text readings and two word readings the result has 1 + 2 = 3 elements; duplicates are
    // not removed.
    readings.SetSize(1);
    const CTransChoiceArray words = engine_->AnalyzeWord(session_, DynToWideString(word));
    for (std::uint32_t i = 0; i < words.GetCount(); ++i) {
        readings.Add(words.GetAt(i));
    }
    return readings;
}

bool LanguagePairRef::IsBaseForm(const CDynString& word) const {
    return engine_->IsBaseForm(session_, DynToWideString(word)) != 0;
}

CDynString LanguagePairRef::NextWord(const CDynString& word) const {
    if (engine_ == nullptr) {
        return CDynString();
    }
    return WideToDynString(engine_->NextWord(session_, DynToWideString(word)));
}

CDynString LanguagePairRef::PreviousWord(const CDynString& word) const {
    if (engine_ == nullptr) {
        return CDynString();
    }
    return WideToDynString(engine_->PreviousWord(session_, DynToWideString(word)));
}

CDynString LanguagePairRef::BaseForm(const CDynString& word) const {
    if (engine_ == nullptr) {
        return CDynString();
    }
    return WideToDynString(engine_->BaseForm(session_, DynToWideString(word)));
}

CDynString LanguagePairRef::DeriveBaseForm1(const CDynString& word) const {
    if (engine_ == nullptr) {
        return CDynString();
    }
    return WideToDynString(engine_->DeriveBaseForm1(session_, DynToWideString(word)));
}

CDynString LanguagePairRef::DeriveBaseForm2(const CDynString& word) const {
    if (engine_ == nullptr) {
        return CDynString();
    }
    return WideToDynString(engine_->DeriveBaseForm2(session_, DynToWideString(word)));
}

// The base form test comes first, so a headword needs no full analysis. Both steps require a bound
// engine.
bool LanguagePairRef::IsWordKnown(const CDynString& word) const {
    if (IsBaseForm(word)) {
        return true;
    }
    CTransChoiceArray readings;
    LookUp(word, readings);
    return readings.GetCount() != 0;
}

void LanguagePairRef::GetCharMaps(CDynString& source, CDynString& target) const {
    source = LanguageCharMapOf(engine_->SessionSourceLang(session_));
    target = LanguageCharMapOf(engine_->SessionTargetLang(session_));
}

CDynString GermanParticleOf(const CDynString& word) {
    return FindGermanParticle(word, CDynString());
}

CDynString LanguageCharMapOf(std::int32_t langId) {
    return GetLanguageCharMap(LanguageOfLangId(langId));
}
