// The image of a compiled ruleset: its byte layout is described with the
// class.

#include <cstring>

#include "core/record_bytes.h"
#include "rulelang/program/rule_program.h"

bool CRuleProgram::Load(const CBlockDyn& image) {
    // With the old code gone, a null code_ further down means that this image gave no code.
    DropCode();
    index_.Clear();
    CRecordReader reader(image.GetData(), image.GetLength());
    std::uint16_t table_length = 0;
    const unsigned char* table = nullptr;
    std::uint16_t code_length = 0;
    const unsigned char* code = nullptr;
    // The reads run in image order and stop at the first failure, so each length is known before
    // the bytes it measures. Requiring the remainder to equal the code length rules out both a
    // cut-off image and trailing bytes.
    const bool sound = reader.Byte(kind_) && reader.ZeroText(name_) && reader.Word(loop_start_) &&
                       reader.Word(table_length) && reader.Bytes(table_length, table) &&
                       constants_.Load(table, table_length) && reader.Word(code_length) &&
                       code_length != 0 && reader.Remaining() == code_length;
    if (sound) {
        ReserveCode(code_length);
        reader.Bytes(code_length, code);
    }
    if (code_ == nullptr) {
        // A malformed image; or a code length the program cannot hold.
        error_ = kErrorMalformedImage;
        return false;
    }
    std::memcpy(code_.get(), code, code_length);
    code_length_ = code_length;
    // The index reads the code through this program, so bytes and length must be in place first.
    index_.Build(*this);
    return true;
}

void CRuleProgram::SkipRepeatedTests() {
    const CDynArray<CRuleIndex::FailureJump>& jumps = index_.FailureJumps();
    for (std::uint32_t i = 0; i < jumps.GetCount(); ++i) {
        // The target word starts one byte after the jump's recorded offset. It is overwritten in
        // place, so no other offset moves.
        PatchWord(jumps.GetAt(i).at + 1u, jumps.GetAt(i).target);
    }
}

CBlockDyn CRuleProgram::Save() {
    // Comes before the error test because resolving labels may itself set the error word.
    ResolveLabels();
    if (error_ != 0 || code_length_ == 0) {
        return CBlockDyn();
    }
    const CBlockDyn table = constants_.Save();
    if (table.GetLength() == 0) {
        return CBlockDyn();
    }
    const std::uint32_t name_length = name_.GetLength();
    CBlockDyn image;
    // The sum follows the writes below: a two-character name, a 10-byte table and 5 code bytes
    // take 1 + 3 + 2 + 2 + 10 + 2 + 5 = 25.
    CRecordWriter writer(
        image.GetBuffer(1 + name_length + 1 + 2 + 2 + table.GetLength() + 2 + code_length_));
    writer.Byte(kind_);
    writer.ZeroText(name_);
    writer.Word(loop_start_);
    writer.Word(static_cast<std::uint16_t>(table.GetLength()));
    writer.Bytes(table.GetData(), table.GetLength());
    writer.Word(code_length_);
    writer.Bytes(code_.get(), code_length_);
    return image;
}
