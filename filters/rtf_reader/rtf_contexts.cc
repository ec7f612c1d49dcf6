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
    if (ParagraphHasBegun()) {
        // RTF ends a paragraph only at "\par": a paragraph word after the
        // paragraph's text begins no new one.
        return;
    }
    BeginParagraph();
}

void RtfReader::BeginParagraph() {
    WriteDefaultBreak();
    context_ = kParagraph;
    paragraphPending_ = true;
}

bool RtfReader::ParagraphHasBegun() const {
    return context_ == kCharacter && !paragraphPending_;
}

void RtfReader::EnterText() {
    WritePendingParagraph();
    context_ = kCharacter;
    // Text before any section, paragraph or character word begins the body
    // without a break: a break written after it would stand inside its
    // sentence and cut the sentence in two.
    breakWritten_ = true;
}

void RtfReader::HandleListText() {
    if (ParagraphHasBegun()) {
        EnterCharacter();
        token_ = StoreGroup(false);
        return;
    }
    // A list item's number comes before the paragraph's own words, which
    // its group must not cut from the paragraph: it is written just after
    // the paragraph's start.
    WriteDefaultBreak();
    if (context_ != kParagraph) {
        BeginParagraph();
    }
    holdForParagraph_ = true;
    token_ = StoreGroup(false);
    holdForParagraph_ = false;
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
    // The paragraph's own control words follow its start, each kept (a
    // format holds one extended code only): those that last to "\pard",
    // then those of this paragraph alone.
    for (const CMdfCodeList& codes : {paragraphWords_, paragraphLead_}) {
        for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
            Check(document_->WriteCodeText(codes.GetItem(k)));
        }
    }
    paragraphLead_ = CMdfCodeList();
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
