// The style sheet every document gets: the settings, the fonts of the 38
// style indexes, the base style "HTML Normal" and one style per index.

#include <array>
#include <string_view>

#include "documents/mdf_status.h"
#include "filters/html/html_document_numbers.h"
#include "filters/html_reader/html_reader.h"
#include "filters/html_reader/mdf_arguments.h"
#include "filters/mdf/tab_list.h"

namespace {

struct FontRow {
    std::string_view name;
    std::int32_t size; // half-points
};

// Sizes are in half-points, so 16 is 8 points and 24 is 12 points. Indexes with the same font
// share one of these rows in the table below.
constexpr FontRow kArial16 = {"Arial", 16};
constexpr FontRow kArial18 = {"Arial", 18};
constexpr FontRow kArial20 = {"Arial", 20};
constexpr FontRow kArial24 = {"Arial", 24};
constexpr FontRow kArial28 = {"Arial", 28};
constexpr FontRow kArial32 = {"Arial", 32};
constexpr FontRow kArial40 = {"Arial", 40};
constexpr FontRow kTimes18 = {"Times", 18};
constexpr FontRow kTimes20 = {"Times", 20};
constexpr FontRow kTimes24 = {"Times", 24};
constexpr FontRow kTimes28 = {"Times", 28};
constexpr FontRow kCourier24 = {"Courier", 24};

// The font of each style index.
constexpr std::array<FontRow, HtmlReader::kStyleIndexes> kFonts = {
    kArial16, kTimes24, kArial24,   kArial40,   kArial32, kArial28, kArial24, kArial20,
    kArial18, kTimes20, kCourier24, kCourier24, kArial24, kTimes24, kTimes24, kTimes24,
    kTimes24, kTimes24, kTimes24,   kTimes24,   kTimes24, kTimes18, kTimes18, kTimes18,
    kTimes18, kTimes24, kTimes24,   kArial24,   kArial24, kArial24, kArial24, kTimes28,
    kTimes20, kTimes24, kArial28,   kTimes24,   kTimes24, kTimes24,
};

// The style index whose font the base style has.
constexpr std::size_t kNormalFontIndex = 1;

CMdfCode Indents(std::int32_t first, std::int32_t second, std::int32_t third) {
    return CMdfCode("pk1", SignedArgument(first), SignedArgument(second), SignedArgument(third));
}

// The code a style index adds to the base style's, or an empty code.
CMdfCode ExtraCode(std::size_t index) {
    // An index not listed here gets an empty code, so its style differs from the base at most in
    // its font. Each code returned has a name that NormalCodes already writes with its neutral
    // value, so the extra turns an existing setting on or changes it.
    switch (index) {
    case 3:
    case 4:
    case 5:
    case 6:
    case 7:
    case 8:
    case 21:
        return CMdfCode("ca1", FlagArgument(true));
    case 12:
        return CMdfCode("cb1", FlagArgument(true));
    case 9:
    case 13:
    case 14:
    case 27:
    case 28:
    case 29:
    case 30:
    case 35:
        return Indents(1800, 0, 0);
    case 20:
        return Indents(1800, 1800, 0);
    case 22:
        return Indents(1800, 7200, 0);
    case 36:
        return Indents(3600, 0, 0);
    default:
        return CMdfCode();
    }
}

} // namespace

// Builds the full set of codes of the base style, every setting spelled out even when off or 0.
// WriteStyleSheet copies this list for each style index and starts the current format from it.
CMdfCodeList HtmlReader::NormalCodes() const {
    CMdfCodeList codes;
    codes.AppendCode(Indents(0, 0, 0));
    codes.AppendCode(CMdfCode("pH0", SignedArgument(600)));
    codes.AppendCode(CMdfCode("pS0", SignedArgument(256)));
    codes.AppendCode(CMdfTabList().ToCode());
    for (const char* flag : {"ca1", "cb1", "cc1", "cd1", "ce1", "cf1"}) {
        codes.AppendCode(CMdfCode(flag, FlagArgument(false)));
    }
    codes.AppendCode(CMdfCode("ci1", SignedArgument(0)));
    codes.AppendCode(CMdfCode("cj1", NumberArgument(0)));
    codes.AppendCode(CMdfCode("ck1", NumberArgument(0), NumberArgument(0)));
    codes.AppendCode(CMdfCode("cH1", NumberArgument(0)));
    codes.AppendCode(CMdfCode("cL1", NumberArgument(0), NumberArgument(0)));
    // This reads the number stored for style index 1 (Times, 24 half-points), so the font loop of
    // WriteStyleSheet must have run before this method is called.
    codes.AppendCode(CMdfCode("cg1", NumberArgument(font_indexes_[kNormalFontIndex])));
    return codes;
}

// The order matters: the fonts come first because the codes refer to them by number, then the base
// style, then the styles derived from it by name. A failure ends the method early through Fail and
// leaves the current format unset.
void HtmlReader::WriteStyleSheet() {
    WriteCode(CMdfCode("si0", SignedArgument(3600), SignedArgument(3600), SignedArgument(21600),
                       SignedArgument(32400)));
    WriteCode(CMdfCode("sZ0"));
    CMdfFontTable& fonts = document_->GetFontTable();
    for (std::size_t index = 0; index < kFonts.size(); ++index) {
        const CMdfFontEntry entry(CDynString(std::string(kFonts[index].name).c_str()), CDynString(),
                                  kFonts[index].size, CDynString());
        const std::int32_t font = fonts.FindOrAdd(entry);
        if (font < 0) {
            // The table's own status is reported when it has one. Otherwise a memory error stands
            // in, so that Fail is never given 0.
            Fail(fonts.GetStatus() != 0 ? fonts.GetStatus() : MDF_MEMORYALLOCERROR);
            return;
        }
        font_indexes_[index] = static_cast<std::uint16_t>(font);
    }
    CMdfStyleTable& styles = document_->GetStyleTable();
    const CMdfCodeList normal = NormalCodes();
    normal_style_ = styles.Add("HTML Normal", kHtmlNormalOutput, normal);
    for (std::size_t index = 0; normal_style_ != 0 && index < kStyleIndexes; ++index) {
        // Each index starts from a fresh copy of the base, so an extra code of one index cannot
        // reach the next. Index 3, for example, gets the font number of Arial 40 and "ca1" on,
        // while index 1 keeps the base values.
        CMdfCodeList codes = normal;
        codes.SetCodeInPlace(CMdfCode("cg1", NumberArgument(font_indexes_[index])));
        const CMdfCode extra = ExtraCode(index);
        if (!extra.IsEmpty()) {
            codes.SetCodeInPlace(extra);
        }
        style_numbers_[index] = styles.FindOrAddDerived("HTML Normal", kHtmlNormalOutput, codes);
        if (style_numbers_[index] == 0) {
            break;
        }
    }
    // Style number 0 means failure. A break in the loop leaves the later entries untouched, so
    // looking at the last one alone finds a failure at any index, provided the entries were 0
    // before the loop.
    if (normal_style_ == 0 || style_numbers_.back() == 0) {
        Fail(styles.GetStatus() != 0 ? styles.GetStatus() : MDF_MEMORYALLOCERROR);
        return;
    }
    current_format_ = normal;
}
