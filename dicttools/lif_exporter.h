#pragma once

#include <cstdint>
#include <span>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "dicttools/lif_progress.h"
#include "dicttools/lif_report.h"
#include "model/dict_entry_ref.h"
#include "model/word_ref.h"

// The fields of one LIF line, for writers that hold no dictionary entry.
struct LifLineFields {
    CDynString phrase; // "~" stands for the root; empty: the line's entry text is the root
    CDynString translation;
    std::int32_t partOfSpeech = 0;
    CDynString attributes; // attribute specifications' text
    CDynString comment;
    CDynString root;
    std::int32_t tag = 0;
    CDynString origin;
    std::int32_t time = 0;
};

class CDictionary;
class CTable;

// The writing side of LIF, the dictionaries' interchange text
// (dicttools/README.md describes the format), and the export run.
class LifExporter {
public:
    // An export of the dictionary file `dictionaryPath` of the languages
    // `sourceLanguage` to `targetLanguage` into the LIF file `lifPath`;
    // headwords that cannot be read or written go to the exception report
    // `reportPath` when `report` is set. Paths are engine text, used as
    // given. The description is not used.
    LifExporter(const CDynString& dictionaryPath, const CDynString& lifPath,
                const CDynString& reportPath, bool report, std::int32_t sourceLanguage,
                std::int32_t targetLanguage, const CDynString& description);
    LifExporter(const LifExporter&) = delete;
    LifExporter& operator=(const LifExporter&) = delete;

    // Installs the function that Run calls after each headword.
    void SetProgressCallback(LifProgressCallback callback) { progress_ = std::move(callback); }
    // The clock of the report's date line.
    void SetReportClock(LifReport::Clock clock) { report_.SetClock(std::move(clock)); }

    // Opens the dictionary, writes every headword as LIF lines
    // (ExportHeadwords) into a new file beside the LIF file, and puts it in
    // the LIF file's place (an old file is replaced without a question)
    // when the walk ends, at the last headword or when the progress
    // callback asked to stop. False, with the message reported through the
    // message hook and an old LIF file left as it was: the dictionary cannot
    // be opened (807 with the dictionary path), the LIF file cannot be
    // made or put in place (808 with the LIF path), or its lines could not
    // all be written (809 with the LIF path). True otherwise.
    bool Run();
    // The walk of Run over the entry table `table` of `dictionary`, in key
    // order from the key " ": each key greater than the one before is read
    // from `dictionary` (FindEntry) and its senses written to `lif`
    // (WriteHeadword). Keys that are not greater than the one before, as a
    // table that gives one key twice, are stepped over; the walk ends at the
    // end of the table, on a table failure (its status is reset) and at an
    // empty key. Each headword counts as read and as exported, except:
    //  - a headword whose read fails (the dictionary's status is reset) goes
    //    to the report alone and is not exported;
    //  - a headword whose lines cannot be written reports 809 with the LIF
    //    path, goes to the report with its lines and is not exported.
    void ExportHeadwords(CTable& table, CDictionary& dictionary, CBufferedFile& lif);
    // Writes `headword` to the exception report as "headword : ", then the
    // LIF lines of `word` when it is not null.
    void WriteException(const CDynString& headword, const CWordRef* word);

    std::int32_t GetReadCount() const { return read_count_; }
    std::int32_t GetExportedCount() const { return exported_count_; }
    const CDynString& GetReportPath() const { return report_.GetPath(); }
    // True while the report file is open: made at an exception and not yet
    // closed.
    bool HasOpenReport() const { return report_.IsOpen(); }
    // Closes the report file, as before showing it.
    void CloseReport() { report_.Close(); }
    // Writes one line per sense of `word`, in order, to `stream`, each ending
    // with CR LF whatever the stream's mode (LifLine). Before writing
    // anything, checks that every sense can be written: a text field
    // holding a TAB, CR, LF or zero byte would break the line apart, so such
    // a word writes nothing and the answer is false. False too when a write
    // fails; the lines before it stay written. True after the last line.
    // The stream reports some write errors only when its window is flushed:
    // the caller flushes and checks the stream's error at the end.
    static bool WriteHeadword(CBufferedFile& stream, const CWordRef& word);

    // The line of one sense, without its line end, as printf's
    // "%s\t%s\t%d\t%s\t%s\t%s\t%d\t%s\t%ld" would make it from: the entry
    // text, the translation (alternative text), the part of speech, the
    // attribute specifications' text, the comment (form text), the root,
    // the tag, the origin (the entry's own text) and the time stamp (its
    // second number). The entry text is the phrase (note text) with every
    // "~" replaced by the root, scanning left to right and going on after
    // the inserted root; the root itself when there is no phrase. A phrase
    // that would then hold more than an entry keeps (255 characters) is
    // written as it stands, so that the line reads back.
    static CDynString LifLine(const CDictEntryRef& sense);

    // True when no text field of `sense` holds a TAB, CR, LF or zero byte.
    static bool CanWrite(const CDictEntryRef& sense);

    // The same three for lines given by their fields. WriteLines writes
    // nothing and fails when one of `lines` cannot be written.
    static CDynString LifLine(const LifLineFields& fields);
    static bool CanWrite(const LifLineFields& fields);
    static bool WriteLines(CBufferedFile& stream, std::span<const LifLineFields> lines);

private:
    CDynString dictionary_path_;
    CDynString lif_path_;
    std::int32_t source_language_;
    std::int32_t target_language_;
    std::int32_t read_count_ = 0;
    std::int32_t exported_count_ = 0;
    LifProgressCallback progress_;
    LifReport report_;
};
