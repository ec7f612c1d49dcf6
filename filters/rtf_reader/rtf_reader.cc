#include "filters/rtf_reader/rtf_reader.h"

#include <new>

#include "core/file_area.h"
#include "core/file_open.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf/rtf_units.h"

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
    document_ = &output_->Document();
}

void RtfReader::Init() {
    depth_ = 0;
    paragraphStyle_ = 0;
    defaultFont_ = 0;
    nextBlock_ = 0;
    context_ = kDocument;
    inColorTable_ = false;
    inFontTable_ = false;
    inStyleSheet_ = false;
    inHeader_ = false;
    inFootnotes_ = false;
    breakWritten_ = false;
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

bool RtfReader::TakeInputError() {
    if (input_->GetError() == FILE_OK) {
        return false;
    }
    input_->ClearError();
    Fail(MDF_READERROR);
    return true;
}

int RtfReader::Parse() {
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
        if (token_ != RTF_STOP && token_ != RTF_END && !takeNoNewToken_) {
            token_ = NextToken();
            persistFlag_ = false;
        }
        takeNoNewToken_ = false;
        if (TakeInputError()) {
            return 0;
        }
        if (token_ == RTF_END) {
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

void RtfReader::PassThrough() {
    token_ = RTF_UNKNOWN;
    takeNoNewToken_ = true;
}

void RtfReader::WriteText(const CDynString& text) {
    WritePendingParagraph();
    context_ = kCharacter;
    Check(document_->AddPendingText(EscapeMdfBytes(text.GetStr(), text.GetLength())));
}

void RtfReader::WriteHeaderCode(const CMdfCode& code) {
    Check(document_->WriteCode(code));
}

void RtfReader::WriteExtendedCode(const CDynString& word, bool has_parameter,
                                  std::int32_t parameter, bool persistent) {
    static constexpr const char* kNames[] = {"ed0", "es0", "ep0", "ec0"};
    const CMdfCode code(
        kNames[context_], CMdfValue(word), CMdfValue(kMdfValueFlag, has_parameter ? 1 : 0),
        CMdfValue(kMdfValueSigned, parameter), CMdfValue(kMdfValueFlag, persistent ? 1 : 0));
    switch (context_) {
    case kDocument:
        WriteHeaderCode(code);
        break;
    case kSection:
        Check(document_->WriteCodeText(code));
        break;
    case kParagraph:
        paraFormat_.SetCode(code);
        break;
    case kCharacter:
        EmitCode(code);
        break;
    }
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
    Fail(output_->Finish());
}
