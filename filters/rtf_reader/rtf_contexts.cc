// Contexts, structure breaks and paragraph starts: where the codes go.

#include "filters/rtf_reader/rtf_reader.h"

#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_tokens.h"

void RtfReader::WriteBreak(std::int32_t part, std::int32_t event) {
    const CMdfValue zero(kMdfValueNumber, 0);
    EmitCode(CMdfCode("sv0", CMdfValue(kMdfValueNumber, part), CMdfValue(kMdfValueNumber, event),
                      zero, zero, zero, zero));
    breakWritten_ = true;
}

void RtfReader::WriteDefaultBreak() {
    if (!breakWritten_) {
        WriteBreak(kRtfBodyPart, 0);
    }
}

void RtfReader::EnterSection() {
    WriteDefaultBreak();
    context_ = kSection;
    paragraphPending_ = true;
}

void RtfReader::EnterParagraph() {
    WriteDefaultBreak();
    context_ = kParagraph;
    paragraphPending_ = true;
}

void RtfReader::EnterCharacter() {
    WriteDefaultBreak();
    if (context_ == kDocument || context_ == kSection) {
        EnterParagraph();
    }
    // A format that opens a group is written inline, after the paragraph
    // start; one before the paragraph's first text belongs to the
    // paragraph's own format.
    if (context_ == kParagraph && previousToken_ == OPEN_BRACE) {
        WritePendingParagraph();
        context_ = kCharacter;
    }
}

void RtfReader::StartParagraph() {
    WriteDefaultBreak();
    CMdfCodeList format = paraFormat_;
    format.Override(charFormat_);
    Check(document_->WriteParagraphStart(CDynString(), format, paragraphStyle_));
    // Extended codes without their persistent flag belong to one paragraph.
    for (std::uint32_t k = paraFormat_.GetCount(); k-- > 0;) {
        const CMdfCode code = paraFormat_.GetItem(k);
        if (code.GetClass() == 'e' && code.GetArg(3).GetNumber() == 0) {
            paraFormat_.RemoveAt(k);
        }
    }
}

void RtfReader::WritePendingParagraph() {
    if (paragraphPending_) {
        StartParagraph();
        paragraphPending_ = false;
    }
}

void RtfReader::ApplyCharCode(const CMdfCode& code) {
    if (code.IsEmpty()) {
        return;
    }
    charFormat_.SetCode(code);
    if (context_ == kParagraph) {
        paraFormat_.SetCode(code);
    } else {
        EmitCode(code);
    }
}

void RtfReader::EmitCodes(const CMdfCodeList& codes) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        if (context_ == kSection) {
            EmitCode(codes.GetItem(k));
        } else {
            ApplyCharCode(codes.GetItem(k));
        }
    }
}
