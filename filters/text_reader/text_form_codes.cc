/*
 * Turns a TextForm, and a paragraph's departures from it, into MDF codes and back. Flags and enum
 * numbers go into a code's arguments in a fixed order, and TakeTextFormCode reads them by the same
 * positions, so a builder and its branch there must change together. The paragraph readers look
 * for one code in a format list and take its absence as an answer too.
 */
#include "filters/text_reader/text_form_codes.h"

#include "documents/mdf_value.h"

namespace {

CMdfValue Flag(bool value) {
    return CMdfValue(kMdfValueFlag, value ? 1 : 0);
}

CMdfValue Number(LineEnd end) {
    return CMdfValue(kMdfValueNumber, static_cast<std::int32_t>(end));
}

LineEnd LineEndOf(const CMdfValue& value) {
    // The number is matched, not cast, so a 7 in a document gives kCrLf and not a LineEnd without
    // a name.
    switch (value.GetNumber()) {
    case static_cast<std::int32_t>(LineEnd::kLf):
        return LineEnd::kLf;
    case static_cast<std::int32_t>(LineEnd::kCr):
        return LineEnd::kCr;
    default:
        return LineEnd::kCrLf;
    }
}

} // namespace

std::string_view LineEndBytes(LineEnd end) {
    switch (end) {
    case LineEnd::kLf:
        return "\n";
    case LineEnd::kCr:
        return "\r";
    case LineEnd::kCrLf:
        break;
    }
    // Also reached by a value outside the enum, so there is a result for every input.
    return "\r\n";
}

CMdfCode EncodingCode(const TextForm& form) {
    return CMdfCode("dU0", Flag(form.utf8), Flag(form.byteOrderMark));
}

CMdfCode LineEndCode(const TextForm& form) {
    return CMdfCode("dL0", Number(form.lineEnd), Flag(form.lastLineEnded));
}

CMdfCode Utf16Code(const TextForm& form) {
    // TextReader::Read leaves this code out for kNone, which a fresh TextForm already holds.
    return CMdfCode("dV0", CMdfValue(kMdfValueNumber, static_cast<std::int32_t>(form.utf16)));
}

CMdfCode OneLineParagraphCode() {
    return CMdfCode("pW0", Flag(false));
}

CMdfCode ParagraphLineEndCode(LineEnd end) {
    return CMdfCode("pL0", Number(end));
}

bool TakeTextFormCode(const CMdfCode& code, TextForm& form) {
    if (code.Is('d', 'U')) {
        form.utf8 = code.GetArg(0).GetNumber() != 0;
        form.byteOrderMark = code.GetArg(1).GetNumber() != 0;
        return true;
    }
    if (code.Is('d', 'L')) {
        form.lineEnd = LineEndOf(code.GetArg(0));
        form.lastLineEnded = code.GetArg(1).GetNumber() != 0;
        return true;
    }
    if (code.Is('d', 'V')) {
        // An unknown order, 3 for instance, gives kNone, and the code still counts as taken.
        switch (code.GetArg(0).GetNumber()) {
        case static_cast<std::int32_t>(Utf16Order::kLittleEndian):
            form.utf16 = Utf16Order::kLittleEndian;
            break;
        case static_cast<std::int32_t>(Utf16Order::kBigEndian):
            form.utf16 = Utf16Order::kBigEndian;
            break;
        default:
            form.utf16 = Utf16Order::kNone;
            break;
        }
        return true;
    }
    return false;
}

LineEnd ParagraphLineEnd(const CMdfCodeList& format, LineEnd otherwise) {
    const CMdfCode code = format.FindCode('p', 'L');
    // Argument 0 is looked at only when the code was found.
    return code.IsEmpty() ? otherwise : LineEndOf(code.GetArg(0));
}

bool ParagraphIsWrapped(const CMdfCodeList& format) {
    const CMdfCode code = format.FindCode('p', 'W');
    return code.IsEmpty() || code.GetArg(0).GetNumber() != 0;
}
