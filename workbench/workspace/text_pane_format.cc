// Character formats of TextPane: a font chosen on the toolbar applied to
// the selection as inline codes, the text's own formats restored behind it.

#include <algorithm>

#include "documents/mdf_document.h"
#include "documents/pane_format.h"
#include "documents/sentence_codes.h"
#include "workbench/workspace/text_pane.h"

namespace {

// Half-points per inch.
constexpr std::int32_t kHalfPointsPerInch = 144;

// `text` without its character codes (class 'c'); other codes and the
// text stay.
CDynString WithoutCharacterCodes(const CDynString& text) {
    CDynString kept;
    const std::uint32_t length = text.GetLength();
    std::uint32_t k = 0;
    while (k < length) {
        if (text.CharAt(k) != '<') {
            kept.AppendChar(text.CharAt(k++));
            continue;
        }
        // A code runs to its closing '>'; one without it runs to the end of the text, and `count`
        // then stops there too. In "x<cb>y" the code starts at 1 and `end` is 4, so `count` is 4
        // and the loop goes on at 5.
        std::uint32_t end = k;
        while (end < length && text.CharAt(end) != '>')
            ++end;
        const std::uint32_t count = (end < length ? end + 1 : end) - k;
        // The count test comes first so that a lone '<' at the very end is kept without reading
        // the character after it.
        if (!(count > 1 && text.CharAt(k + 1) == 'c'))
            kept.Append(text.Mid(k, count));
        k += count;
    }
    return kept;
}

} // namespace

FontChoice TextPane::ChoiceOf(const CharacterFormat& format, const CharAttributes& current) const {
    FontChoice choice;
    choice.name = CDynString(format.face_name.Bytes().c_str());
    const std::int32_t pixels_per_inch = std::max(1, GetPixelsPerInch().height);
    // Pixels become half-points, rounded down: a height of 16 at 96 pixels per inch gives 16 * 144
    // / 96 = 24, which is 12 points. The divisor is held at 1 or more.
    choice.size = format.height * kHalfPointsPerInch / pixels_per_inch;
    choice.name_changed = (format.changes & CharacterFormat::kChangeName) != 0;
    choice.size_changed = (format.changes & CharacterFormat::kChangeSize) != 0 && choice.size > 0;
    const bool weight = (format.changes & CharacterFormat::kChangeWeight) != 0;
    const bool italic = (format.changes & CharacterFormat::kChangeItalic) != 0;
    // Weight and slant are written together: the one not chosen stays.
    const bool bold = weight ? format.weight == 3 : current.font.weight == kTextWeightBold;
    choice.italic = italic ? format.italic : current.font.italic;
    // With neither weight nor slant chosen both flags stay false; otherwise exactly one is set.
    // Choosing italic alone over bold text sets `bold_chosen`, so the bold is written again with
    // the italic.
    choice.bold_chosen = (weight || italic) && bold;
    choice.normal_chosen = (weight || italic) && !bold;
    return choice;
}

bool TextPane::ApplyCharacterFormat(const CharacterFormat& format) {
    PaneFormat& pane_format = document_->GetPaneFormat();
    if (pane_format.document == nullptr)
        return false;
    CTextRange range(layout_->GetSelection().anchor, layout_->GetSelection().end);
    document_->WidenRange(kind_, range);
    // One undo step is recorded over the widened range before the first sentence changes, so a
    // refusal here leaves the text untouched.
    if (!document_->PushUndo(kind_, range)) {
        ReportPendingErrors();
        return false;
    }
    // Both ends are read before any text changes: the codes written behind the selection must
    // restore the format that stood there originally.
    CharAttributes at_start = AttributesAt(range.start);
    CharAttributes at_end = AttributesAt(range.end);
    const FontChoice choice = ChoiceOf(format, at_start);
    CMdfCodeList target = FormatChangeCodes(choice, pane_format.document->GetFontTable());
    pane_format.SetAttributeCodes(at_start);
    pane_format.MergeFontCode(target, choice, at_start.codes);
    const CDynString target_text = target.GetText();
    const CDynString restore_text = pane_format.CodesText(at_end);

    for (std::int32_t sentence = range.start.sentence; sentence <= range.end.sentence; ++sentence) {
        CDynString text;
        if (!document_->GetSentenceText(kind_, sentence, text))
            break;
        const std::uint32_t length = text.GetLength();
        const bool first = sentence == range.start.sentence;
        const bool last = sentence == range.end.sentence;
        // A paragraph starting inside the range starts from its style: the
        // format goes in again behind its code.
        const bool paragraph = !first && IsParagraphStart(text);
        std::uint32_t from = first       ? static_cast<std::uint32_t>(range.start.offset)
                             : paragraph ? kParagraphCodeLength
                                         : 0;
        // Both bounds are taken from `range` here, before the steps below overwrite its offsets
        // with positions in the changed text.
        std::uint32_t to = last ? static_cast<std::uint32_t>(range.end.offset) : length;
        // Offsets past the text are cut to its length, and `to` never falls before `from`. An end
        // of 32767 in a text of 40 characters becomes 40.
        from = std::min(from, length);
        to = std::max(from, std::min(to, length));
        const CDynString middle = WithoutCharacterCodes(text.Mid(from, to - from));
        CDynString changed = text.Mid(0, from);
        if (first || paragraph)
            changed.Append(target_text);
        // The selection starts behind the codes, on the formatted text.
        if (first)
            range.start.offset = static_cast<std::int32_t>(changed.GetLength());
        changed.Append(middle);
        // The end is noted before the restoring codes go in. With "abcdef", range 2 to 4 and 4
        // characters of target codes, the start becomes 6 and the end 8. In a collapsed selection
        // both land between the two groups of codes.
        if (last) {
            range.end.offset = static_cast<std::int32_t>(changed.GetLength());
            changed.Append(restore_text);
        }
        changed.Append(text.Mid(to, length - to));
        if (!document_->SetSentenceText(kind_, sentence, changed))
            break;
    }
    // The offsets have moved with the inserted codes, so the recorded step is given the range as
    // it stands now.
    document_->UpdateUndoRange(range);
    SetSelection(range, false, false);
    ReportPendingErrors();
    RestartCaretTimer();
    return true;
}
