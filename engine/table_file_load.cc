// The loading of the engine's table file: the steps of Load, the language
// pairs and their sentence translators.

#include <memory>
#include <new>
#include <utility>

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
#include "rules/open_rule_base.h"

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
    // A missing rule base is not looked for again: its direction is not
    // offered.
    auto* translator = new (std::nothrow) CSentenceTranslator(
        GetLanguageAbbrev(source) + GetLanguageAbbrev(target) + ".GPR", source, target,
        &caches.rulesets, &caches.keyed_rules,
        RuleBaseExists(source, target) ? OpenRuleBase(source, target) : nullptr);
    if (translator != nullptr) {
        translator->SetSourceAnalyzer(sourceAnalyzer);
        translator->SetTargetAnalyzer(targetAnalyzer);
    }
    return translator;
}

// A translator whose rule base is there but does not open translates
// nothing: the report tells why the direction's sentences then fail. The
// pair is opened once, so the report comes once. A missing rule base is
// reported when its direction is asked for.
void ReportUnopenedRuleBase(const CSentenceTranslatorBase* translator, std::int32_t source,
                            std::int32_t target) {
    const auto* sentences = static_cast<const CSentenceTranslator*>(translator);
    if (sentences->GetRuleBase() == nullptr && RuleBaseExists(source, target)) {
        ReportMessage(("Couldn't open " + RuleBaseFileName(source, target)).GetStr());
    }
}

// Says which files of a pair that did not open failed. The tables of the
// morphology report their own failures as they are read; `tablesFailed`
// tells that one was refused.
void ReportIncompletePair(const CLanguagePairRecord& record, bool tablesFailed) {
    const std::int32_t a = record.language_a;
    const std::int32_t b = record.language_b;
    if (record.dictionaries_ab == nullptr || record.dictionaries_ba == nullptr) {
        ReportMessage(("Couldn't open the dictionaries " + LanguagePairLetters(a, b) + "GEN and " +
                       LanguagePairLetters(b, a) + "GEN")
                          .GetStr());
    } else if (record.options_ab.GetError() != 0) {
        ReportMessage(("Couldn't read " + LanguagePairLetters(a, b) + ".bop").GetStr());
    } else if (record.options_ba.GetError() != 0) {
        ReportMessage(("Couldn't read " + LanguagePairLetters(b, a) + ".bop").GetStr());
    } else if (tablesFailed) {
        ReportMessage(
            ("Couldn't load the tables of " + GetLanguageName(a) + " and " + GetLanguageName(b))
                .GetStr());
    } else {
        WarnLowMemory();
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
    if (!DirectionFilesPresent(LanguagePairLetters(a, b)) ||
        !DirectionFilesPresent(LanguagePairLetters(b, a))) {
        return false;
    }
    CLanguagePairRecord record(a, b);
    record.files = CLanguagePairRecord::Files::kPending;
    return AddPairRecord(record);
}

bool CTableFile::OpenPair(std::int32_t source, std::int32_t target) {
    bool forward = false;
    const CLanguagePairRecord* found = FindPairRecord(pairs_, source, target, forward);
    if (found == nullptr) {
        return false;
    }
    CLanguagePairRecord& record =
        pairs_.RecordAt(static_cast<std::uint32_t>(found - &pairs_.GetAt(0)));
    if (record.files == CLanguagePairRecord::Files::kPending) {
        // Opening looks dozens of names up in the same few directories.
        const platform::ScopedDirectoryListings listings;
        const bool opened = OpenPairFiles(record);
        record.files =
            opened ? CLanguagePairRecord::Files::kOpen : CLanguagePairRecord::Files::kFailed;
        if (opened) {
            SelectDictionaries(record);
        }
    }
    return record.files == CLanguagePairRecord::Files::kOpen;
}

bool CTableFile::OpenPairFiles(CLanguagePairRecord& record) {
    const std::int32_t a = record.language_a;
    const std::int32_t b = record.language_b;
    // A coded string table that cannot be read leaves its mark in the
    // error field: the pair cannot translate without it.
    const std::int32_t errorBefore = std::exchange(error_, 0);
    OpenPairDictionaries(record);
    MakeSentenceTranslators(record);
    record.options_ab = COptionSet(LanguagePairLetters(a, b) + ".bop");
    record.options_ba = COptionSet(LanguagePairLetters(b, a) + ".bop");
    const bool tablesFailed =
        !HasSoundBody(record.analyzer_a) || !HasSoundBody(record.analyzer_b) || error_ != 0;
    if (error_ == 0) {
        error_ = errorBefore;
    }
    const bool complete = record.translator_ab != nullptr && record.translator_ba != nullptr &&
                          !tablesFailed && record.options_ab.GetError() == 0 &&
                          record.options_ba.GetError() == 0;
    if (!complete) {
        ReportIncompletePair(record, tablesFailed);
        record.Clear();
        return false;
    }
    ReportUnopenedRuleBase(record.translator_ab, a, b);
    ReportUnopenedRuleBase(record.translator_ba, b, a);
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
