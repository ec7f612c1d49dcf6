/*
 * Drives a conversion from the opened files to the finished document. Parse takes one token per
 * turn, hands it to Dispatch and acts on the end and stop tokens, which handlers may also leave in
 * token_. Handlers write through the helpers here, which pass document failures to Check and so to
 * status_; a status set during Dispatch stops the loop at its next turn. Extended codes are
 * written at once or held in the paragraph lists until a paragraph starts.
 */
#include "filters/rtf_reader/rtf_reader.h"

#include <new>

#include "core/file_area.h"
#include "core/file_open.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf/rtf_units.h"

// The input is opened twice because the tokenizer and the block copies each need a read position
// of their own. After a failure input_ or document_ stays null, so GetStatus must be 0 before
// Parse is called.
RtfReader::RtfReader(const CDynString& source, const CDynString& target) : source_(source) {
    input_ = OpenBufferedRead(AREA_USER, source, 'b');
    if (input_ != nullptr && input_->GetError() == FILE_OK) {
        blockSource_ = OpenFile(AREA_USER, source);
    }
    if (input_ == nullptr || input_->GetError() != FILE_OK || blockSource_ == nullptr) {
        input_.reset();
        blockSource_.reset();
        status_ = MDF_INPUTFILEOPENERROR;
        return;
    }
    inputLength_ = blockSource_->GetLength();
    output_.reset(new (std::nothrow) MdfTarget(target));
    if (output_ == nullptr || !output_->IsOpen()) {
        status_ = MDF_ERRORCREATINGOUTPUTFILE;
        return;
    }
    // Borrowed from output_, which owns the document and must outlive this pointer's use.
    document_ = &output_->Document();
}

// Leaves status_ and the collected lists alone, so it does not make a used reader ready for
// another file. The fallback lengths get a place for each depth from 0 to kMostDepth, the deepest
// that RaiseDepth allows.
void RtfReader::Init() {
    depth_ = 0;
    paragraphStyle_ = 0;
    defaultFont_ = 0;
    nextBlock_ = 0;
    context_ = kDocument;
    inFontTable_ = false;
    inStyleSheet_ = false;
    inHeader_ = false;
    inFootnotes_ = false;
    breakWritten_ = false;
    // One fallback character per "\u" until "\uc" says otherwise.
    fallbackLengths_.assign(kMostDepth + 1, 1);
    fallbackLeft_ = 0;
    pendingHighSurrogate_ = 0;
    linkDepth_ = 0;
    linkNumber_ = 0;
}

void RtfReader::Fail(std::int32_t status) {
    if (status_ == 0) {
        status_ = status;
    }
}

bool RtfReader::Check(bool done) {
    if (!done) {
        Fail(output_->FailureStatus());
    }
    return done;
}

// Clears the error as it reports it: a second call answers false, so the caller must stop on the
// first true. The status keeps the failure.
bool RtfReader::TakeInputError() {
    if (input_->GetError() == FILE_OK) {
        return false;
    }
    input_->ClearError();
    Fail(MDF_READERROR);
    return true;
}

int RtfReader::Parse() {
    // RTF's default margins: 1800 twips are 1.25 inches at the sides, 1440 are 1 inch at top and
    // bottom.
    margins_ = {TwipsToMdf(1800), TwipsToMdf(1800), TwipsToMdf(1440), TwipsToMdf(1440)};
    paragraphPending_ = false;
    persistFlag_ = false;
    paragraphStyle_ = 0;
    ClearTabs();
    token_ = RTF_UNKNOWN;
    takeNoNewToken_ = false;
    for (;;) {
        if (input_->Tell() < 0) {
            Fail(MDF_READERROR);
            return 0;
        }
        previousToken_ = token_;
        // An end or stop token left by a handler is acted on, not read past. After PassThrough the
        // same token comes round again with its persistFlag_ intact.
        const bool read = token_ != RTF_STOP && token_ != RTF_END && !takeNoNewToken_;
        if (read) {
            token_ = NextToken();
            persistFlag_ = false;
        }
        takeNoNewToken_ = false;
        if (TakeInputError()) {
            return 0;
        }
        // A character that stands in for a Unicode character is dropped,
        // and the token before it stays the previous one.
        if (read && SkipsFallback()) {
            token_ = previousToken_;
            continue;
        }
        if (token_ != UNICODE_CHAR) {
            EndLoneSurrogate();
        }
        if (token_ == RTF_END) {
            // While footnotes are read, the end of the input text ends only this run; the document
            // is finished by the outer one.
            if (inFootnotes_) {
                return 1;
            }
            if (ReadFootnotes() != CLOSE_BRACE && status_ == MDF_READERROR) {
                return 0;
            }
            Finish();
            return status_ == 0 ? 1 : 0;
        }
        if (token_ == RTF_STOP) {
            // Takes effect only when a handler stopped without giving a cause, since Fail keeps an
            // earlier status.
            Fail(MDF_BADMDFFORMAT);
            if (!inFootnotes_) {
                Finish();
            }
            return 0;
        }
        Dispatch();
        if (status_ != 0) {
            token_ = RTF_STOP;
        }
    }
}

// Sends the current word round the loop once more as an unknown one; its text and parameter are
// still in place because no token is read in between.
void RtfReader::PassThrough() {
    token_ = RTF_UNKNOWN;
    takeNoNewToken_ = true;
}

void RtfReader::WriteText(const CDynString& text) {
    // Must come first: it writes the pending paragraph start, which would otherwise land after the
    // text.
    EnterText();
    Check(document_->AddPendingText(EscapeMdfBytes(text.GetStr(), text.GetLength())));
}

void RtfReader::WriteHeaderCode(const CMdfCode& code) {
    Check(document_->WriteCode(code));
}

void RtfReader::WriteExtendedCode(const CDynString& word, bool has_parameter,
                                  std::int32_t parameter, bool persistent) {
    // Indexed by Context, so the order must follow the enumerators. Held codes take the character
    // form whatever the context, and it is by that "ec" that Finish finds them.
    static constexpr const char* kNames[] = {"ed0", "es0", "ep0", "ec0"};
    const Context context = holdForParagraph_ ? kCharacter : context_;
    const CMdfCode code(
        kNames[context], CMdfValue(word), CMdfValue(kMdfValueFlag, has_parameter ? 1 : 0),
        CMdfValue(kMdfValueSigned, parameter), CMdfValue(kMdfValueFlag, persistent ? 1 : 0));
    if (holdForParagraph_) {
        paragraphLead_.AppendCode(code);
        return;
    }
    switch (context) {
    case kDocument:
        WriteHeaderCode(code);
        break;
    case kSection:
        Check(document_->WriteCodeText(code));
        break;
    case kParagraph:
        KeepParagraphWord(code);
        break;
    case kCharacter:
        EmitCode(code);
        break;
    }
}

void RtfReader::KeepParagraphWord(const CMdfCode& code) {
    // Argument 3 is the persistence flag set by WriteExtendedCode. Words without it are all kept,
    // repeats included, in the order they came.
    if (code.GetArg(3).GetNumber() == 0) {
        paragraphLead_.AppendCode(code);
        return;
    }
    // A persistent word said again replaces itself, not the others.
    for (std::uint32_t k = paragraphWords_.GetCount(); k-- > 0;) {
        if (paragraphWords_.GetItem(k).GetArg(0).Equals(code.GetArg(0))) {
            paragraphWords_.RemoveAt(k);
        }
    }
    paragraphWords_.AppendCode(code);
}

void RtfReader::EmitCode(const CMdfCode& code) {
    switch (code.GetClass()) {
    case 'c':
    case 'e':
    case 's':
        Check(document_->WriteCodeText(code));
        break;
    case 'd':
        WriteHeaderCode(code);
        break;
    default:
        break;
    }
}

void RtfReader::Finish() {
    // A list item's number that no paragraph followed still has its own.
    if (!paragraphLead_.FindCode('e', 'c').IsEmpty()) {
        StartParagraph();
    }
    // A result of 0 leaves the status as it is, and an earlier failure is not replaced by a later
    // one.
    Fail(output_->Finish());
}
