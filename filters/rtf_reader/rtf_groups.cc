// Groups: the braces, the character format saved for each open group, and
// the groups that are stored whole or skipped.

#include "filters/rtf_reader/rtf_reader.h"

#include "documents/mdf_status.h"
#include "filters/rtf/rtf_tokens.h"

namespace {

// Block numbers are written as 'n' numbers and the block store takes
// numbers up to this one.
constexpr std::int32_t kLastBlockNumber = 65534;

} // namespace

bool RtfReader::RaiseDepth() {
    if (depth_ >= kMostDepth) {
        Fail(MDF_INVALIDFILEFORMAT);
        return false;
    }
    ++depth_;
    if (!groupStarts_.SetAtGrow(static_cast<std::uint32_t>(depth_), input_->Tell())) {
        Fail(MDF_MEMORYALLOCERROR);
        return false;
    }
    // A group reads "\u" with the fallback length of the group around it.
    fallbackLengths_[static_cast<std::size_t>(depth_)] =
        fallbackLengths_[static_cast<std::size_t>(depth_ - 1)];
    return true;
}

void RtfReader::OpenGroup() {
    if (!RaiseDepth()) {
        token_ = RTF_STOP;
        return;
    }
    // Saved in every context, so that the "}" of this group never finds
    // the format of an earlier group of the same depth.
    PushGroupFormat(charFormat_, depth_);
}

void RtfReader::CloseGroup() {
    // The outermost group ends the document (or a footnote's text): there
    // is no format to restore. Before any text of a paragraph (a cell
    // ended in the group) the format comes back for the next paragraph's
    // start, with no code written.
    if (depth_ > 1) {
        if (context_ == kDocument || context_ == kSection) {
            charFormat_ = groupFormats_.GetAt(static_cast<std::uint32_t>(depth_));
        } else {
            PopGroupFormat();
        }
    }
    --depth_;
    if (depth_ < 1) {
        token_ = RTF_END;
    }
    if (linkDepth_ > 0 && depth_ < linkDepth_) {
        EndLink();
    }
    if (inHeader_ && depth_ < headerDepth_) {
        EndHeader();
    }
}

void RtfReader::PushGroupFormat(const CMdfCodeList& format, std::int32_t depth) {
    CMdfCodeList saved =
        depth > 1 ? groupFormats_.GetAt(static_cast<std::uint32_t>(depth - 1)) : CMdfCodeList();
    saved.Override(format);
    if (!groupFormats_.SetAtGrow(static_cast<std::uint32_t>(depth), saved)) {
        Fail(MDF_MEMORYALLOCERROR);
    }
}

void RtfReader::PopGroupFormat() {
    const CMdfCodeList saved =
        depth_ > 0 ? groupFormats_.GetAt(static_cast<std::uint32_t>(depth_)) : CMdfCodeList();
    CMdfCodeList restore = saved;
    restore.RemoveMatching(charFormat_);
    // A character format that the group switched on and the enclosing
    // format does not name is switched off again, or "{\b x} y" would leave
    // "y" bold.
    CMdfCodeList plain;
    for (std::uint32_t k = 0; k < charFormat_.GetCount(); ++k) {
        const CMdfCode code = charFormat_.GetItem(k);
        if (code.GetClass() != 'c' || !saved.FindCode('c', code.GetCodeLetter()).IsEmpty()) {
            continue;
        }
        if (plain.IsEmpty()) {
            plain = PlainCodes();
        }
        const CMdfCode off = plain.FindCode('c', code.GetCodeLetter());
        if (!off.IsEmpty() && !off.Equals(code)) {
            restore.AppendCode(off);
        }
    }
    EmitCodes(restore);
    charFormat_ = saved;
}

std::int16_t RtfReader::ReadToGroupEnd() {
    const std::int32_t remembered = depth_;
    while (depth_ >= remembered) {
        const std::int16_t token = NextToken();
        previousToken_ = token;
        if (token == RTF_END) {
            return TakeInputError() ? RTF_STOP : RTF_END;
        }
        if (token == RTF_STOP) {
            return RTF_STOP;
        }
        if (token == OPEN_BRACE && !RaiseDepth()) {
            return RTF_STOP;
        }
        if (token == CLOSE_BRACE) {
            --depth_;
        }
    }
    if (TakeInputError()) {
        return RTF_STOP;
    }
    // A group that closes the outermost one ends the document, as its "}"
    // would in the main loop.
    return depth_ < 1 ? RTF_END : CLOSE_BRACE;
}

std::int16_t RtfReader::SkipGroup() {
    return ReadToGroupEnd();
}

std::int16_t RtfReader::StoreGroup(bool read_again) {
    const std::int32_t after_word = input_->Tell();
    const std::int32_t start =
        depth_ < 1 ? -1 : groupStarts_.GetAt(static_cast<std::uint32_t>(depth_)) - 1;
    if (start < 0 || start >= after_word) {
        // No group is open here (a word before the first "{", or after the
        // document's group was left by a skipped one): the word stays an
        // extended code of its own.
        WriteExtendedCode(tokenText_, hasParameter_, parameter_, persistFlag_);
        return CLOSE_BRACE;
    }
    const std::int32_t remembered = depth_;
    const std::int16_t end_token = ReadToGroupEnd();
    if (end_token == RTF_STOP) {
        return RTF_STOP;
    }
    const std::int32_t block = StoreBytes(start, input_->Tell());
    if (block < 0) {
        return RTF_STOP;
    }
    if (read_again) {
        input_->Seek(after_word);
        depth_ = remembered;
    }
    WriteExtendedCode(CDynString(), true, block, persistFlag_);
    return end_token == RTF_END && !read_again ? RTF_END : CLOSE_BRACE;
}

std::int32_t RtfReader::StoreBytes(std::int32_t start, std::int32_t end) {
    if (nextBlock_ > kLastBlockNumber) {
        Fail(MDF_TOOMANYGRAPHICS);
        return -1;
    }
    blockSource_->Seek(start);
    if (!document_->WriteBlock(*blockSource_, static_cast<std::uint32_t>(end - start),
                               static_cast<std::uint16_t>(nextBlock_))) {
        Fail(document_->GetStatus() != 0 ? document_->GetStatus() : MDF_READERROR);
        return -1;
    }
    return nextBlock_++;
}
