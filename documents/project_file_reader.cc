#include "documents/project_file_reader.h"

#include <charconv>
#include <limits>

#include "core/file_area.h"
#include "core/language_table.h"

namespace {

// The legacy codes of the text form; the last eight, with 'Q' as their
// second letter, are those of the current form too.
constexpr const char* kLegacyCodes[] = {"ESI", "EFI", "EII", "EGI", "SEI", "FEI", "IEI", "GEI",
                                        "EQS", "EQF", "EQI", "EQG", "SQE", "FQE", "IQE", "GQE"};

// The paragraph code put in front of the texts of a Q-form file.
constexpr const char* kQFormParagraph = "<pa1n0000>";
// The line-break mark of the text form.
constexpr char kTextFormBreak = 30;

bool EndsWithChar(const CDynString& line, char character) {
    return line.GetLength() > 0 && line.CharAt(line.GetLength() - 1) == character;
}

// The whole line as a decimal number that fits `Number`; false, and `value`
// unchanged, for anything else.
template <typename Number> bool ParseDecimal(const CDynString& line, Number& value) {
    const char* first = line.GetStr();
    const char* last = first + line.GetLength();
    std::int64_t parsed = 0;
    const auto [end, error] = std::from_chars(first, last, parsed);
    if (error != std::errc() || end != last || first == last ||
        parsed < std::numeric_limits<Number>::min() ||
        parsed > std::numeric_limits<Number>::max()) {
        return false;
    }
    value = static_cast<Number>(parsed);
    return true;
}

// A header line kept and written back: a line feed that stands alone in
// it would end the line once written, so it is dropped.
void ReadField(CBufferedFile& file, CDynString& field) {
    file.ReadLine(field);
    field.ReplaceAll("\n", CDynString(), CDynString::kExact, 0);
}

// Reads lines, counting one level already open, until the level is 0 or the
// file ends or fails.
void SkipBlock(CBufferedFile& file) {
    std::int32_t level = 1;
    CDynString line;
    while (level > 0 && file.GetError() == 0) {
        file.ReadLine(line);
        if (EndsWithChar(line, '{')) {
            ++level;
        } else if (EndsWithChar(line, '}')) {
            --level;
        }
        if (line.GetLength() == 0 && file.IsEOF()) {
            return;
        }
    }
}

// The record under construction and the state of the body's reader.
class BodyReader {
public:
    BodyReader(CBufferedFile& file, const ProjectBodyForm& form, ProjectBodySink& sink)
        : file_(file), form_(form), sink_(sink) {}

    bool Read();

private:
    enum State { kBeforeRecords, kInRecords, kDone };

    // Takes one line; false when the sink stopped the reading.
    bool TakeLine(char type, CDynString& text);
    bool TakeBeforeRecords(char type, const CDynString& text);
    bool TakeInRecords(char type, const CDynString& text);
    // The MDF piece that begins with `text`, joined with the lines behind
    // it up to one that ends the piece.
    bool TakeMdfPiece(CDynString text);
    // Hands the record on and starts the next one.
    bool Complete();
    // The next line, split into its type and its text, line breaks
    // removed; false at the end of the data or on a file error.
    bool NextLine(char& type, CDynString& text);

    CBufferedFile& file_;
    const ProjectBodyForm& form_;
    ProjectBodySink& sink_;
    CProjectSentence record_;
    State state_ = kBeforeRecords;
};

bool BodyReader::NextLine(char& type, CDynString& text) {
    if (file_.GetError() != 0) {
        return false;
    }
    file_.ReadLine(text);
    if (file_.GetError() != 0 || (text.GetLength() == 0 && file_.IsEOF())) {
        return false;
    }
    type = text.CharAt(0);
    text.Delete(0, 1);
    StripLineBreaks(text);
    return true;
}

bool BodyReader::Read() {
    if (form_.native) {
        CDynString skipped;
        file_.ReadLine(skipped);
        file_.ReadLine(skipped);
    }
    char type = 0;
    CDynString text;
    while (state_ != kDone && NextLine(type, text)) {
        if (!TakeLine(type, text)) {
            return false;
        }
    }
    return state_ != kInRecords || Complete();
}

bool BodyReader::TakeLine(char type, CDynString& text) {
    if (!form_.native && (type == '$' || type == '#' || (form_.q_form && type == '%'))) {
        if (!form_.q_form) {
            text.Append("  ");
        } else if (form_.form == ProjectFileForm::kText) {
            text.AppendChar(kTextFormBreak);
        } else {
            text.Insert(0, kQFormParagraph);
        }
    }
    return state_ == kBeforeRecords ? TakeBeforeRecords(type, text) : TakeInRecords(type, text);
}

bool BodyReader::TakeBeforeRecords(char type, const CDynString& text) {
    switch (type) {
    case '$':
        record_.source = text;
        state_ = kInRecords;
        return true;
    case '}':
        state_ = kDone;
        return true;
    case 'H':
        if (form_.form == ProjectFileForm::kCurrent) {
            return TakeMdfPiece(text);
        }
        sink_.TakeMarginText(type, text);
        return true;
    case 'T':
        if (form_.form == ProjectFileForm::kText) {
            sink_.TakeMarginText(type, text);
        }
        return true;
    default:
        return true;
    }
}

bool BodyReader::TakeInRecords(char type, const CDynString& text) {
    switch (type) {
    case '#':
        if (!form_.source_only) {
            record_.translation = text;
        }
        return true;
    case '%':
        if (!form_.source_only) {
            record_.qa_text = text;
        }
        return true;
    case 'Q':
        if (!form_.source_only) {
            record_.extra_text = text;
        }
        return true;
    case '*':
        ParseDecimal(text, record_.kind);
        return true;
    case '$':
        if (!Complete()) {
            return false;
        }
        record_.source = text;
        return true;
    case '}':
        state_ = kDone;
        return Complete();
    default:
        return true;
    }
}

bool BodyReader::TakeMdfPiece(CDynString text) {
    char type = 0;
    CDynString more;
    while (text.GetLength() > 0 && !EndsWithChar(text, '>') && NextLine(type, more)) {
        text.Append(more);
    }
    return sink_.TakeMdfPiece(text);
}

bool BodyReader::Complete() {
    if (form_.form == ProjectFileForm::kText) {
        SwapLineBreakMarks(record_.source);
        SwapLineBreakMarks(record_.translation);
        SwapLineBreakMarks(record_.qa_text);
    }
    if (form_.source_only) {
        // Translations were not read, so whatever the source language, the
        // source is what the sentence keeps.
        record_.MakeSourceOnly(true);
    }
    const bool taken = sink_.TakeRecord(record_);
    record_ = CProjectSentence();
    return taken;
}

} // namespace

bool RecogniseLegacyFile(const CDynString& name, ProjectFileForm form, LegacyFileKind& kind) {
    const CDynString extension = name.GetFileName().GetExtension().Upper();
    if (extension.GetLength() != 3) {
        return false;
    }
    for (const char* code : kLegacyCodes) {
        const bool q_form = code[1] == 'Q';
        if ((q_form || form == ProjectFileForm::kText) &&
            extension.Compare(code, CDynString::kExact) == CDynString::kEqual) {
            kind.q_form = q_form;
            kind.source_language = LanguageFromLetter(code[0]);
            kind.target_language = LanguageFromLetter(q_form ? code[2] : code[1]);
            return true;
        }
    }
    return false;
}

void ReadProjectHeader(CBufferedFile& file, ProjectFileForm form, ProjectFileHeader& header,
                       OptionSet& options) {
    CDynString line;
    for (int skipped = 2; skipped <= 4; ++skipped) {
        file.ReadLine(line);
    }
    ReadField(file, header.text);
    file.ReadLine(line);
    ParseDecimal(line, header.number);
    CDynString first;
    CDynString second;
    file.ReadLine(first);
    file.ReadLine(second);
    header.source_language = kLangEnglish;
    header.target_language = kLangEnglish;
    if (second.Compare("TRUE", CDynString::kExact) == CDynString::kEqual) {
        header.target_language = LanguageFromLetter(first.CharAt(0));
    } else if (second.Compare("FALSE", CDynString::kExact) == CDynString::kEqual) {
        header.source_language = LanguageFromLetter(first.CharAt(0));
    } else {
        header.source_language = LanguageFromLetter(first.CharAt(0));
        header.target_language = LanguageFromLetter(second.CharAt(0));
    }
    ReadField(file, header.format);
    file.ReadLine(line);
    while (line.GetLength() > 0 && !EndsWithChar(line, '}') && file.GetError() == 0) {
        if (line.Compare("DOCUMENT_OPTIONS", CDynString::kExact) == CDynString::kEqual) {
            file.ReadLine(line);
            if (EndsWithChar(line, '{')) {
                if (form == ProjectFileForm::kCurrent) {
                    options.Read(file);
                    file.ReadLine(line);
                } else {
                    SkipBlock(file);
                }
            }
        }
        file.ReadLine(line);
    }
}

bool CSentenceDocument::OpenProjectFile(const CDynString& name, bool text_form, bool& legacy) {
    project_file_.reset();
    q_form_ = false;
    native_form_ = true;
    SetName(name);
    project_file_ = OpenBufferedReadWrite(AREA_USER, name, 't');
    if (project_file_ == nullptr) {
        SetError(kDocumentNoFile);
        return false;
    }
    LegacyFileKind kind;
    legacy = RecogniseLegacyFile(
        name, text_form ? ProjectFileForm::kText : ProjectFileForm::kCurrent, kind);
    if (legacy) {
        SetName(CDynString());
        native_form_ = false;
        q_form_ = kind.q_form;
        SetLanguagePair(kind.source_language, kind.target_language);
        header_number_ = 0;
    }
    return true;
}

bool ProjectBodySink::TakeRecord(const CProjectSentence& record) {
    if (!document_.Append(record)) {
        if (!document_.HasError()) {
            document_.SetError(kDocumentNoSentence);
        }
        return false;
    }
    return true;
}

bool ReadProjectBody(CBufferedFile& file, const ProjectBodyForm& form, ProjectBodySink& sink) {
    return BodyReader(file, form, sink).Read();
}
