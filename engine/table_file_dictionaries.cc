// The dictionaries of the table file's language pairs: the lists of both
// directions, their general and user dictionaries and the extra
// dictionaries found beside them.

#include <memory>
#include <new>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/legacy_dictionary.h"
#include "engine/area_files.h"
#include "engine/engine_config.h"
#include "engine/joined_dictionary.h"
#include "morphology/inflection/table_file.h"
#include "morphology/word_analyzer_body.h"

namespace {

// The kinds of OpenPairDictionary.
constexpr std::int32_t kPairDictionaries = 0;
// The one kind that OpenPairDictionary tests for; any other value takes the path of the general
// dictionaries.
constexpr std::int32_t kExtraDictionary = 3;
// The roles of the list's members.
constexpr std::int32_t kGeneralRole = 0;
constexpr std::int32_t kExtraRole = 3;

// The dictionary directory; the program directory when none is set, so
// that nothing is opened relative to the current directory.
CDynString DictionaryDirectory() {
    const CDynString directory = GetFileArea6();
    return directory.GetLength() != 0 ? directory : GetFileArea0();
}

// `path` without its extension and the dot before it.
CDynString WithoutExtension(const CDynString& path) {
    // The length excludes the dot, hence the further 1 below: "EFGEN.CDS" has 9 characters and an
    // extension of 3, so Mid keeps 5, "EFGEN".
    const std::uint32_t extension = path.GetExtension().GetLength();
    if (extension == 0) {
        return path;
    }
    return path.Mid(0, path.GetLength() - extension - 1);
}

// Any non-empty argument turns a switch on, whatever its text; without a configuration all
// switches are off.
bool SwitchSet(const CEngineConfig* config, CEngineConfig::Value value) {
    return config != nullptr && config->GetArgument(value).GetLength() != 0;
}

// `dictionary` as a member of `list`; the dictionary is deleted when it
// reports an error or the list refuses it.
bool AddMember(CDictionaryList& list, std::unique_ptr<CDictionary> dictionary,
               const CDynString& name, std::int32_t role) {
    // The null test comes first because the makers below allocate with nothrow and can hand over
    // null. The list gets a bare pointer while the unique_ptr still owns the object, so a refusal
    // deletes it here; only after Add succeeds is ownership given up, otherwise it would be
    // deleted twice.
    if (dictionary == nullptr || dictionary->HasError() ||
        !list.Add(dictionary.get(), name, role)) {
        return false;
    }
    dictionary.release();
    return true;
}

// The path carries no extension. The result may be null or hold an error, and callers have to
// check for both before using it.
std::unique_ptr<CDictionary> CurrentFormat(const CDictionaryList& list, const CDynString& path,
                                           std::int32_t mode, const char* description) {
    return std::unique_ptr<CDictionary>(new (std::nothrow) CIsamDictionary(
        list.GetSourceLanguage(), list.GetTargetLanguage(), path, mode, CDynString(description)));
}

std::unique_ptr<CDictionary> OldFormat(const CDictionaryList& list, const CDynString& path) {
    return std::unique_ptr<CDictionary>(new (std::nothrow) CLegacyDictionary(
        list.GetSourceLanguage(), list.GetTargetLanguage(), path));
}

// Whether the file `name` lies in the directory `directory`; an unset
// directory holds nothing.
bool PresentIn(const CDynString& directory, const CDynString& name) {
    // Directory and name are joined as they stand, so the directory must bring its own trailing
    // separator.
    return directory.GetLength() != 0 && FileExists(AREA_AS_GIVEN, directory + name);
}

} // namespace

// A cheap test by file name alone, made for both directions before a pair is recorded. Nothing is
// opened here, so a damaged file still passes and shows up only when OpenPair opens the pair.
bool CTableFile::DirectionFilesPresent(const CDynString& letters) const {
    // The option file is read from the home directory (or a package there),
    // else from the shared one.
    const CDynString options = letters + ".bop";
    if (!FileExists(AREA_HOME, options) && !PresentIn(GetFileArea7(), options)) {
        return false;
    }
    // The general dictionary is opened from the dictionary directory, a
    // current-format one also from the program directory, else from the
    // shared directory.
    const bool current =
        SwitchSet(config_, CEngineConfig::kLive) || SwitchSet(config_, CEngineConfig::kBtree);
    // For the letters "EF" this is "EFGEN.CDS" when either switch is set and "EFGEN.IDD" when
    // neither is.
    const CDynString general = letters + (current ? "GEN.CDS" : "GEN.IDD");
    return PresentIn(DictionaryDirectory(), general) ||
           (current && PresentIn(GetFileArea0(), general)) || PresentIn(GetFileArea7(), general);
}

// Both lists stay in local owners until each direction has its general dictionary. Every early
// return therefore frees whatever was opened and leaves the record's list pointers untouched,
// which OpenPairFiles later reports as dictionaries that did not open.
void CTableFile::OpenPairDictionaries(CLanguagePairRecord& record) {
    const std::int32_t a = record.language_a;
    const std::int32_t b = record.language_b;
    auto forward = std::unique_ptr<CDictionaryList>(new (std::nothrow) CDictionaryList(a, b));
    auto backward = std::unique_ptr<CDictionaryList>(new (std::nothrow) CDictionaryList(b, a));
    if (forward == nullptr || backward == nullptr || forward->HasError() || backward->HasError()) {
        return;
    }
    const CDynString ab = LanguagePairLetters(a, b);
    const CDynString ba = LanguagePairLetters(b, a);
    // The second pass takes both from the shared directory, even one that
    // opened in the first.
    const bool firstForward =
        OpenPairDictionary(CDynString(), ab, false, kPairDictionaries, *forward);
    // Tried even when the forward direction has failed; the results are combined only afterwards.
    const bool firstBackward =
        OpenPairDictionary(CDynString(), ba, false, kPairDictionaries, *backward);
    if (!firstForward || !firstBackward) {
        const bool secondForward =
            OpenPairDictionary(CDynString(), ab, true, kPairDictionaries, *forward);
        const bool secondBackward =
            OpenPairDictionary(CDynString(), ba, true, kPairDictionaries, *backward);
        if (!secondForward || !secondBackward) {
            return;
        }
    }
    // Extras come last because their search pattern also matches the general and user files. Those
    // names are registered by now, so the search skips them.
    OpenExtraDictionaries(ab, *forward);
    OpenExtraDictionaries(ba, *backward);
    // The record takes over the lists before the analyzers are made, since each analyzer is given
    // its list through the record's pointer.
    record.dictionaries_ab = forward.release();
    record.dictionaries_ba = backward.release();
    record.analyzer_a = MakeWordAnalyzer(this, a, b, record.dictionaries_ab);
    record.analyzer_b = MakeWordAnalyzer(this, b, a, record.dictionaries_ba);
}

// `path` matters only for an extra dictionary, which in turn ignores `letters` and `shared`; the
// general kinds build their path from a directory and the letters.
bool CTableFile::OpenPairDictionary(const CDynString& path, const CDynString& letters, bool shared,
                                    std::int32_t kind, CDictionaryList& list) {
    if (kind == kExtraDictionary) {
        return OpenExtraDictionary(path, list);
    }
    CDynString prefix = DictionaryDirectory();
    // Without a shared directory the second pass falls back to the dictionary directory and
    // repeats the first attempt.
    if (shared && GetFileArea7().GetLength() != 0) {
        prefix = GetFileArea7();
    }
    // This switch gives a list with the general dictionary alone, with no user dictionary joined
    // to it.
    if (SwitchSet(config_, CEngineConfig::kLive)) {
        return OpenGeneralDictionary(prefix, letters, list);
    }
    return OpenJoinedDictionaries(prefix, letters, list);
}

bool CTableFile::OpenGeneralDictionary(const CDynString& prefix, const CDynString& letters,
                                       CDictionaryList& list) {
    const CDynString general = prefix + letters + "GEN";
    if (!AddMember(list, CurrentFormat(list, general, CIsamDictionary::kOpenOrProgramDirectory, ""),
                   general, kGeneralRole)) {
        return false;
    }
    // Registered without the directory, so a file of this name in another directory is not opened
    // as an extra.
    RegisterDictionaryName(letters + "GEN");
    return true;
}

bool CTableFile::OpenJoinedDictionaries(const CDynString& prefix, const CDynString& letters,
                                        CDictionaryList& list) {
    // The user dictionary is opened first and is required: if it fails, the general one is not
    // tried. If the general one fails afterwards, leaving the method frees this one.
    std::unique_ptr<CDictionary> user = CurrentFormat(
        list, prefix + letters + "USER", CIsamDictionary::kOpenOrCreateLater, "Customization");
    if (user == nullptr || user->HasError()) {
        return false;
    }
    const CDynString generalPath = prefix + letters + "GEN";
    // Only this switch decides the format here, because OpenPairDictionary has already sent the
    // other one to OpenGeneralDictionary.
    std::unique_ptr<CDictionary> general =
        SwitchSet(config_, CEngineConfig::kBtree)
            ? CurrentFormat(list, generalPath, CIsamDictionary::kOpenOrProgramDirectory, "")
            : OldFormat(list, generalPath);
    if (general == nullptr || general->HasError()) {
        return false;
    }
    // The joined dictionary takes ownership of both parts and enters the list as a single member
    // under the general dictionary's path.
    auto joined = std::unique_ptr<CDictionary>(
        new (std::nothrow) CJoinedDictionary(std::move(general), std::move(user)));
    if (!AddMember(list, std::move(joined), generalPath, kGeneralRole)) {
        return false;
    }
    RegisterDictionaryName(letters + "GEN");
    // The user file is no list member of its own, but it matches the extras' pattern. Without this
    // entry OpenExtraDictionaries would open it a second time.
    RegisterDictionaryName(letters + "USER");
    return true;
}

bool CTableFile::OpenExtraDictionary(const CDynString& path, CDictionaryList& list) {
    const CDynString extension = path.GetExtension();
    const char format = extension.GetLength() != 0 ? extension.CharAt(0) : '\0';
    const CDynString name = WithoutExtension(path);
    std::unique_ptr<CDictionary> dictionary;
    if (format == 'C' || format == 'c') {
        dictionary = CurrentFormat(list, name, CIsamDictionary::kOpenOrProgramDirectory, "");
    } else if (format == 'I' || format == 'i') {
        dictionary = OldFormat(list, name);
    } else {
        return false;
    }
    if (!AddMember(list, std::move(dictionary), name, kExtraRole)) {
        return false;
    }
    RegisterDictionaryName(name);
    return true;
}

void CTableFile::OpenExtraDictionaries(const CDynString& letters, CDictionaryList& list) {
    // The dictionary directory is searched first, so its files win over files of the same name in
    // the shared directory.
    for (const CDynString& directory : {DictionaryDirectory(), GetFileArea7()}) {
        for (const CDynString& name : FilesMatching(directory, letters + "*.*")) {
            // Names are registered only on success. A file that fails to open is passed over, and
            // one of the same name found later still gets its turn.
            if (!IsDictionaryOpen(name)) {
                OpenPairDictionary(directory + name, letters, false, kExtraDictionary, list);
            }
        }
    }
}

// The entry is the upper-case file name without directory. Callers must already have removed the
// extension, since IsDictionaryOpen strips it from the name it looks up.
void CTableFile::RegisterDictionaryName(const CDynString& name) {
    dictionary_names_.Add(name.GetFileName().Upper());
}

bool CTableFile::IsDictionaryOpen(const CDynString& name) const {
    // "efUser.cds" becomes "EFUSER" and so matches the entry made for the user dictionary of "EF",
    // whatever the case or extension of the file found.
    const CDynString key = WithoutExtension(name.GetFileName().Upper());
    for (std::uint32_t i = 0; i < dictionary_names_.GetCount(); ++i) {
        if (dictionary_names_.GetAt(i) == key) {
            return true;
        }
    }
    return false;
}
