// The loading of the engine's table file: the steps of Load, the language
// pairs and their sentence translators.

#include <memory>
#include <new>

#include "core/file_area.h"
#include "core/file_open.h"
#include "core/language_table.h"
#include "core/message_catalog.h"
#include "core/message_hook.h"
#include "dictionary/dictionary_list.h"
#include "engine/area_files.h"
#include "engine/sentence_translator.h"
#include "engine/startup_sources.h"
#include "engine/table_file_caches.h"
#include "generation/register_generators.h"
#include "morphology/inflection/table_file.h"
#include "platform/path_lookup.h"
#include "rulelang/vocabulary/part_of_speech.h"

namespace {

constexpr std::int32_t kPartOfSpeechGroup = 9;

// A non-empty "SharedPath" of the engine's server becomes the shared
// directory.
void ReadSharedPath() {
    const CDynString program = StartupSources().program_file_name();
    if (program.GetLength() == 0) {
        return;
    }
    const CDynString shared =
        StartupSources().server_value(EngineServerName(program), CDynString("SharedPath"));
    if (shared.GetLength() != 0) {
        SetFileArea7(shared);
    }
}

bool HasSoundBody(const CWordAnalyzer& analyzer) {
    return analyzer.GetBody() != nullptr && analyzer.GetBody()->GetStatus() == 0;
}

CSentenceTranslator* NewTranslator(std::int32_t source, std::int32_t target, CRuleCaches& caches,
                                   const CWordAnalyzer& sourceAnalyzer,
                                   const CWordAnalyzer& targetAnalyzer) {
    auto* translator = new (std::nothrow)
        CSentenceTranslator(GetLanguageAbbrev(source) + GetLanguageAbbrev(target) + ".GPR", source,
                            target, &caches.rulesets, &caches.keyed_rules);
    if (translator != nullptr) {
        translator->SetSourceAnalyzer(sourceAnalyzer);
        translator->SetTargetAnalyzer(targetAnalyzer);
    }
    return translator;
}

// A translator without its rule base translates nothing: the report tells
// why a session's sentences then fail.
void ReportMissingRuleBase(const CSentenceTranslatorBase* translator, std::int32_t source,
                           std::int32_t target) {
    const auto* sentences = static_cast<const CSentenceTranslator*>(translator);
    if (sentences->GetRuleBase() == nullptr) {
        ReportMessage(
            ("Couldn't open " + GetFileArea0() + LanguagePairLetters(source, target) + "GEN.RUL")
                .GetStr());
    }
}

} // namespace

CTableFile::CTableFile(const CEngineConfig* config) : config_(config) {
    Load();
}

void CTableFile::Load() {
    // Start-up looks dozens of names up in the same few directories.
    const platform::ScopedDirectoryListings listings;
    if (caches_ == nullptr) {
        caches_ = std::unique_ptr<CTableFileCaches>(new (std::nothrow) CRuleCaches());
    }
    ReadSharedPath();
    OpenConfigFile();
    RegisterPackages(GetFileArea7());
    LoadMessageCatalog();
    RegisterTargetGenerators();
    for (std::int32_t i = 0; i < GetLanguagePairCount(); ++i) {
        const auto [a, b] = GetLanguagePair(i);
        AddLanguagePair(a, b);
    }
    ReadDictionaryOrder();
    ReadPairFlags();
}

void CTableFile::OpenConfigFile() {
    // Opened and closed again: nothing reads it, and it is never made.
    OpenReadWrite(AREA_PREVIOUS_DATA, CDynString("MT.CFG"));
}

void CTableFile::LoadMessageCatalog() {
    const CDynString name("LVWIN.MNU");
    if (GlobalMessageCatalog().Open(name)) {
        LocalizePartOfSpeechNames(kPartOfSpeechGroup);
        return;
    }
    error_ = kErrorCatalogue;
    ReportMessage("Couldn't load String resources");
    ReportMessage(("Couldn't open " + GetFileArea0() + name).GetStr());
}

bool CTableFile::AddLanguagePair(std::int32_t a, std::int32_t b) {
    CLanguagePairRecord record(a, b);
    OpenPairDictionaries(record);
    MakeSentenceTranslators(record);
    record.options_ab = COptionSet(LanguagePairLetters(a, b) + ".bop");
    record.options_ba = COptionSet(LanguagePairLetters(b, a) + ".bop");
    const bool complete = record.translator_ab != nullptr && record.translator_ba != nullptr &&
                          HasSoundBody(record.analyzer_a) && HasSoundBody(record.analyzer_b) &&
                          record.options_ab.GetError() == 0 && record.options_ba.GetError() == 0;
    if (!complete || !AddPairRecord(record)) {
        record.Clear();
        return false;
    }
    ReportMissingRuleBase(record.translator_ab, a, b);
    ReportMissingRuleBase(record.translator_ba, b, a);
    return true;
}

void CTableFile::MakeSentenceTranslators(CLanguagePairRecord& record) {
    CRuleCaches* caches = RuleCachesOf(*this);
    if (caches == nullptr) {
        return;
    }
    record.translator_ab = NewTranslator(record.language_a, record.language_b, *caches,
                                         record.analyzer_a, record.analyzer_b);
    record.translator_ba = NewTranslator(record.language_b, record.language_a, *caches,
                                         record.analyzer_b, record.analyzer_a);
}
