// Formatting codes: paragraph and character codes, styles, character
// groups, raw control words and stored byte blocks, footnote copies.

#include "filters/rtf_writer/rtf_writer.h"

#include <algorithm>
#include <array>
#include <cstring>
#include <limits>

#include "filters/mdf/tab_list.h"
#include "filters/rtf/rtf_code_map.h"
#include "filters/rtf/rtf_units.h"
#include "filters/rtf_writer/block_output_stream.h"

namespace {

// True when a later code of `codes` has the letters of code k: of two
// formats of one kind in a list the later one counts, and only it is
// written.
bool OverriddenLater(const CMdfCodeList& codes, std::uint32_t k) {
    const CMdfCode code = codes.GetItem(k);
    for (std::uint32_t later = k + 1; later < codes.GetCount(); ++later) {
        // Only class and letter are compared, so a later code overrides an earlier one even when
        // their arguments differ.
        if (codes.GetItem(later).Is(code.GetClass(), code.GetCodeLetter())) {
            return true;
        }
    }
    return false;
}

bool FlagOn(const CMdfCode& code) {
    // Only the low byte of the argument counts: 1 is on, 0 and 256 are off.
    return (code.GetArg(0).GetNumber() & 0xff) != 0;
}

CDynString Twips(const CMdfCode& code, std::uint32_t k) {
    return FormatNumber(MdfToTwips(code.GetArg(k).GetNumber()));
}

// RTF readers take "\sl" and "\slmult" as 16-bit numbers: a value outside
// that range is held at its edge rather than wrapped.
CDynString Short(std::int32_t value) {
    // For example, 40000 becomes 32767 and -40000 becomes -32768, while 240 stays as it is.
    return FormatNumber(std::clamp<std::int32_t>(value, std::numeric_limits<std::int16_t>::min(),
                                                 std::numeric_limits<std::int16_t>::max()));
}

// A control word's name as an extended code keeps it: letters, or one
// symbol that neither opens nor closes a group nor starts a word, so that
// the name cannot change the groups of the output.
bool IsControlName(const CDynString& name) {
    const char* text = name.GetStr();
    const std::uint32_t length = name.GetLength();
    if (length == 1) {
        // strchr also finds the terminating zero of its list, so a name made of one zero byte is
        // refused as well.
        return std::strchr("{}\\ \r\n", text[0]) == nullptr;
    }
    // Digits are refused here because a word's number comes from the code's third argument. An
    // empty name would pass, but WriteExtendedCode takes empty names as block copies before it
    // asks.
    return std::all_of(text, text + length,
                       [](char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); });
}

} // namespace

// Three passes over the list fix the order of the output whatever the order of the codes. Extended
// codes go before character codes, so a hidden-text group opened by "v" encloses the character
// formatting that follows.
void RtfWriter::WriteFormatCodes(const CMdfCodeList& codes) {
    WriteParagraphCodes(codes);
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        if (code.GetClass() == 'e') {
            WriteExtendedCode(code);
        }
    }
    WriteCharacterCodes(codes);
}

void RtfWriter::WriteParagraphCodes(const CMdfCodeList& codes) {
    bool spacing_met = false;
    std::int32_t spacing = 0;
    std::int32_t multiple = 0;
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        if (code.GetClass() != 'p' || OverriddenLater(codes, k)) {
            continue;
        }
        switch (code.GetCodeLetter()) {
        case 'b':
            if (const char* word = RtfWordOfValue(RtfAlignments(), code.GetArg(0).GetNumber())) {
                Put(CDynString("\\") + word + " ");
            }
            break;
        case 'k':
            Put("\\li" + Twips(code, 0) + "\\ri" + Twips(code, 1) + "\\fi" + Twips(code, 2) + " ");
            break;
        case 'l':
            Put("\\sb" + Twips(code, 0) + " ");
            break;
        case 'm':
            Put("\\sa" + Twips(code, 0) + " ");
            break;
        case 'H':
            // "H" and "S" may come in either order, so both are only noted here and written as one
            // pair after the loop. An "S" without an "H" writes nothing.
            spacing_met = true;
            spacing = MdfToTwips(code.GetArg(0).GetNumber());
            break;
        case 'S':
            // The argument counts in 256ths and the division drops the rest: 256 gives 1, 512
            // gives 2, 255 gives 0.
            multiple = code.GetArg(0).GetNumber() / 256;
            break;
        case 't':
            WriteTabStops(code);
            break;
        default:
            break;
        }
    }
    if (spacing_met) {
        Put("\\sl" + Short(spacing) + " \\slmult" + Short(multiple) + " ");
    }
}

void RtfWriter::WriteTabStops(const CMdfCode& code) {
    CMdfTabList tabs;
    if (tabs.FromCode(code) != 0) {
        return;
    }
    constexpr std::int32_t kBarTab = 4;
    for (std::uint16_t k = 0; k < tabs.GetCount(); ++k) {
        const std::uint8_t type = tabs.GetType(k);
        const CDynString position = FormatNumber(MdfToTwips(tabs.GetPosition(k)));
        CDynString stop;
        // The low three bits of the type are the alignment and the bits above them the leader:
        // type 10 is leader 1 with alignment 2. In RTF both words must stand before the position
        // they apply to.
        if (const char* leader = RtfWordOfValue(RtfTabLeaders(), type >> 3)) {
            stop = CDynString("\\") + leader + " ";
        }
        const std::int32_t alignment = type & 7;
        if (alignment == kBarTab) {
            // A bar tab has its own position word, so it takes neither an alignment word nor
            // "\tx".
            stop = stop + "\\tb" + position + " ";
        } else {
            if (const char* word = RtfWordOfValue(RtfTabAlignments(), alignment)) {
                stop = stop + "\\" + word + " ";
            }
            stop = stop + "\\tx" + position + " ";
        }
        Put(stop);
    }
}

void RtfWriter::WriteCharacterCodes(const CMdfCodeList& codes) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        const char letter = code.GetCodeLetter();
        // Footnote marks ("l") are exempt from overriding: each names a footnote of its own, and
        // skipping an earlier one would lose its text.
        if (code.GetClass() != 'c' || (letter != 'l' && OverriddenLater(codes, k))) {
            continue;
        }
        switch (letter) {
        case 'a':
        case 'b':
        case 'c':
        case 'e':
        case 'f':
            // A letter added to these cases needs an entry in RtfCharacterSwitches, because the
            // word found is used without a null test. A "0" after the word switches the format
            // off.
            Put(CDynString("\\") + RtfWordOfValue(RtfCharacterSwitches(), letter) +
                (FlagOn(code) ? " " : "0 "));
            break;
        case 'g': {
            // One code gives both font and size, looked up in fontList_, which has to be built
            // before the body is replayed. WriteFontTable and Write see to that.
            const RtfFontRecord font =
                FindFontRecord(fontList_, static_cast<std::int16_t>(code.GetArg(0).GetNumber()));
            Put("\\f" + FormatNumber(font.rtfNumber) + "\\fs" + FormatNumber(font.size) + " ");
            break;
        }
        case 'i':
            // The cast brings back the sign of a 16-bit value: 65535 is looked up as -1. A value
            // without a word writes nothing.
            if (const char* word = RtfWordOfValue(
                    RtfScriptPositions(), static_cast<std::int16_t>(code.GetArg(0).GetNumber()))) {
                Put(CDynString("\\") + word + " ");
            }
            break;
        case 'j':
            if (code.GetArg(0).GetNumber() == 99) {
                Put("\\cf" + FormatNumber(code.GetArg(1).GetNumber()) + "\\cb" +
                    FormatNumber(code.GetArg(2).GetNumber()) + " ");
            } else {
                Put("\\cf0\\cb0 ");
            }
            break;
        case 'k':
            Put(CDynString("\\") +
                RtfWordOfUnderline({static_cast<std::int16_t>(code.GetArg(0).GetNumber()),
                                    static_cast<std::int16_t>(code.GetArg(1).GetNumber())}) +
                " ");
            break;
        case 'l':
            CopyFootnote(code.GetArg(0).GetNumber());
            break;
        default:
            break;
        }
    }
}

void RtfWriter::WriteParagraphStyle(const CMdfCodeList& codes) {
    const CMdfCode first = codes.GetItem(0);
    if (first.Is('p', 'a')) {
        ApplyStyle(first);
    }
}

void RtfWriter::ApplyStyle(const CMdfCode& code) {
    const auto number = static_cast<std::uint16_t>(code.GetArg(0).GetNumber());
    CMdfStyleTable& styles = document_->GetStyleTable();
    const CMdfCodeList own = styles.GetOwnDefinition(number);
    CMdfCodeList list;
    if (styles.GetName(number).GetLength() == 0) {
        const std::uint16_t base = styles.GetBaseStyle(number);
        // A style that names itself as its base has none, and the list then starts empty.
        if (base != number) {
            list = styles.GetDefinition(base);
        }
        const std::uint16_t output = styles.GetOrigin(number);
        if (output != 0) {
            Put("\\s" + FormatNumber(output) + " ");
        }
    }
    // The style's own codes are set after those of the base, so where both set the same format the
    // own value counts.
    for (std::uint32_t k = 0; k < own.GetCount(); ++k) {
        list.SetCodeInPlace(own.GetItem(k));
    }
    WriteFormatCodes(list);
}

void RtfWriter::WriteCharacterGroup(const CMdfCodeList& codes) {
    // Links come first so that the new group lies inside a link opened here, or after one closed
    // here. Closing a link calls this method again with linkFormat_, which holds no link codes, so
    // the recursion stops there.
    WriteLinkCodes(codes);
    if (linkOpen_) {
        // What is set inside the link goes on after it.
        for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
            const CMdfCode code = codes.GetItem(k);
            // linkFormat_ is replayed when the link ends: a link code kept in it would act on
            // links again, and a footnote mark would copy its footnote twice.
            if (!code.Is('c', 'H') && !code.Is('c', 'l')) {
                linkFormat_.SetCode(code);
            }
        }
    }
    // The group is held back until something follows it: a group without
    // formatting is taken back at once, and one that closes before any
    // text (CloseGroups) is never written.
    FlushHeldGroup();
    // Taken after the flush and before the codes are written, so that the difference below counts
    // just the groups this call opens.
    const std::size_t open_before = openGroups_;
    holdingGroup_ = true;
    heldGroup_ = "\r\n{";
    WriteFormatCodes(codes);
    holdingGroup_ = false;
    // Unchanged text means that no code wrote anything. Empty text means something else: a
    // footnote or a block copy has already flushed the group, so its brace is in the output and
    // must be counted as open.
    if (heldGroup_ == "\r\n{") {
        heldGroup_.clear();
        return;
    }
    // With one hidden-text code, WriteExtendedCode has added 1 and this adds 1, so heldGroups_
    // becomes 2 and DropHeldGroup takes both off again.
    ++openGroups_;
    // The hidden-text groups it opened go with it when it is dropped.
    heldGroups_ = heldGroup_.empty() ? 0 : openGroups_ - open_before;
}

bool RtfWriter::WriteExtendedCode(const CMdfCode& code) {
    const CDynString name = code.GetArg(0).GetText();
    if (name.GetLength() != 0) {
        // A refused name is skipped without becoming an error, and the export goes on.
        if (!IsControlName(name)) {
            return status_ == 0;
        }
        if (name.GetLength() == 1 && name.CharAt(0) == 'v') {
            // Hidden text ends with the group.
            Put("\r\n{");
            ++openGroups_;
        }
        CDynString word = "\\" + name;
        // The second argument tells whether the word has a number: "li" with 1 and 720 gives
        // "\li720", with 0 just "\li".
        if ((code.GetArg(1).GetNumber() & 0xff) != 0) {
            word = word + FormatNumber(code.GetArg(2).GetNumber());
        }
        Put(word + " ");
        return status_ == 0;
    }
    const std::int32_t block = code.GetArg(2).GetNumber();
    // The range is tested before the cast, which would turn 65536 into block 0.
    if (status_ == 0 && block >= 0 && block <= std::numeric_limits<std::uint16_t>::max()) {
        // The block goes straight to output_ and not through Put, so the held group has to be
        // written first and the output's error collected afterwards.
        FlushHeldGroup();
        BlockOutputStream stream(*output_);
        document_->CopyBlockTo(static_cast<std::uint16_t>(block), stream);
        TakeOutputError();
    }
    return status_ == 0;
}

void RtfWriter::CloseGroups() {
    // CloseLink ends only the groups opened inside the link. With one group open before it and
    // three now, it closes two and then the link, and the loop below closes the last.
    if (linkOpen_) {
        CloseLink(false);
    }
    // This lowers openGroups_ by the groups that were never written, so it must run before the
    // loop, which would otherwise write braces for them.
    DropHeldGroup();
    for (; openGroups_ > 0; --openGroups_) {
        Put("}");
    }
}

void RtfWriter::CopyFootnote(std::int32_t number) {
    // A mark inside a captured footnote would read the file being written.
    if (capturePass_ || number < 1 || static_cast<std::size_t>(number) > footnoteIndex_.size()) {
        return;
    }
    // Marks count from 1: mark 1 reads entry 0.
    const FootnoteEntry& entry = footnoteIndex_[static_cast<std::size_t>(number) - 1];
    footnoteStream_->Seek(entry.start);
    if (footnoteStream_->GetError() != FILE_OK) {
        footnoteStream_->ClearError();
        return;
    }
    Put("\r\n{\\footnote ");
    // The opening may just have joined a group still being held. Flushing sends both out, so the
    // footnote's text is not gathered in memory and the group can no longer be dropped.
    FlushHeldGroup();
    std::array<char, 4096> buffer;
    // Copies in pieces of at most 4096 bytes: a footnote of 10000 takes reads of 4096, 4096 and
    // 1808. If the capture file ends early the loop stops, and the group is still closed below.
    for (std::int32_t left = entry.length; left > 0 && status_ == 0;) {
        const std::uint32_t count = footnoteStream_->Read(
            buffer.data(), static_cast<std::uint32_t>(std::min<std::int32_t>(left, buffer.size())));
        if (count == 0) {
            break;
        }
        Put(buffer.data(), count);
        left -= static_cast<std::int32_t>(count);
    }
    // An error left by these reads would make the next mark's check after Seek skip its footnote.
    footnoteStream_->ClearError();
    Put("}");
}
