// Links: a "HYPERLINK" field around the text between a link's codes, its
// instruction copied from the block that the link's number names.

#include "filters/rtf_writer/rtf_writer.h"

#include <limits>
#include <string_view>

#include "filters/rtf_writer/block_output_stream.h"

namespace {

// True when `rtf` is the start of a field up to its result: "{\field"
// opens a group that it leaves open, and no other group stays open or
// closes the field's. Anything else would unbalance the groups written
// around the link's text.
bool IsFieldStart(const std::string& rtf) {
    constexpr std::string_view kFieldWord = "{\\field";
    if (rtf.compare(0, kFieldWord.size(), kFieldWord) != 0) {
        return false;
    }
    std::size_t depth = 0;
    for (std::size_t k = 0; k < rtf.size(); ++k) {
        switch (rtf[k]) {
        case '\\':
            // Binary data could hold braces of its own: no instruction has
            // any, so none is taken.
            if (rtf.compare(k + 1, 3, "bin") == 0) {
                return false;
            }
            ++k;
            break;
        case '{':
            ++depth;
            break;
        case '}':
            if (depth <= 1) {
                return false;
            }
            --depth;
            break;
        default:
            break;
        }
    }
    return depth == 1;
}

} // namespace

void RtfWriter::WriteLinkCodes(const CMdfCodeList& codes) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        // The marks ("cH0") that follow a link's end say nothing more.
        if (!code.Is('c', 'H') || code.GetFlag() != 1) {
            continue;
        }
        if (linkOpen_) {
            CloseLink(true);
        }
        const std::int32_t number = code.GetArg(0).GetNumber();
        if (number != 0) {
            OpenLink(number);
        }
    }
}

void RtfWriter::OpenLink(std::int32_t number) {
    BlockTextStream field;
    if (number < 1 || number > std::numeric_limits<std::uint16_t>::max() ||
        !document_->CopyBlockTo(static_cast<std::uint16_t>(number - 1), field) ||
        !IsFieldStart(field.Text())) {
        return;
    }
    FlushHeldGroup();
    Put(field.Text());
    Put("{\\fldrslt ");
    linkOpen_ = true;
    groupsBeforeLink_ = openGroups_;
    linkFormat_ = CMdfCodeList();
}

void RtfWriter::CloseLink(bool go_on) {
    DropHeldGroup();
    for (; openGroups_ > groupsBeforeLink_; --openGroups_) {
        Put("}");
    }
    Put("}}");
    linkOpen_ = false;
    if (go_on) {
        const CMdfCodeList format = linkFormat_;
        WriteCharacterGroup(format);
    }
    linkFormat_ = CMdfCodeList();
}
