#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <unordered_set>
#include <vector>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "dicttools/lif_progress.h"
#include "dicttools/lif_rejection.h"
#include "dicttools/lif_report.h"
#include "model/entry_handle.h"
#include "model/word_analyzer.h"
#include "model/word_ref.h"

class CDictionaryList;
class CIsamDictionary;
class CTableFile;
class CWordAnalyzerBody;

// The reading side of LIF, the dictionaries' interchange text
// (dicttools/README.md describes the format).
//
// A LIF file is lines of Windows-1252 bytes; the reader drops every CR and
// ends a line at LF (a last line without LF counts as a line). Each line
// holds nine fields separated by TAB: entry text, translation, part of
// speech, attribute specifications, comment, root, tag, origin, time stamp.

// What one line gave.
enum class LifLineKind {
    kSense,     // a sense, in LifRecord::sense
    kRejected,  // a line that is no sense, for the exception report
    kEmpty,     // an empty line, skipped without a report
    kEnd,       // no line was left
    kReadError, // the file could not be read further
};

struct LifRecord {
    LifLineKind kind = LifLineKind::kEnd;
    // Why a kRejected line was refused; kNone otherwise.
    LifRejection rejection = LifRejection::kNone;
    // For kSense: a CEntryHandle with the root as surface and root text,
    // the part of speech, the tag, field 2 as alternative text (the
    // translation), field 5 as form text (the comment), the phrase as note
    // text, the parsed field 4 as attribute specifications, field 8 as the
    // entry's own text (SetExText) and field 9 as its second number
    // (SetExNumber2, the time stamp). Empty otherwise.
    CEntryHandle sense;
};

// One form of a headword for the dictionary's form index: the form's key
// and the key of the root it is a form of, with its group and its position
// in the group.
struct LifFormPair {
    std::uint16_t index = 0;
    std::uint8_t group = 0;
    std::uint8_t position = 0;
    CDynString rootKey;
    CDynString formKey;
};

// A line of the LIF file: its number, from 1, and its text as read.
struct LifNumberedLine {
    std::uint32_t number = 0;
    CDynString text;
};

// How the reading of an import run ended.
enum class LifRunEnd {
    kRead,       // at the end of the file, or where the progress callback stopped it
    kReadError,  // the LIF file could not be read further
    kWriteError, // the dictionary could not be read or written
};

// The note for the exception report of a file that LooksLikeUtf8.
constexpr char kLifUtf8Notice[] =
    "The LIF file looks like UTF-8 text; its bytes were read as Windows-1252 characters.";

class LifImporter {
public:
    // Lines longer than this many bytes (CR not counted) are rejected whole.
    static constexpr std::uint32_t kMaxLineLength = 65536;

    // A reader alone: OpenLif, ReadRecord and ParseRecord serve; Run has
    // nothing to import into.
    LifImporter();
    // An import of the LIF file `lifPath` into a new dictionary file
    // `dictionaryPath` of the languages `sourceLanguage` to
    // `targetLanguage` with the description `description`; rejected lines
    // go to the exception report `reportPath` when `report` is set. Paths
    // are engine text, used as given.
    LifImporter(const CDynString& dictionaryPath, const CDynString& lifPath,
                const CDynString& reportPath, bool report, std::int32_t sourceLanguage,
                std::int32_t targetLanguage, const CDynString& description);
    LifImporter(const LifImporter&) = delete;
    LifImporter& operator=(const LifImporter&) = delete;
    ~LifImporter();

    // Installs the function that Run calls after each line.
    void SetProgressCallback(LifProgressCallback callback) { progress_ = std::move(callback); }
    // The clock of the report's date line.
    void SetReportClock(LifReport::Clock clock) { report_.SetClock(std::move(clock)); }

    // Imports the LIF file; `filter` as ReadRecord's. The dictionary is
    // built under its own file name in a private directory beside the
    // dictionary file, its writes one change, and put in its place (the old
    // file replaced) when the run ends, at the end of the LIF file or when
    // the progress callback asked to stop. Each line:
    //  - a rejected line that is not empty goes to the exception report
    //    (WriteException) and counts as read;
    //  - a sense whose root differs from the previous line's root (exact
    //    comparison) begins a headword, which counts as read and as
    //    imported; the headword before it is stored (StoreHeadword). A sense
    //    past the most a word holds (255) goes to the report.
    // A file that LooksLikeUtf8 ends the report with kLifUtf8Notice.
    // False, with the message reported through the message hook and the old
    // dictionary file (or none) left as it was, when the run cannot start
    // or cannot finish: no directory can be made beside the dictionary file
    // or the dictionary cannot be created or written (807 with the
    // dictionary path), the LIF file cannot be opened or read to its end
    // (807 with the LIF path), no word analyzer can be made for the source
    // language (808), or the old dictionary file cannot be replaced, as
    // while another program has it open (817 with the dictionary path). True
    // otherwise.
    //
    // The file the run writes is the dictionary path as given when its
    // extension is ".CDS" in any case of letters, else the path with its
    // extension made ".CDS" (LifDictionaryFileName); an existing file of
    // that name in another case of letters is the one replaced.
    bool Run(bool filter);

    std::int32_t GetReadCount() const { return read_count_; }
    std::int32_t GetImportedCount() const { return imported_count_; }
    const CDynString& GetReportPath() const { return report_.GetPath(); }
    // True while the report file is open: made at an exception and not yet
    // closed.
    bool HasOpenReport() const { return report_.IsOpen(); }
    // Closes the report file, as before showing it.
    void CloseReport() { report_.Close(); }

    // Stores one headword of the open run (all senses of one root), whose
    // senses were read from `lines` (one each, in order; empty when they
    // are not known):
    //  - a sense that is no phrase and has tag 255 takes tag 0 when the
    //    analyzer's tables give its part of speech no form group;
    //  - when the run has stored an entry of the root's key before, the
    //    senses join its senses, except a sense equal in every LIF field to
    //    one stored before, which is there already; the senses that find no
    //    room in it (255 at most) go to the exception report with their
    //    lines;
    //  - the forms of the senses stored go to the form index
    //    (BuildFormIndex), once the analyzer has given them their classes.
    // False when the dictionary could not be read or written.
    bool StoreHeadword(const CWordRef& word, const std::vector<LifNumberedLine>& lines = {});
    // Files the forms of `senses` (classes given) in the form index: for
    // each sense that is no phrase and whose part of speech has form groups,
    // skipping a sense equal in part of speech, tag, root and
    // specifications to the one before, every form of every group (English
    // nouns: positions 1 and 2) that the analyzer generates, the leading
    // text in front, that differs from the root and holds neither a '*' nor
    // a blank. English forms "@be" and "@was" stand for "is", "am", "are"
    // and for "was", "were"; other forms beginning with "@" are dropped.
    // The pairs (AddFormPair) are written one record per form key.
    void BuildFormIndex(const CWordRef& senses);
    // Adds the pair (form, root, group, position) to the headword's pairs,
    // kept sorted by form key (byte order); an equal pair is dropped.
    void AddFormPair(const CDynString& form, const CDynString& root, std::uint8_t group,
                     std::uint8_t position);
    // The pairs that AddFormPair collected for the current headword.
    const std::vector<LifFormPair>& FormPairs() const { return form_pairs_; }
    // Writes a line that was not imported to the exception report: "Línea",
    // its number, ": " and the line exactly as read.
    void WriteException(std::uint32_t number, const CDynString& line);
    // Makes the word analyzer of the source language over the new
    // dictionary, with the inflection tables of the home directory (file
    // area 0) or the shared directory (7); false when it cannot be made or
    // reports an error.
    bool CreateAnalyzer();

    // Opens the LIF file `name` of file area `area` (core/file_area.h) for
    // ReadRecord, closing one opened before. False when it cannot be opened.
    bool OpenLif(int area, const CDynString& name);
    // Closes the LIF file; ReadRecord then answers kEnd.
    void CloseLif();

    // Reads the next line of the open file into CurrentLine and parses it
    // (ParseRecord). A line longer than kMaxLineLength is rejected with
    // kLineTooLong and CurrentLine keeps its first kMaxLineLength bytes.
    // `filter` takes only nouns, verbs, adjectives and adverbs, and no verb
    // phrases.
    LifRecord ReadRecord(bool filter);
    // The line last read, CR removed, as the exception report copies it,
    // and its number (from 1; 0 before the first).
    const CDynString& CurrentLine() const { return line_; }
    std::uint32_t CurrentLineNumber() const { return line_number_; }
    // True when every line read so far was valid UTF-8 and at least one held
    // a character of several bytes: then the file was most likely written as
    // UTF-8, though it is read as Windows-1252 like every LIF file (the
    // format has no mark of its encoding).
    bool LooksLikeUtf8() const { return saw_multi_byte_ && !saw_non_utf8_; }

    // The field that starts at `position` of `line`: the text up to the next
    // TAB or the end of the line. `position` moves past that TAB, or to the
    // end. At the end of the line the field is empty, so fields missing at
    // the end of a line read as empty texts.
    static CDynString NextField(const CDynString& line, std::uint32_t& position);

    // One line, without its line end, as a sense or a rejection:
    //  - an empty line is kEmpty; a line holding a zero byte is rejected;
    //  - field 1 must not be empty;
    //  - a line without a TAB is a single word: one holding a blank is
    //    rejected (words that no TAB separates are no fields);
    //  - fields 1, 2, 5, 6 and 8 hold at most 255 characters, what an entry
    //    keeps of each;
    //  - field 3 is digits only (empty reads 0) with a value up to 23; 0
    //    becomes 1 (noun);
    //  - with `filter`, only parts of speech 1, 3, 4 and 5 pass, and a verb
    //    whose field 1 holds a blank (a verb phrase) is rejected;
    //  - field 4 becomes the attribute specifications
    //    (CAttrSpecList::Parse); it never rejects a line;
    //  - field 7 is read by the number rule (dicttools/lif_number.h; no
    //    number reads 0) and must lie in 0 to 255;
    //  - field 6 equal to field 1 is the root, of one word or of several
    //    ("ice cream"), and the phrase text is empty;
    //  - otherwise field 1 with a blank is a phrase (kept as read as the
    //    phrase text): with field 6 empty the root is the phrase up to its
    //    first blank, which must not be empty; else field 1 must hold field
    //    6 or a "~", and field 6 is the root;
    //  - otherwise field 1 (a single word) is the root, and field 6 must be
    //    empty;
    //  - field 9 is digits only with an optional leading "-" (empty reads 0)
    //    and must fit in a signed 32-bit number.
    // Every text comparison is exact (case and accents count).
    static LifRecord ParseRecord(const CDynString& line, bool filter);

private:
    // Reads up to the next LF into line_; false at the end of the data or on
    // a read error (read_error_). Sets too_long_ for an overlong line.
    bool ReadLine();
    // Records whether line_ is UTF-8.
    void NoteEncoding();

    // Run's steps.
    LifRunEnd ImportLines(bool filter);
    bool PutInPlace(const CDynString& built);
    void ReleaseRun();

    CDynString dictionary_path_;
    CDynString lif_path_;
    CDynString description_;
    std::int32_t source_language_ = 0;
    std::int32_t target_language_ = 0;
    std::int32_t read_count_ = 0;
    std::int32_t imported_count_ = 0;
    LifProgressCallback progress_;
    LifReport report_;
    std::unique_ptr<CIsamDictionary> dictionary_;
    std::unique_ptr<CTableFile> table_file_;
    std::unique_ptr<CDictionaryList> dictionary_list_;
    CWordAnalyzer analyzer_;
    CWordAnalyzerBody* analyzer_body_ = nullptr;
    std::vector<LifFormPair> form_pairs_;
    // The keys of the entries stored in the run.
    std::unordered_set<std::string> stored_keys_;

    std::unique_ptr<CBufferedFile> reader_;
    CDynString line_;
    std::uint32_t line_number_ = 0;
    bool too_long_ = false;
    bool read_error_ = false;
    bool saw_multi_byte_ = false;
    bool saw_non_utf8_ = false;
};
