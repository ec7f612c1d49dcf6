// Fields: a "HYPERLINK" field becomes a link around the text of its
// result, which is read as the body's text; any other field is kept whole.

#include "filters/rtf_reader/rtf_reader.h"

#include <cctype>
#include <string>

#include "filters/rtf/rtf_tokens.h"
#include "filters/rtf_reader/code_values.h"

namespace {

constexpr char kHyperlink[] = "HYPERLINK";
// The instruction's first characters are enough to name its field.
constexpr std::size_t kInstructionStart = sizeof kHyperlink;

bool NamesHyperlink(const std::string& instruction) {
    const std::size_t first = instruction.find_first_not_of(' ');
    if (first == std::string::npos) {
        return false;
    }
    const std::string_view word(kHyperlink);
    for (std::size_t k = 0; k < word.size(); ++k) {
        if (first + k >= instruction.size() ||
            std::toupper(static_cast<unsigned char>(instruction[first + k])) != word[k]) {
            return false;
        }
    }
    const std::size_t after = first + word.size();
    return after == instruction.size() || instruction[after] == ' ' || instruction[after] == '"';
}

} // namespace

void RtfReader::HandleField() {
    EnterCharacter();
    const std::int32_t after_word = input_->Tell();
    const CDynString word = tokenText_;
    const bool has_parameter = hasParameter_;
    const std::int32_t parameter = parameter_;
    std::int32_t result_brace = 0;
    std::int32_t result_text = 0;
    // One link at a time: a link inside a link's text is kept as a field.
    if (linkDepth_ == 0 && depth_ >= 1 && nextBlock_ < kMostLinks &&
        ScanHyperlink(result_brace, result_text)) {
        if (!StartLink(result_brace, result_text)) {
            token_ = RTF_STOP;
        }
        return;
    }
    if (status_ != 0) {
        token_ = RTF_STOP;
        return;
    }
    input_->Seek(after_word);
    tokenText_ = word;
    hasParameter_ = has_parameter;
    parameter_ = parameter;
    token_ = StoreGroup(false);
}

bool RtfReader::ScanHyperlink(std::int32_t& result_brace, std::int32_t& result_text) {
    // The groups open inside the field, the level of its instruction's
    // group while it is read (0 outside it), and where the last "{" stood
    // when the token just read is the first word of its group.
    std::int32_t level = 0;
    std::int32_t instruction_level = 0;
    std::int32_t opened_at = -1;
    std::string instruction;
    for (;;) {
        const std::int16_t token = NextToken();
        if (token == RTF_END || token == RTF_STOP || TakeInputError()) {
            return false;
        }
        if (token == OPEN_BRACE) {
            ++level;
            opened_at = input_->Tell() - 1;
            continue;
        }
        if (token == CLOSE_BRACE) {
            if (level == 0) {
                return false;
            }
            instruction_level = level == instruction_level ? 0 : instruction_level;
            --level;
            opened_at = -1;
            continue;
        }
        if (token == ASTERISK && opened_at >= 0) {
            continue;
        }
        if (opened_at >= 0 && level == 1) {
            if (tokenText_ == CDynString("fldinst")) {
                instruction_level = 1;
            } else if (tokenText_ == CDynString("fldrslt")) {
                result_brace = opened_at;
                result_text = input_->Tell();
                return NamesHyperlink(instruction);
            }
        }
        opened_at = -1;
        if (instruction_level > 0 && (token == RTF_TEXT || token == HEX_VALUE) &&
            instruction.size() < kInstructionStart) {
            instruction.append(tokenText_.GetStr(), tokenText_.GetLength());
        }
    }
}

bool RtfReader::StartLink(std::int32_t result_brace, std::int32_t result_text) {
    // The field up to its result is kept for the way back; the link is
    // numbered by that block, from 1.
    const std::int32_t field_start = groupStarts_.GetAt(static_cast<std::uint32_t>(depth_)) - 1;
    const std::int32_t block = StoreBytes(field_start, result_brace);
    if (block < 0) {
        return false;
    }
    linkNumber_ = block + 1;
    linkDepth_ = depth_;
    EnterText();
    EmitCode(CMdfCode("cH1", NumberValue(linkNumber_)));
    // The result's group opens as any other; its text follows its word.
    input_->Seek(result_brace + 1);
    OpenGroup();
    input_->Seek(result_text);
    return status_ == 0;
}

void RtfReader::EndLink() {
    // As the HTML filter ends a link: the link off, then the marks of the
    // link that ends and of none.
    EmitCode(CMdfCode("cH1", NumberValue(0)));
    EmitCode(CMdfCode("cH0", NumberValue(linkNumber_)));
    EmitCode(CMdfCode("cH0", NumberValue(0)));
    linkDepth_ = 0;
    linkNumber_ = 0;
}
