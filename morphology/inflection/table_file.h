#pragma once

#include <cstdint>
#include <memory>

#include "core/dyn_array.h"
#include "core/dyn_string.h"
#include "core/stream.h"
#include "engine/pairs/language_pair_record.h"

class CCodedStringTableBody;
class CDictionaryList;
class CEngineConfig;
class CInflector;

// What the table file keeps for the layers above the morphology: the rule
// caches that its sentence translators share. The engine's loading makes
// it; the table file destroys it after clearing its pair records.
class CTableFileCaches {
public:
    virtual ~CTableFileCaches() = default;
};

// The engine's table and data-file object: the one object that finds,
// opens and owns everything the engine loads from disk after its
// configuration (the language pairs with their dictionaries, analyzers,
// sentence translators, option sets and flags), and the morphology's view
// of it: it finds a language's inflection tables ("<Stem>.VER") and coded
// string table ("<Stem>.MOD") and reads them into the morphology's own
// objects, keeping nothing of them itself. Inflectors and coded string
// tables keep a pointer to it and never free it.
//
// The loading (the constructor over a configuration, Load and its steps) is
// defined by the engine library (engine/table_file_load*.cc), which a
// program that makes a loaded table file links; the morphology's own tests
// make empty table files.
//
// Both files are looked up in the home directory (file area 0), then in the
// shared directory (file area 7) when one is set; a file that is not on
// disk is read from a registered package that lists it (core/file_open.h).
// Every file opened here is closed on every path.
class CTableFile {
public:
    // The error field after LoadCodedStrings failed.
    static constexpr std::int32_t kErrorCodedStrings = 3;

    // The error field when the message catalogue could not be loaded.
    static constexpr std::int32_t kErrorCatalogue = 1;

    // An empty table file: no configuration, pairs or caches.
    CTableFile() = default;
    // Stores the configuration (not owned; its switches "LIVE" and "BTREE"
    // steer the opening of dictionaries) and runs Load.
    explicit CTableFile(const CEngineConfig* config);
    CTableFile(const CTableFile&) = delete;
    CTableFile& operator=(const CTableFile&) = delete;
    // Clears every language-pair record (CLanguagePairRecord::Clear: the
    // analyzers, the translators, then the dictionary lists), then frees
    // the caches.
    virtual ~CTableFile();

    // Loads, in this order, each failing step reported as it says and the
    // later steps still run: the shared directory ("SharedPath" of the
    // translation server's registry values, file area 7), "MT.CFG" opened
    // and closed, the shared "*.lex" packages, the message catalogue, the
    // fifteen language pairs (AddLanguagePair in the order of
    // GetLanguagePair), the dictionary order and the pair flags. A pair is
    // recorded when its files are present; none of them is opened here
    // (see OpenPair), so loading costs the same however many pairs are
    // installed.
    void Load();

    // Opens the files of the record that holds the direction source ->
    // target (internal codes, FindPairRecord) when they are still to be
    // opened: both directions' dictionaries, word analyzers, sentence
    // translators and option sets, as start-up used to, and the dictionary
    // selections that the dictionary order makes. A record whose files do
    // not all open is cleared and marked failed, and one report says which
    // files failed (the morphology reports its own tables). A rule base
    // that does not open is reported by its file name. True when a record
    // holds the direction and its files are open.
    bool OpenPair(std::int32_t source, std::int32_t target);

    // Opens the inflection tables of the inflector's language into `file`.
    // When no file area has them, reports "Couldn't open " followed by the
    // home directory and the file name, and answers false.
    virtual bool OpenInflectionTable(const CInflector& inflector, std::unique_ptr<CStream>& file);
    // Reads the inflection tables into the inflector: the header block,
    // whose version must be InflectionTableVersion ("Table Version
    // mismatch!" otherwise), the counts, the tables, then the attribute
    // records, each appended with CInflector::AppendAttribute. Every count,
    // reference and length is checked against what was read; a file that
    // fails a check, ends early or cannot be held in memory is refused
    // without a message. True when the file was read completely. Records
    // already appended stay on failure, and so do the tables read, until
    // the inflector frees them.
    virtual bool LoadInflectionTables(CInflector& inflector);
    // Reads the coded string table of `language` into `body`. Without a file
    // the error field becomes kErrorCodedStrings and "Couldn't open "
    // followed by the home directory and the file name is reported. A
    // header that cannot be read, a header whose count or byte size is
    // negative, or whose count exceeds the byte size / 56, and records that
    // cannot be held or read, report "File I/O error" and then "Couldn't
    // read " with the file's path, set the error field and leave the body
    // empty. Texts longer than their fields are cut to them. True when the
    // file was read completely.
    virtual bool LoadCodedStrings(CCodedStringTableBody& body, std::int32_t language);

    // Reads exactly `count` bytes from `file` into `buffer`; true when a
    // file was given, the bytes came and the file holds no error.
    static bool ReadBlock(CStream* file, void* buffer, std::uint32_t count);

    // The reading part of LoadCodedStrings, from the open file's position,
    // with the same outcomes but for the report of the path.
    bool ReadCodedStrings(CStream& file, CCodedStringTableBody& body);

    // 0 normally; kErrorCodedStrings after LoadCodedStrings failed. The
    // field is never cleared by the table file itself.
    std::int32_t GetError() const { return error_; }
    void SetError(std::int32_t error) { error_ = error; }
    void ClearError() { error_ = 0; }

    // Appends a copy of `record`, which the table file then owns: it clears
    // the record when it is destroyed. False when there is no memory for it
    // (the caller keeps the record). Records are added while the table file
    // loads: directions point into the records, and an addition may move
    // them.
    bool AddPairRecord(const CLanguagePairRecord& record);
    std::uint32_t GetPairCount() const { return pairs_.GetCount(); }
    // The record at `index`; the shared empty record for an index out of
    // range.
    const CLanguagePairRecord& GetPairRecord(std::uint32_t index) const {
        return pairs_.GetAt(index);
    }
    const CDynArray<CLanguagePairRecord>& GetPairRecords() const { return pairs_; }

    // The flag of the direction `source` -> `target` (internal codes) from
    // the record that holds it (FindPairRecord); 0 when none does.
    std::uint8_t PairFlag(std::int32_t source, std::int32_t target) const;
    // The dictionary selection of the direction between two LANGIDs, of
    // which only the low 10 bits count; the shared empty selection when no
    // record holds the pair.
    const CDynPairArray& PairDictionarySelection(std::int32_t sourceLangId,
                                                 std::int32_t targetLangId) const;

    // The caches the sentence translators share; null before Load.
    CTableFileCaches* GetCaches() const { return caches_.get(); }
    // The upper-case names, without directory, of the dictionaries of the
    // pairs opened so far.
    const CDynStringArray& GetDictionaryNames() const { return dictionary_names_; }

private:
    // Opens `name` in file area 0, else in file area 7 when it is set; null
    // when neither has it. `path` receives the path opened (the home
    // directory's when none).
    static std::unique_ptr<CStream> OpenTableData(const CDynString& name, CDynString& path);

    // The steps of Load (engine/table_file_load*.cc).
    void OpenConfigFile();
    void LoadMessageCatalog();
    // Appends a record of the pair (a, b) whose files are still to be
    // opened, when the option files and general dictionaries of both
    // directions are present. True when appended.
    bool AddLanguagePair(std::int32_t a, std::int32_t b);
    // Whether the option file and the general dictionary of the direction
    // `letters` ("ES") are present.
    bool DirectionFilesPresent(const CDynString& letters) const;
    // Opens, makes and checks both directions of `record`; clears it when
    // it is not complete. True when complete.
    bool OpenPairFiles(CLanguagePairRecord& record);
    void OpenPairDictionaries(CLanguagePairRecord& record);
    bool OpenPairDictionary(const CDynString& path, const CDynString& letters, bool shared,
                            std::int32_t kind, CDictionaryList& list);
    bool OpenGeneralDictionary(const CDynString& prefix, const CDynString& letters,
                               CDictionaryList& list);
    bool OpenJoinedDictionaries(const CDynString& prefix, const CDynString& letters,
                                CDictionaryList& list);
    bool OpenExtraDictionary(const CDynString& path, CDictionaryList& list);
    void OpenExtraDictionaries(const CDynString& letters, CDictionaryList& list);
    void RegisterDictionaryName(const CDynString& name);
    bool IsDictionaryOpen(const CDynString& name) const;
    void MakeSentenceTranslators(CLanguagePairRecord& record);
    // Reads the dictionary order that OpenPair applies.
    void ReadDictionaryOrder();
    // Fills both selections of an opened record from the dictionary order.
    void SelectDictionaries(CLanguagePairRecord& record) const;
    void ReadPairFlags();
    // Sets the flag of the direction source -> target in the records that
    // hold it.
    void SetPairFlag(std::int32_t source, std::int32_t target, std::uint8_t value);

    std::int32_t error_ = 0;
    const CEngineConfig* config_ = nullptr;
    std::unique_ptr<CTableFileCaches> caches_;
    CPairRecordArray pairs_;
    CDynStringArray dictionary_names_;
    // The "DictionaryOrder" value; unread when the program's name could not
    // be had, and then every selection stays empty.
    CDynString dictionary_order_;
    bool dictionary_order_read_ = false;
};
