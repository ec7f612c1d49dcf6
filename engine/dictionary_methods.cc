// The dictionary windows' and the entry editor's work on the dictionaries
// of a session's language pair: the members of the dictionary list that
// the source analyzer searches, asked in the order the session selected.
//
// A session whose direction has no such list (no source analyzer, or one
// of another kind) gets the failure answers and keeps its last error.

#include <new>

#include "core/file_area.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/dictionary_name.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/table_status.h"
#include "engine/narrowed_text.h"
#include "engine/translation_engine.h"
#include "morphology/word_analyzer_body.h"
#include "platform/keyed_file_replace.h"

namespace {

// Its answer when the dictionary object cannot be made.
constexpr std::int32_t kNoDictionaryObject = 3;
// The longest name CreateDictionary takes.
constexpr std::uint32_t kMaxNameLength = 32;
// The role of the dictionaries a pair gains after start-up.
constexpr std::int32_t kExtraDictionaryRole = 3;

bool IsTakenName(const CDynString& name) {
    const CDynString upper = name.Upper();
    return !(upper == CDynString("USER")) && !(upper == CDynString("GEN")) &&
           name.GetLength() <= kMaxNameLength && IsPlainDictionaryName(name);
}

// The name the list knows a dictionary by: its file name without the
// extension the caller may have given.
CDynString ListName(const CDynString& fileName) {
    for (std::uint32_t i = fileName.GetLength(); i-- > 0;) {
        if (fileName.CharAt(i) == '.') {
            return fileName.Mid(0, i);
        }
    }
    return fileName;
}

// The answer of `ask` on the session's dictionary list, asked in the order
// the session selected; the list's status becomes the last error.
// `failure` for a bad session or one without a list, nothing recorded.
template <typename Result, typename Ask>
Result AskDictionaries(CTranslationEngine& engine, std::int32_t session, Result failure, Ask ask) {
    CEngineSession* state = engine.GetSession(session);
    CDictionaryList* list =
        state != nullptr ? DictionaryListOf(state->direction.source_analyzer) : nullptr;
    if (list == nullptr) {
        return failure;
    }
    list->SetSelection(state->dictionary_selection);
    Result result = ask(*list, *state->direction.source_analyzer);
    state->last_error = list->TakeStatus();
    return result;
}

// The tag of a record that does not inflect.
constexpr std::uint8_t kNoInflectionTag = 0xFF;

bool HasNoInflectionTag(const CEntryList& entries) {
    const CEntryDataArray& records = *entries.GetEntryFormsList();
    for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
        if (records.GetAt(i).HasBody() && records.GetAt(i).GetTag() == kNoInflectionTag) {
            return true;
        }
    }
    return false;
}

// The entry editors' store: the records come as the editors read them, so
// their tags are final. Tag 0 leaves the class to the spelling rules; 0xFF,
// a word that does not inflect, is stored again as 0xFF rather than read as
// "not set" and given a class and forms the word does not have. The two
// readings differ only on 0xFF, so entries without it take the analyzer's
// own StoreEntry.
std::int32_t StoreKeepingTags(const CWordAnalyzer& source, std::int32_t member,
                              const CDynString& headword, CEntryList& entries) {
    auto* body = dynamic_cast<CWordAnalyzerBody*>(source.GetBody());
    return body != nullptr && HasNoInflectionTag(entries)
               ? body->StoreFinalEntry(member, headword, entries)
               : source.StoreEntry(member, headword, entries);
}

} // namespace

// The session's cached word answers are forgotten first; a write that the
// list refused without a status of its own leaves its answer as the last
// error, so that Error never tells a refused write for a done one.
template <typename Write>
std::int32_t CTranslationEngine::WriteDictionaries(std::int32_t session, Write write) {
    const std::int32_t answer =
        AskDictionaries(*this, session, 0, [&](CDictionaryList&, const CWordAnalyzer& source) {
            ForgetWordAnswers(GetSession(session)->direction);
            return write(source);
        });
    CEngineSession* state = GetSession(session);
    if (state != nullptr && answer != 0 && state->last_error == 0) {
        state->last_error = answer;
    }
    return answer;
}

void CTranslationEngine::ForgetWordAnswers(const CTranslationDirection& direction) {
    const CWordAnalyzer* source = direction.source_analyzer;
    if (auto* body =
            dynamic_cast<CWordAnalyzerBody*>(source != nullptr ? source->GetBody() : nullptr)) {
        body->GetLookupCache().Clear();
    }
    look_up_cache_ = CQueryCache<CWordQueryKey, CStringFlagArray>(kQueryCacheLimit);
    inflection_cache_ = CQueryCache<CWordQueryKey, CDynStringArray>(kQueryCacheLimit);
}

std::int32_t CTranslationEngine::DictionaryCount(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    CDictionaryList* list =
        state != nullptr ? DictionaryListOf(state->direction.source_analyzer) : nullptr;
    if (list == nullptr) {
        return 0;
    }
    CDictDescriptorArray descriptors;
    list->FillInfo(descriptors);
    return static_cast<std::int32_t>(descriptors.GetCount());
}

CDictDescriptor CTranslationEngine::GetDictionaryInfo(std::int32_t session, std::int32_t member) {
    const CEngineSession* state = GetSession(session);
    CDictionaryList* list =
        state != nullptr ? DictionaryListOf(state->direction.source_analyzer) : nullptr;
    if (list == nullptr) {
        return CDictDescriptor();
    }
    CDictDescriptorArray descriptors;
    list->FillInfo(descriptors);
    return descriptors.GetAt(static_cast<std::uint32_t>(member));
}

std::int32_t CTranslationEngine::CreateDictionary(std::int32_t session, const CWideString& name,
                                                  std::int32_t shared,
                                                  const CWideString& description) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return -1;
    }
    const CWordAnalyzer* source = state->direction.source_analyzer;
    CDictionaryList* list = DictionaryListOf(source);
    if (list == nullptr) {
        return -1;
    }
    // The name becomes part of a path: only a plain name of its own is
    // taken, never one that leads out of the dictionary directory.
    const CDynString given = Narrowed(name);
    if (!IsTakenName(given)) {
        state->last_error = kReservedDictionaryName;
        return kReservedDictionaryName;
    }
    state->last_error = 0;
    const std::int32_t sourceLanguage = source->GetLanguage();
    const std::int32_t targetLanguage = state->direction.target_analyzer != nullptr
                                            ? state->direction.target_analyzer->GetLanguage()
                                            : 999;
    CDynString fileName = LanguagePairLetters(sourceLanguage, targetLanguage);
    fileName.Append(given);
    CDynString path = shared != 0 ? GetFileArea7() : GetFileArea6();
    path.Append(fileName);

    auto* dictionary = new (std::nothrow) CIsamDictionary(
        sourceLanguage, targetLanguage, path, CIsamDictionary::kCreate, Narrowed(description));
    if (dictionary == nullptr) {
        state->last_error = kNoDictionaryObject;
        return kNoDictionaryObject;
    }
    if (dictionary->HasError()) {
        const std::int32_t status = dictionary->TakeStatus();
        delete dictionary;
        state->last_error = status;
        return status;
    }
    if (!list->Add(dictionary, ListName(fileName), kExtraDictionaryRole)) {
        // A list that is full keeps nothing: the new files go with the
        // dictionary, which nobody would own.
        const std::int32_t listStatus = list->TakeStatus();
        delete dictionary;
        platform::DeleteKeyedFile((path + CDynString(".CDS")).GetStr());
        state->last_error = listStatus != 0 ? listStatus : TBL_CANT_ADD;
        return state->last_error;
    }
    dictionary->SetLocation(shared != 0);
    return 0;
}

CDynPairArray CTranslationEngine::GetDictionarySelection(std::int32_t session) {
    const CEngineSession* state = GetSession(session);
    return state != nullptr ? state->dictionary_selection : CDynPairArray();
}

std::int32_t CTranslationEngine::SetDictionarySelection(std::int32_t session,
                                                        CDynPairArray selection) {
    CEngineSession* state = GetSession(session);
    if (state == nullptr) {
        return 0;
    }
    state->dictionary_selection = selection;
    if (CDictionaryList* list = DictionaryListOf(state->direction.source_analyzer)) {
        ForgetWordAnswers(state->direction);
        list->SetSelection(state->dictionary_selection);
    }
    return 0;
}

std::int32_t CTranslationEngine::ReservedText(std::int32_t, std::int32_t, const CWideString&) {
    return 0;
}

std::int32_t CTranslationEngine::HasExactEntry(std::int32_t session, std::int32_t member,
                                               const CWideString& word) {
    return AskDictionaries(*this, session, 0, [&](CDictionaryList& list, const CWordAnalyzer&) {
        return list.HasEntryText(member, Narrowed(word)) ? 1 : 0;
    });
}

CEntryList CTranslationEngine::GetEntries(std::int32_t session, std::int32_t member,
                                          const CWideString& word) {
    return AskDictionaries(*this, session, CEntryList(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return list.GetEntryForms(member, Narrowed(word));
                           });
}

CEntryList CTranslationEngine::GetEntriesForEdit(std::int32_t session, std::int32_t member,
                                                 const CWideString& word) {
    return AskDictionaries(*this, session, CEntryList(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return list.GetEntryFormsForUpdate(member, Narrowed(word));
                           });
}

std::int32_t CTranslationEngine::StoreEntryArgs(std::int32_t session, std::int32_t member,
                                                const CWideString& word, CEntryList entries) {
    return WriteDictionaries(session, [&](const CWordAnalyzer& source) {
        return StoreKeepingTags(source, member, Narrowed(word), entries);
    });
}

std::int32_t CTranslationEngine::StoreEntry(std::int32_t session, std::int32_t member,
                                            const CWideString& word, CEntryList entries) {
    return WriteDictionaries(session, [&](const CWordAnalyzer& source) {
        return StoreKeepingTags(source, member, Narrowed(word), entries);
    });
}

std::int32_t CTranslationEngine::StoreEntryVariant(std::int32_t session, std::int32_t member,
                                                   const CWideString& word, CEntryList entries) {
    return WriteDictionaries(session, [&](const CWordAnalyzer& source) {
        return source.StoreEntryVariant(member, Narrowed(word), entries);
    });
}

std::int32_t CTranslationEngine::RemoveEntry(std::int32_t session, std::int32_t member,
                                             const CWideString& word) {
    return WriteDictionaries(session, [&](const CWordAnalyzer& source) {
        return source.RemoveEntry(member, Narrowed(word));
    });
}

std::int32_t CTranslationEngine::ReleaseEntry(std::int32_t session, std::int32_t member,
                                              const CWideString& word) {
    return AskDictionaries(*this, session, 0, [&](CDictionaryList& list, const CWordAnalyzer&) {
        return list.ReleaseEntry(member, Narrowed(word));
    });
}

CWideString CTranslationEngine::NextWordIn(std::int32_t session, std::int32_t member,
                                           const CWideString& word) {
    return AskDictionaries(*this, session, CWideString(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return DynToWideString(list.NextRoot(member, Narrowed(word)));
                           });
}

CWideString CTranslationEngine::PreviousWordIn(std::int32_t session, std::int32_t member,
                                               const CWideString& word) {
    return AskDictionaries(*this, session, CWideString(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return DynToWideString(list.PreviousRoot(member, Narrowed(word)));
                           });
}

CWideString CTranslationEngine::NextWord(std::int32_t session, const CWideString& word) {
    return AskDictionaries(*this, session, CWideString(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return DynToWideString(list.NextRootOf(Narrowed(word)));
                           });
}

CWideString CTranslationEngine::PreviousWord(std::int32_t session, const CWideString& word) {
    return AskDictionaries(*this, session, CWideString(),
                           [&](CDictionaryList& list, const CWordAnalyzer&) {
                               return DynToWideString(list.PreviousRootOf(Narrowed(word)));
                           });
}
