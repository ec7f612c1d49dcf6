#pragma once

#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "core/vm_list.h"
#include "documents/project_sentence.h"
#include "documents/services/option_set.h"

// The error words of a sentence document. Each stays set until a caller
// clears it (ClearError); while one is set every navigation step fails.
enum SentenceDocumentError : std::int32_t {
    // The MDF working document cannot be made; the project file or its
    // shadow file cannot be opened.
    kDocumentNoFile = 1,
    // A sentence cannot be reached or appended; memory ran short while
    // recording an undo step.
    kDocumentNoSentence = 4,
    // The file is not a project file.
    kDocumentNotProject = 5,
    // The project file or the MDF file cannot be written.
    kDocumentWriteFailed = 6,
    // The working MDF document cannot be made or opened for an import.
    kDocumentImportFailed = 7,
    // An insertion would make a translation longer than 1024 characters.
    kDocumentInsertTooLong = 10,
    // A source sentence longer than 1024 characters.
    kDocumentSourceTooLong = 11,
    // A translation longer than 1024 characters.
    kDocumentTranslationTooLong = 12,
    // The file is a project in the text form; reading goes on.
    kDocumentTextForm = 13,
    // The filter selector failed (its own code is the conversion result).
    kDocumentFilterFailed = 19000,
    // The same, in the engine's build of the documents.
    kDocumentEngineFilterFailed = 100,
};

// The sentences of an open project, kept as a record list (core/vm_list.h)
// over private scratch files so that documents of any length can be held,
// with the document's name, languages, options and the fields of its
// project file.
//
// Records are pushed as five fields: source, translation, the kind (4 raw
// bytes), QA text, extra text; and popped in the reverse order.
class CSentenceDocument : public CVmList<CProjectSentence> {
public:
    // The language codes of a new document.
    static constexpr std::int32_t kDefaultSourceLanguage = 1000;
    static constexpr std::int32_t kDefaultTargetLanguage = 1001;

    // Empty, untitled, not modified, options of kind 0.
    CSentenceDocument();
    // Deletes the shadow file and closes the project file.
    ~CSentenceDocument() override;

    // Empties the list, resets the current record and deletes the shadow
    // file when there is one.
    virtual void Reset();

    // Navigation. Every step answers false (or null) while the document
    // holds an error.
    //
    // Moves to sentence `index`; false outside 0 .. count - 1.
    bool Seek(std::int32_t index);
    // The sentence at the cursor; null for an empty document.
    CProjectSentence* Current();
    // Seeks sentence 0; false when there is none.
    bool First();
    // Moves on one sentence and answers it; null at the last one.
    CProjectSentence* NextSentence();
    // From the current sentence on (it included), moves to the first of
    // kind 1 or 2.
    bool FindTranslatable();
    // From the current sentence on, moves to the first of kind 1 or 2
    // without a translation.
    bool NextWithoutTranslation();
    // NextWithoutTranslation, passing over sentences whose source is codes
    // only.
    bool NextUntranslated();
    // FindTranslatable, passing over sentences whose source is codes only.
    bool FindUntranslated();
    // NextUntranslated, passing over sentences without a character of code
    // 33 or above outside their codes.
    bool NextNonEmptySentence();

    // Texts.
    //
    // The text of `text_kind` of sentence `index`: kind 0 the source, kind 1
    // the translation, or the source when that is empty or the sentence is
    // of kind 3; any other kind an empty text and false. For index 0 or 1
    // beyond the last sentence, an empty sentence is appended first and the
    // answer is an empty text; error 4 when it still cannot be reached.
    bool GetSentenceText(int text_kind, std::int32_t index, CDynString& text);
    // Stores the text of `text_kind` in sentence `index`, an existing one or
    // 0 in an empty document (which then gets its first sentence; error 4
    // when it cannot). Kind 0: the source, then ResetTranslation; kind 1:
    // the translation, and a kind-3 sentence becomes kind 1; kind 2: the QA
    // text; other kinds change nothing.
    bool SetSentenceText(int text_kind, std::int32_t index, const CDynString& text);
    // Appends a sentence with `text` as its source: kind 1, or kind 3 for an
    // empty text.
    bool AppendSentence(const CDynString& text);
    // Kinds 1 and 2 drop translation and extra text; kind 3 takes its source
    // as its translation.
    static void ResetTranslation(CProjectSentence& sentence);
    void ResetCurrentTranslation();
    // ResetTranslation of every sentence, then back to the sentence that was
    // current. False when a step failed.
    bool ResetAllTranslations();
    // The current sentence's translation and QA text, without codes and
    // end blanks, are equal.
    bool TranslationEqualsQa();

    // The document's file name; empty for an untitled document.
    const CDynString& GetName() const { return name_; }
    void SetName(const CDynString& name) { name_ = name; }
    void GetLanguagePair(std::int32_t& source, std::int32_t& target) const;
    void SetLanguagePair(std::int32_t source, std::int32_t target);
    bool IsModified() const { return modified_; }
    void SetModified(bool modified = true) { modified_ = modified; }
    // The document's translation options (kind 0).
    OptionSet& GetOptions() { return options_; }
    // The header text and number of the project file, kept unchanged
    // between reading and saving; empty and 0 for a new document.
    const CDynString& GetHeaderText() const { return header_text_; }
    std::int16_t GetHeaderNumber() const { return header_number_; }
    void SetHeader(const CDynString& text, std::int16_t number) {
        header_text_ = text;
        header_number_ = number;
    }
    // The shadow file's full name; empty when there is none.
    const CDynString& GetShadowFileName() const { return shadow_file_name_; }
    void SetShadowFileName(const CDynString& name) { shadow_file_name_ = name; }

protected:
    void WriteRecord(const CProjectSentence& record, CRecordBuffer& buffer) override;
    void ReadRecord(CProjectSentence& record, CRecordBuffer& buffer) override;
    bool CopyRecord(const CProjectSentence& source, CProjectSentence& destination) override;

    // Steps while `skip` holds for the current sentence; false at the end.
    template <typename Skip> bool StepWhile(Skip skip);
    // Repeats `find`, stepping past each sentence it finds that `accept`
    // refuses; true at the first it accepts.
    template <typename Accept> bool FindAccepted(bool (CSentenceDocument::*find)(), Accept accept);
    // Sets `error` unless an error is held already.
    void SetErrorOnce(std::int32_t error);

    // Opens the project file `name` for reading and writing (text mode),
    // keeps it open and takes the name. A legacy file that the reader of the
    // text form (`text_form`) or of the current form takes
    // (documents/project_file_reader.h) gives `legacy` true, loses the
    // name, gets the languages of its extension and header number 0.
    // False, with error 1, when the file cannot be opened.
    bool OpenProjectFile(const CDynString& name, bool text_form, bool& legacy);

    // The project file's fields, for its readers and writers.
    std::unique_ptr<CBufferedFile> project_file_;
    char header_letters_[2] = {0, 0};
    bool native_form_ = false;
    bool q_form_ = false;
    CDynString header_text_;
    std::int16_t header_number_ = 0;

private:
    // Deletes the shadow file when there is one.
    void DeleteShadowFile();

    CProjectSentence current_;
    bool modified_ = false;
    CDynString name_;
    std::int32_t source_language_ = kDefaultSourceLanguage;
    std::int32_t target_language_ = kDefaultTargetLanguage;
    CDynString shadow_file_name_;
    OptionSet options_{OptionSet::kProjectKind};
};
