/*
 * Makes access paths for common cases and writes a path out as rule language text. ToText goes
 * from the node path through referents, pair and translation to the side. Each part before the
 * side is followed by its own dot, so an absent part leaves no stray separator.
 */
#include "model/access_path.h"

#include "rulelang/vocabulary/part_of_speech.h"

namespace {

// A selector that counts: the n-th, the first or the last.
bool IsCountedSelector(std::int32_t selector) {
    return selector > 0 || selector == CAccessPath::kSelectFirst ||
           selector == CAccessPath::kSelectLast;
}

// Expects a selector that IsCountedSelector accepts; 0 or kSelectByPartOfSpeech would fall through
// to the number conversion.
CDynString CountedSelectorText(std::int32_t selector) {
    if (selector == CAccessPath::kSelectFirst) {
        return "First";
    }
    if (selector == CAccessPath::kSelectLast) {
        return "Last";
    }
    return CDynString::FromLong(selector, 0, 0, ' ');
}

// "<name>[<value>]."
void AppendSelector(CDynString& text, const char* name, const CDynString& value) {
    text.Append(name);
    text.AppendChar('[');
    text.Append(value);
    text.Append("].");
}

} // namespace

CAccessPath CAccessPath::OnSide(std::uint32_t side) {
    CAccessPath path;
    path.SetSide(side);
    return path;
}

CAccessPath CAccessPath::PrimaryOnSide(std::uint32_t side) {
    CAccessPath path = OnSide(side);
    path.SetAccessMode(kAccessPrimary);
    return path;
}

CDynString CAccessPath::ToText() const {
    CDynString text = node_path_.ToText();
    if (text.GetLength() != 0) {
        text.AppendChar('.');
    }
    if (access_mode_ == kAccessPrimary) {
        text.Append("Primary.");
    } else if (access_mode_ == kAccessReferents) {
        text.Append("Referents.");
    }
    // With no steps, kAccessPrimary, pair selector 2, translation selector -1 and side 1, the text
    // is "Primary.CPair[2].Trans[First].Target". A pair selector of -3 adds nothing, since -3 has
    // a meaning for translations alone.
    if (IsCountedSelector(pair_selector_)) {
        AppendSelector(text, "CPair", CountedSelectorText(pair_selector_));
    }
    if (IsCountedSelector(trans_selector_)) {
        AppendSelector(text, "Trans", CountedSelectorText(trans_selector_));
    } else if (trans_selector_ == kSelectByPartOfSpeech) {
        AppendSelector(text, "Trans", PosDisplayName(part_of_speech_));
    }
    text.Append(IsTarget() ? "Target" : "Source");
    return text;
}
