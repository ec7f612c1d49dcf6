// The body: items replayed as RTF, section items and structure breaks.

#include "filters/rtf_writer/rtf_writer.h"

#include "documents/mdf_reader.h"
#include "documents/mdf_unicode_char.h"
#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_unicode.h"
#include "filters/rtf/rtf_units.h"

bool RtfWriter::RunPass() {
    while (status_ == 0 && document_->ReadNext()) {
        WriteItem();
    }
    if (document_->GetStatus() != 0) {
        Fail(document_->GetStatus());
    }
    return status_ == 0;
}

void RtfWriter::WriteItem() {
    const int kind = document_->GetItemKind();
    if (kind == kMdfItemStyle) {
        WriteSectionCodes(document_->GetItemCodes());
        return;
    }
    // The first pass writes only the footnotes' texts; the second skips
    // them, for they are copied in at their marks.
    if (capturePass_ != inFootnote_) {
        return;
    }
    switch (kind) {
    case kMdfItemText:
        WriteBodyText(EscapeText(document_->GetItemText()));
        return;
    case kMdfItemParagraph:
        WriteParagraphStart(document_->GetItemCodes());
        return;
    case kMdfItemExtended: {
        const CMdfCode code = document_->GetItemCodes().GetItem(0);
        const std::uint32_t character = UnicodeCharOf(code);
        if (character != 0) {
            WriteBodyText(RtfUnicodeWord(character));
        } else {
            WriteExtendedCode(code);
        }
        return;
    }
    case kMdfItemCharacter:
        cellEmpty_ = false;
        rowHasContent_ = rowHasContent_ || !capturePass_;
        WriteCharacterGroup(document_->GetItemCodes());
        return;
    default:
        return;
    }
}

void RtfWriter::WriteBodyText(const std::string& rtf) {
    // Text written is a paragraph begun: the next paragraph start ends it,
    // whether or not a start opened it.
    suppressParagraphMark_ = false;
    cellEmpty_ = false;
    rowHasContent_ = rowHasContent_ || !capturePass_;
    Put(rtf);
}

void RtfWriter::WriteParagraphStart(const CMdfCodeList& codes) {
    cellEmpty_ = false;
    // A link ends with its paragraph, before the paragraph's mark.
    if (linkOpen_) {
        CloseLink(false);
    }
    DropHeldGroup();
    if (suppressParagraphMark_) {
        suppressParagraphMark_ = false;
    } else {
        Put("\r\n\\par ");
    }
    CloseGroups();
    Put("\\pard ");
    if (!capturePass_) {
        if (rowFlag_ != 0) {
            Put("\\intbl ");
        }
        rowFlag_ = 0;
    }
    WriteParagraphStyle(codes);
    // The body's paragraph is open until a mark or a break ends it, an
    // empty one too: before a table row it still gets its mark.
    rowHasContent_ = !capturePass_;
}

bool RtfWriter::ContinuesOpenParagraph(const CMdfCode& code) const {
    return code.GetCodeLetter() == 'v' && code.GetArg(0).GetNumber() == kRtfBodyPart &&
           code.GetArg(1).GetNumber() == 0 && rowHasContent_ && !inFootnote_ &&
           openHeaderGroups_ == 0;
}

bool RtfWriter::MarksParagraphInTable(const CMdfCode& code) {
    return code.GetCodeLetter() == 'r' && code.GetArg(0).GetNumber() == kRtfInTableFlag;
}

void RtfWriter::WriteSectionCodes(const CMdfCodeList& codes) {
    bool ends_paragraph = codes.GetCount() == 0;
    bool paragraph_ended = ends_paragraph;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        // The body's break after text that began the document without a
        // paragraph start goes on with that text's paragraph.
        if (ContinuesOpenParagraph(code)) {
            continue;
        }
        // "\intbl" says only that the next paragraph stands in a table:
        // the paragraph before it goes on to its own mark.
        if (MarksParagraphInTable(code)) {
            if (capturePass_ == inFootnote_) {
                rowFlag_ = kRtfInTableFlag;
            }
            continue;
        }
        if (!ends_paragraph) {
            CloseGroups();
            suppressParagraphMark_ = true;
            ends_paragraph = true;
        }
        const char letter = code.GetCodeLetter();
        // Outside the part a pass writes, only the breaks count: they say
        // where footnotes begin and end.
        if (capturePass_ != inFootnote_ && letter != 'v') {
            continue;
        }
        switch (letter) {
        case 'i':
            Put("\\marglsxn" + FormatNumber(MdfToTwips(code.GetArg(0).GetNumber())) + "\\margrsxn" +
                FormatNumber(MdfToTwips(code.GetArg(1).GetNumber())) + "\\margtsxn" +
                FormatNumber(MdfToTwips(code.GetArg(2).GetNumber())) + "\\margbsxn" +
                FormatNumber(MdfToTwips(code.GetArg(3).GetNumber())) + " ");
            break;
        case 'o':
            rowFlag_ = 0;
            Put("\\pard \\intbl \\row ");
            break;
        case 'r':
            rowFlag_ = static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
            break;
        case 'v':
            WriteStructureBreak(code);
            // A footnote's text stands apart from the body, whose
            // paragraph goes on after it.
            if (code.GetArg(0).GetNumber() == kRtfFootnotePart) {
                continue;
            }
            break;
        default:
            continue;
        }
        rowHasContent_ = false;
        paragraph_ended = true;
    }
    if (paragraph_ended) {
        rowHasContent_ = false;
    }
}

void RtfWriter::EndCapturedFootnote() {
    if (inFootnote_ && capturePass_ && !footnoteIndex_.empty()) {
        footnoteIndex_.back().length = OutputPosition() - footnoteIndex_.back().start;
    }
}

void RtfWriter::CloseHeaderGroups() {
    for (; openHeaderGroups_ > 0; --openHeaderGroups_) {
        Put("}");
    }
}

void RtfWriter::WriteStructureBreak(const CMdfCode& code) {
    EndCapturedFootnote();
    CloseHeaderGroups();
    inFootnote_ = false;
    const std::int32_t part = code.GetArg(0).GetNumber();
    if (part == kRtfBodyPart) {
        switch (code.GetArg(1).GetNumber()) {
        case kRtfSectionBreakEvent:
            Put("\r\n\\sect ");
            break;
        case kRtfCellStartEvent:
            cellEmpty_ = true;
            break;
        case kRtfCellEndEvent:
            if (cellEmpty_) {
                Put("\\pard \\intbl ");
            }
            Put("\\cell \r\n");
            cellEmpty_ = true;
            break;
        case kRtfRowStartEvent:
            if (rowHasContent_) {
                Put("\\par ");
            }
            Put("\r\n\\trowd ");
            cellEmpty_ = true;
            break;
        default:
            break;
        }
        return;
    }
    if (part == kRtfFootnotePart) {
        inFootnote_ = true;
        if (capturePass_) {
            footnoteIndex_.push_back(FootnoteEntry{OutputPosition(), 0});
        }
        return;
    }
    const char* word = RtfWordOfValue(RtfStructureParts(), part);
    if (word != nullptr) {
        Put("\r\n{\\");
        Put(word);
        Put(" ");
        ++openHeaderGroups_;
    }
}
