/*
 * Presents the language pairs of a directory's engines as one flat list counted from zero, and
 * opens engine sessions for them. Counting and filtering calls set the directory's filters and
 * engine_count_, and Locate resolves an index against that state, so an index is good only until
 * the filters change. Opened translators stay in a bounded array and are shared, while Bind makes
 * a new session for each reference. CloseAll ends this: it closes the translators and drops the
 * directory, after which lookups give empty results.
 */
#include "workbench/shell/translation_session.h"

#include "engine/interface/mt_api.h"
#include "workbench/shell/engine_directory.h"
#include "workbench/shell/message_box.h"
#include "workbench/shell/shell_strings.h"

TranslationSession::TranslationSession() : TranslationSession(MakeEngineDirectory()) {}

TranslationSession::TranslationSession(std::unique_ptr<LanguagePairDirectory> directory)
    : directory_(std::move(directory)) {}

// The translators are held as plain pointers, so destroying the array would not close them.
TranslationSession::~TranslationSession() {
    CloseAll();
}

// Sessions already bound are not touched; Bind passes the new language to those made later.
void TranslationSession::SetInterfaceLang(std::int32_t langId) {
    interface_lang_ = langId;
    if (directory_ != nullptr) {
        directory_->SetInterfaceLang(langId);
    }
}

// Counts under whatever filters are in force and does not reset them. It also sets the
// engine_count_ that Locate needs, so it has to run before pairs are looked up by index.
std::int32_t TranslationSession::CountLanguagePairs() {
    if (directory_ == nullptr) {
        return 0;
    }
    engine_count_ = directory_->EngineCount();
    pair_total_ = 0;
    for (std::int32_t engine = 0; engine < engine_count_; ++engine) {
        pair_total_ += directory_->PairCount(engine);
    }
    return pair_total_;
}

std::int32_t TranslationSession::CountAllLanguagePairs() {
    if (directory_ == nullptr) {
        return 0;
    }
    // Reset comes first to drop a source or target filter left by an earlier call; the level limit
    // is then the only one in force.
    directory_->Reset();
    directory_->SetMinimumLevel(2);
    return CountLanguagePairs();
}

bool TranslationSession::IsAnyServerReady() {
    if (directory_ == nullptr) {
        return false;
    }
    // Dropping the level limit lets engines of level 1 be seen. The directory stays unfiltered
    // afterwards, so indexes counted under a filter no longer apply.
    directory_->Reset();
    engine_count_ = directory_->EngineCount();
    for (std::int32_t engine = 0; engine < engine_count_; ++engine) {
        if (directory_->EngineLevel(engine) == 1) {
            return true;
        }
    }
    return false;
}

std::int32_t TranslationSession::FilterBySource(std::int32_t langId) {
    if (directory_ == nullptr) {
        return 0;
    }
    // No minimum level is set here, so pairs of level 1 engines are counted too.
    directory_->Reset();
    directory_->SetSourceFilter(langId);
    return CountLanguagePairs();
}

// Turns a flat index into an engine and a pair within it. With engines of 3 and 2 pairs, index 4
// passes the first engine (4 is not below 3) and falls below 5 in the second, giving engine 1,
// pair 4 - 3 = 1. An engine without pairs is passed over, since it does not raise the bound.
bool TranslationSession::Locate(std::int32_t index, PairPlace& place) {
    // A negative engine_count_ is what CloseAll leaves behind.
    if (directory_ == nullptr || engine_count_ < 0 || index < 0) {
        return false;
    }
    std::int32_t before = 0;
    for (std::int32_t engine = 0; engine < engine_count_; ++engine) {
        const std::int32_t after = before + directory_->PairCount(engine);
        if (index < after) {
            place = {engine, index - before};
            return true;
        }
        before = after;
    }
    return false;
}

// An index outside the list gives an empty name. With details, the engine's name follows after " -
// ", then the version label from the resources and the version.
CWideString TranslationSession::GetPairName(std::int32_t index, bool withDetails) {
    PairPlace place{};
    if (!Locate(index, place)) {
        return CWideString();
    }
    CWideString name = directory_->PairName(place.engine, place.pair);
    if (withDetails) {
        name = name + CWideString(" - ") + directory_->EngineName(place.engine) +
               DynToWideString(ShellString(kVersionLabelString)) +
               directory_->EngineVersion(place.engine);
    }
    return name;
}

// Returns -1 when the index names no pair, so callers must test for it before using the result as
// a language.
std::int16_t TranslationSession::GetPairLanguage(bool source, std::int32_t index) {
    PairPlace place{};
    if (!Locate(index, place)) {
        return -1;
    }
    return static_cast<std::int16_t>(source ? directory_->PairSource(place.engine, place.pair)
                                            : directory_->PairTarget(place.engine, place.pair));
}

CWideString TranslationSession::GetPairEngineName(std::int32_t index) {
    PairPlace place{};
    return Locate(index, place) ? directory_->EngineName(place.engine) : CWideString();
}

CWideString TranslationSession::GetPairEngineVersion(std::int32_t index) {
    PairPlace place{};
    return Locate(index, place) ? directory_->EngineVersion(place.engine) : CWideString();
}

std::int32_t TranslationSession::GetPairEngineLevel(std::int32_t index) {
    PairPlace place{};
    return Locate(index, place) ? directory_->EngineLevel(place.engine) : 0;
}

// Null is passed through but not stored, which lets FindOpen and CloseAll use the entries
// unchecked. The array bound is not tested here: callers must compare translator_count_ with
// kMaxTranslators first.
CEngineInterface* TranslationSession::Keep(CEngineInterface* translator) {
    if (translator != nullptr) {
        translators_[static_cast<std::size_t>(translator_count_++)] = translator;
    }
    return translator;
}

// Opens a translator without looking for one already open; GetLanguagePair makes that search
// beforehand.
CEngineInterface* TranslationSession::OpenPair(std::int32_t index) {
    PairPlace place{};
    if (translator_count_ >= kMaxTranslators || !Locate(index, place)) {
        return nullptr;
    }
    return Keep(directory_->OpenTranslator(place.engine));
}

// A null `version` accepts any version. Names are compared in the interface language, so `name`
// has to be in that language to match.
CEngineInterface* TranslationSession::FindOpen(const CWideString& name,
                                               const CWideString* version) {
    for (std::int32_t i = 0; i < translator_count_; ++i) {
        CEngineInterface* translator = translators_[static_cast<std::size_t>(i)];
        if (translator->Name(interface_lang_) == name &&
            (version == nullptr || translator->Version() == *version)) {
            return translator;
        }
    }
    return nullptr;
}

LanguagePairRef TranslationSession::RefuseAnotherTranslator() {
    ShowMessageBox(kErrorBox, ShellString(kMaxPairsOpenString));
    return LanguagePairRef();
}

LanguagePairRef TranslationSession::GetLanguagePair(std::int32_t index) {
    PairPlace place{};
    if (!Locate(index, place)) {
        return LanguagePairRef();
    }
    const CWideString name = directory_->EngineName(place.engine);
    const CWideString version = directory_->EngineVersion(place.engine);
    // Pairs of the same engine and version share one translator, so the limit counts translators,
    // not pairs.
    CEngineInterface* translator = FindOpen(name, &version);
    if (translator == nullptr) {
        if (translator_count_ >= kMaxTranslators) {
            return RefuseAnotherTranslator();
        }
        translator = OpenPair(index);
    }
    // The translator may be null if opening failed; Bind answers that with an empty reference.
    return Bind(translator, directory_->PairSource(place.engine, place.pair),
                directory_->PairTarget(place.engine, place.pair));
}

void TranslationSession::Recount(std::int16_t source, std::int16_t target, bool levelTwo) {
    // Reset has to precede the filters, as it would otherwise clear them again.
    directory_->Reset();
    directory_->SetSourceFilter(source);
    directory_->SetTargetFilter(target);
    if (levelTwo) {
        directory_->SetMinimumLevel(2);
    }
    engine_count_ = directory_->EngineCount();
}

// An open translator of the given name is taken first, whatever its version and without consulting
// the directory; whether it can translate the pair is settled in Bind by Direction.
LanguagePairRef TranslationSession::FindLanguagePair(std::int16_t source, std::int16_t target,
                                                     const CWideString& engineName,
                                                     const CWideString& /*engineVersion*/) {
    if (directory_ == nullptr) {
        return LanguagePairRef();
    }
    CEngineInterface* translator = FindOpen(engineName, nullptr);
    // Past this check, a null translator means there is room for one more, which the calls to Keep
    // below rely on.
    if (translator == nullptr && translator_count_ >= kMaxTranslators) {
        return RefuseAnotherTranslator();
    }
    if (translator == nullptr) {
        Recount(source, target, true);
        for (std::int32_t engine = 0; engine < engine_count_; ++engine) {
            if (directory_->EngineName(engine) == engineName) {
                translator = Keep(directory_->OpenTranslator(engine));
                break;
            }
        }
    }
    if (translator == nullptr) {
        // No engine of that name offers the pair: the first engine of level
        // 2 that does, else the first of any level. The stored version is
        // not matched; a project opens with whichever version is installed.
        // When no engine of level 2 offers the pair, one of level 1 still
        // opens the project.
        if (engine_count_ == 0 || (directory_->EngineLevel(0) != 2 && engine_count_ > 1)) {
            Recount(source, target, true);
            // The level limit is lifted only when it leaves no engine. The language filters are
            // set again, so engine 0 still offers the pair.
            if (engine_count_ == 0) {
                Recount(source, target, false);
            }
        }
        if (engine_count_ == 0) {
            return LanguagePairRef();
        }
        const CWideString name = directory_->EngineName(0);
        const CWideString version = directory_->EngineVersion(0);
        // The engine chosen as a substitute may already be open under its own name, in which case
        // it is shared.
        translator = FindOpen(name, &version);
        if (translator == nullptr) {
            translator = Keep(directory_->OpenTranslator(0));
        }
    }
    return Bind(translator, source, target);
}

// Makes a session on the translator and sets its direction and interface language. A null
// translator, a negative session or a negative direction each give an empty reference.
LanguagePairRef TranslationSession::Bind(CEngineInterface* translator, std::int32_t source,
                                         std::int32_t target) {
    if (translator == nullptr) {
        return LanguagePairRef();
    }
    const std::int32_t session = translator->NewSession();
    if (session < 0) {
        return LanguagePairRef();
    }
    const std::int32_t direction = translator->Direction(source, target);
    if (direction < 0) {
        // The session already exists at this point and no reference will carry it, so it is closed
        // here or it would stay open.
        translator->CloseSession(session);
        return LanguagePairRef();
    }
    translator->SetDirection(session, direction);
    translator->SetInterfaceLang(session, interface_lang_);
    return LanguagePairRef(translator, session);
}

// Calling this twice does no harm: the second time there are no translators to close and the
// directory is already null. Nothing here makes a new directory, so the object cannot open pairs
// again.
void TranslationSession::CloseAll() {
    for (std::int32_t i = 0; i < translator_count_; ++i) {
        translators_[static_cast<std::size_t>(i)]->Close();
        translators_[static_cast<std::size_t>(i)] = nullptr;
    }
    translator_count_ = 0;
    directory_.reset();
    // The value -1 marks that nothing has been counted, unlike 0, which is a count that found no
    // engine.
    engine_count_ = -1;
    pair_total_ = -1;
}
