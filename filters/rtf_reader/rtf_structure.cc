// Structure words: paragraphs, sections, tables, headers and footers,
// footnotes, style references and the version.

#include "filters/rtf_reader/rtf_reader.h"

#include <algorithm>

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf_reader/code_values.h"

// Cases that read on through the input (ReadFootnotes, StoreGroup) leave their result in token_,
// so an RTF_STOP met there replaces the structure word that was being handled.
void RtfReader::HandleStructureWord(std::int16_t token) {
    switch (token) {
    case PAR:
        WritePendingParagraph();
        BeginParagraph();
        ClearTabs();
        return;
    case PARD:
        ResetParagraphFormat();
        return;
    case SECTIOND:
        HandleSectionDefaults();
        return;
    case MARGIN_LEFT:
    case MARGIN_RIGHT:
    case MARGIN_TOP:
    case MARGIN_BOTTOM:
        // The difference is the index, so the four tokens must be consecutive with MARGIN_LEFT
        // lowest; HandleSectionDefaults later writes all four values into one "si0" code.
        margins_[static_cast<std::size_t>(token - MARGIN_LEFT)] = Length();
        PassThrough();
        return;
    case MARGIN_SXN_LEFT:
    case MARGIN_SXN_RIGHT:
    case MARGIN_SXN_TOP:
    case MARGIN_SXN_BOTTOM:
        EmitCode(SectionMarginCode(token, document_->GetParagraphCodes().FindCode('s', 'i')));
        PassThrough();
        return;
    case SECTION:
        WritePendingParagraph();
        // Footnotes collected so far are written ahead of the section break. While their texts are
        // being read inFootnotes_ is set, which keeps a section word in a footnote from starting
        // ReadFootnotes again.
        if (!inFootnotes_) {
            token_ = ReadFootnotes();
        }
        WriteBreak(kRtfBodyPart, kRtfSectionBreakEvent);
        EnterSection();
        return;
    case SECT_FORMAT:
        EnterSection();
        PassThrough();
        return;
    case TROWD:
        // A table row also starts a new part of the body, so the waiting footnotes go out before
        // it, as for a section.
        if (!inFootnotes_) {
            token_ = ReadFootnotes();
        }
        WriteBreak(kRtfBodyPart, kRtfRowStartEvent);
        EnterSection();
        EmitCode(CMdfCode("sp0", NumberValue(1), NumberValue(1)));
        EmitCode(CMdfCode("sr0", NumberValue(kRtfRowOrCellFlag)));
        return;
    case TABLE_CELL:
        WritePendingParagraph();
        WriteBreak(kRtfBodyPart, kRtfCellEndEvent);
        EnterSection();
        EmitCode(CMdfCode("sr0", NumberValue(kRtfRowOrCellFlag)));
        return;
    case NESTED_CELL:
        // The cell of a table in a table ends its paragraph and its
        // sentence as a cell does; its word goes back as it came.
        WritePendingParagraph();
        EnterSection();
        EmitCode(CMdfCode("sr0", NumberValue(kRtfRowOrCellFlag)));
        PassThrough();
        return;
    case NESTED_ROW:
        // The group of a table in a table that says what its row is and
        // ends it: kept whole where it stands, the row's last paragraph
        // ended as "\row" ends it.
        EnterSection();
        EmitCode(CMdfCode("sr0", NumberValue(kRtfRowOrCellFlag)));
        token_ = StoreGroup(false);
        return;
    case TABLE_ROW:
        EnterSection();
        EmitCode(CMdfCode("so0", NumberValue(1)));
        return;
    case INTBL:
        EmitCode(CMdfCode("sr0", NumberValue(kRtfInTableFlag)));
        return;
    case HEADER:
        HandleHeader();
        return;
    case FOOT_NOTES:
        HandleFootnote();
        return;
    case STYLE:
        HandleStyleWord();
        return;
    default:
        return;
    }
}

void RtfReader::HandleVersion() {
    // The source format of the document, which its header names.
    document_->SetName("RT");
    // A bare "\rtf" passes, because ReadControlWord sets parameter_ to 1 when no digits follow;
    // "\rtf0" and "\rtf2" both end the reading here.
    if (parameter_ != 1) {
        Fail(MDF_INVALIDFILEFORMAT);
        token_ = RTF_STOP;
    }
}

// The pending paragraph is written first, so that it stands before the new "si0" code. The margins
// are the ones the document's margin words have set up to this point.
void RtfReader::HandleSectionDefaults() {
    WritePendingParagraph();
    paragraphStyle_ = 0;
    context_ = kSection;
    EmitCode(CMdfCode("si0", SignedValue(margins_[0]), SignedValue(margins_[1]),
                      SignedValue(margins_[2]), SignedValue(margins_[3])));
    breakWritten_ = true;
    EnterSection();
    PassThrough();
}

void RtfReader::HandleHeader() {
    WritePendingParagraph();
    inHeader_ = true;
    headerDepth_ = depth_;
    WriteBreak(RtfValueOfWord(RtfStructureParts(), tokenText_, kRtfBodyPart), 0);
    EnterSection();
}

// The order matters: the header's last paragraph is written before the break back to the body, so
// it stays in the part that HandleHeader opened.
void RtfReader::EndHeader() {
    inHeader_ = false;
    WritePendingParagraph();
    WriteBreak(kRtfBodyPart, 0);
    EnterSection();
}

void RtfReader::HandleStyleWord() {
    // Clamped before it is narrowed to 16 bits: "\s-3" becomes style 0 instead of wrapping to a
    // large number.
    const std::int32_t number = std::clamp<std::int32_t>(parameter_, 0, kMdfLargestNumber);
    // The word's first letter tells the kind of style, the same letter ReadStyleSheet keeps as the
    // entry's kind. A paragraph style is only remembered in paragraphStyle_; the other kinds also
    // pass their word through.
    switch (tokenText_.CharAt(0)) {
    case 's':
        EnterParagraph();
        paragraphStyle_ = static_cast<std::uint16_t>(number);
        return;
    case 'c':
        EnterCharacter();
        PassThrough();
        return;
    default: {
        EnterSection();
        // The record comes from styles_, which ReadStyleSheet fills, so the style sheet has to be
        // read before a section style can write its codes.
        const RtfStyleRecord record = FindStyleRecord(styles_, static_cast<std::uint16_t>(number));
        for (std::uint32_t k = 0; k < record.codes.GetCount(); ++k) {
            Check(document_->WriteCodeText(record.codes.GetItem(k)));
        }
        PassThrough();
        return;
    }
    }
}

// The text is not converted here. Its position is noted, a "cl0" reference is written in the body
// and the group is skipped; ReadFootnotes comes back for the text. The count after adding is the
// reference number, so the first footnote gets 1, which matches the i + 1 of its part.
void RtfReader::HandleFootnote() {
    // Where the text begins, and where the footnote's group does.
    const RtfPosition footnote{input_->Tell(),
                               groupStarts_.GetAt(static_cast<std::uint32_t>(depth_))};
    if (!inFootnotes_ && !footnotes_.Add(footnote)) {
        Fail(MDF_MEMORYALLOCERROR);
        return;
    }
    EnterCharacter();
    EmitCode(CMdfCode("cl0", NumberValue(static_cast<std::int32_t>(footnotes_.GetCount()))));
    token_ = SkipGroup();
}

// Reads each waiting footnote by seeking back to its text and running Parse again on this same
// reader, then puts the body's state and input position back. Answers CLOSE_BRACE when all went
// well, also when none was waiting, and RTF_STOP otherwise.
std::int16_t RtfReader::ReadFootnotes() {
    const std::int32_t position = input_->Tell();
    const std::int32_t depth = depth_;
    // The footnotes' texts are read between two parts of the body, which
    // goes on in the formats it had.
    const CMdfCodeList char_format = charFormat_;
    const CMdfCodeList para_format = paraFormat_;
    const RtfCodeListList group_formats = groupFormats_;
    const CDynArray<std::int32_t> group_starts = groupStarts_;
    const CMdfCodeList paragraph_lead = paragraphLead_;
    const CMdfCodeList paragraph_words = paragraphWords_;
    const std::int32_t link_depth = linkDepth_;
    const std::int32_t link_number = linkNumber_;
    paragraphLead_ = CMdfCodeList();
    linkDepth_ = 0;
    inFootnotes_ = true;
    std::int16_t answer = CLOSE_BRACE;
    for (std::uint32_t i = 0; i < footnotes_.GetCount() && answer == CLOSE_BRACE; ++i) {
        const RtfPosition footnote = footnotes_.GetAt(i);
        // A zero position marks a footnote already written. Entries are blanked rather than
        // removed so that numbering runs on: after two footnotes in one section, the next
        // section's first is 3.
        if (footnote.first == 0) {
            continue;
        }
        input_->Seek(footnote.first);
        if (TakeInputError()) {
            answer = RTF_STOP;
            break;
        }
        WriteBreak(kRtfFootnotePart, static_cast<std::int32_t>(i + 1));
        // The footnote's group is read as if it were the outermost one, at depth 1. Its start goes
        // into the same slot, because a group stored from within the text is located through
        // groupStarts_.
        depth_ = 1;
        groupStarts_.SetAtGrow(1, footnote.second);
        const int read = Parse();
        footnotes_.SetAtGrow(i, RtfPosition{0, 0});
        if (read == 0) {
            answer = RTF_STOP;
        }
    }
    inFootnotes_ = false;
    depth_ = depth;
    charFormat_ = char_format;
    paraFormat_ = para_format;
    groupFormats_ = group_formats;
    groupStarts_ = group_starts;
    paragraphLead_ = paragraph_lead;
    paragraphWords_ = paragraph_words;
    linkDepth_ = link_depth;
    linkNumber_ = link_number;
    // The body goes on right after the word that called for the footnotes; a failed seek would
    // leave it reading elsewhere, so that stops the reader.
    input_->Seek(position);
    if (TakeInputError()) {
        answer = RTF_STOP;
    }
    return answer;
}
