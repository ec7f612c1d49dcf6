/*
 * Turns a conversion result code into a text and a destination, and shows it there. The code's
 * range picks the destination and, in the user form, the heading; its row in a sorted table gives
 * the name and the explanation. The two are independent, so a code within a range may have no row
 * and then gets the unknown text. MdfErrorText builds the report in the user or the developer
 * form, and ShowMdfError sends it to the message hook, to an error box or nowhere.
 */
#include "workbench/workspace/mdf_error.h"

#include <algorithm>
#include <array>
#include <iterator>

#include "core/message_hook.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

constexpr std::uint16_t kSlightHeading = 19000;
constexpr std::uint16_t kSeriousHeading = 19001;
constexpr std::uint16_t kDeveloperHeading = 19002;
// Takes the place of the explanation in the user form, and of the name in the developer form, when
// a code has no row.
constexpr std::uint16_t kUnknown = 19003;

// The explanations of the user form.
constexpr std::uint16_t kTooManyGraphics = 19010;
constexpr std::uint16_t kOutOfMemory = 19020;
constexpr std::uint16_t kInternal = 19030;
constexpr std::uint16_t kEndOfData = 19040;
constexpr std::uint16_t kUnexpectedFormat = 19041;
constexpr std::uint16_t kDataIntegrity = 19042;
constexpr std::uint16_t kEncrypted = 19043;
constexpr std::uint16_t kComplex = 19044;
constexpr std::uint16_t kUnrecognised = 19045;
constexpr std::uint16_t kWordTable = 19046;
constexpr std::uint16_t kWordPad = 19047;
constexpr std::uint16_t kEmbeddedObjects = 19048;
constexpr std::uint16_t kCannotOpen = 19050;
constexpr std::uint16_t kCannotWrite = 19051;
constexpr std::uint16_t kCannotRead = 19052;
constexpr std::uint16_t kLocked = 19053;
constexpr std::uint16_t kSectionMissing = 19054;
constexpr std::uint16_t kWriteProtected = 19055;
constexpr std::uint16_t kCannotCreate = 19056;
constexpr std::uint16_t kDiskFull = 19057;
constexpr std::uint16_t kNoFileHandles = 19058;
constexpr std::uint16_t kShareNeeded = 19059;
constexpr std::uint16_t kConverterLibrary = 19060;

// Warnings: the conversion went on.
constexpr std::int32_t kFirstWarning = 1;
// Both ends of the range count. Code 2 is a warning without a row in the table, so its text is the
// unknown one.
constexpr std::int32_t kLastWarning = 2;
// Failures: the conversion stopped.
constexpr std::int32_t kFirstFailure = 500;
// One past the last named code: 569 still counts as a failure and opens a box, with the unknown
// text.
constexpr std::int32_t kLastFailure = 569;

// A row of the table. The code is the search key, the name appears in the developer form as it
// stands, and the explanation is the resource for the user form. Rows may share an explanation:
// 504, 513, 518 and 519 all use kCannotOpen, and only the name tells them apart.
struct NamedCode {
    std::int32_t code;
    const char* name;
    std::uint16_t explanation;
};

// The codes with a name, in ascending order (512 has none). The filter
// selector answers 533 for a file that is neither a format it recognises
// nor a compound file, and 534 for a compound file of no format it reads:
// both tell the user the file was not recognised.
constexpr NamedCode kNamedCodes[] = {
    {1, "MDF_TOOMANYGRAPHICS", kTooManyGraphics},
    {500, "MDF_OUTOFDATA", kEndOfData},
    {501, "MDF_MEMORYALLOCERROR", kOutOfMemory},
    {502, "MDF_INVALIDFILEFORMAT", kUnexpectedFormat},
    {503, "MDF_DATAINTEGRITY", kDataIntegrity},
    {504, "MDF_FILEOPENFAILED", kCannotOpen},
    {505, "MDF_ENCRYPTEDFILE", kEncrypted},
    {506, "MDF_COMPLEXFILE", kComplex},
    {507, "MDF_UNKNOWNSOURCEFORMAT", kUnrecognised},
    {508, "MDF_WRITEFAILED", kCannotWrite},
    {509, "MDF_SEEKERROR", kCannotRead},
    {510, "MDF_BADMDFFORMAT", kInternal},
    {511, "MDF_READERROR", kCannotRead},
    {513, "MDF_INPUTFILEOPENERROR", kCannotOpen},
    {514, "MDF_OLE_CANTALLOCBUFFER", kOutOfMemory},
    {515, "MDF_OLE_CANTGETENUM", kSectionMissing},
    {516, "MDF_OLE_CANTGETNEXTENUM", kSectionMissing},
    {517, "MDF_OLE_CANTINITLIB", kInternal},
    {518, "MDF_OLE_CANTOPENSTG", kCannotOpen},
    {519, "MDF_OLE_CANTOPENSTREAM", kCannotOpen},
    {520, "MDF_OLE_CREATE", kCannotCreate},
    {521, "MDF_OLE_EMPTYSTREAM", kSectionMissing},
    {522, "MDF_OLE_MEMORY", kOutOfMemory},
    {523, "MDF_OLE_NOTOLESTG", kUnexpectedFormat},
    {524, "MDF_OLE_SEEK", kCannotRead},
    {525, "MDF_OLE_STREAMREADFAILED", kCannotRead},
    {526, "MDF_OLE_STREAMWRITEFAILED", kCannotWrite},
    {527, "MDF_OLE_WR_DATA", kCannotWrite},
    {528, "MDF_STG_E_ABNORMALAPIEXIT", kInternal},
    {529, "MDF_STG_E_ACCESSDENIED", kLocked},
    {530, "MDF_STG_E_CANTSAVE", kCannotCreate},
    {531, "MDF_STG_E_DISKISWRITEPROTECTED", kWriteProtected},
    {532, "MDF_STG_E_EXTANTMARSHALLINGS", kInternal},
    {533, "MDF_STG_E_FILEALREADYEXISTS", kUnrecognised},
    {534, "MDF_STG_E_FILENOTFOUND", kUnrecognised},
    {535, "MDF_STG_E_INSUFFICIENTMEMORY", kOutOfMemory},
    {536, "MDF_STG_E_INUSE", kLocked},
    {537, "MDF_STG_E_INVALIDFLAG", kInternal},
    {538, "MDF_STG_E_INVALIDFUNCTION", kInternal},
    {539, "MDF_STG_E_INVALIDHANDLE", kInternal},
    {540, "MDF_STG_E_INVALIDHEADER", kInternal},
    {541, "MDF_STG_E_INVALIDNAME", kInternal},
    {542, "MDF_STG_E_INVALIDPARAMETER", kInternal},
    {543, "MDF_STG_E_INVALIDPOINTER", kInternal},
    {544, "MDF_STG_E_LOCKVIOLATION", kLocked},
    {545, "MDF_STG_E_MEDIUMFULL", kDiskFull},
    {546, "MDF_STG_E_NOMOREFILES", kNoFileHandles},
    {547, "MDF_STG_E_NOTCURRENT", kInternal},
    {548, "MDF_STG_E_NOTFILEBASEDSTORAGE", kInternal},
    {549, "MDF_STG_E_OLDDLL", kInternal},
    {550, "MDF_STG_E_OLDFORMAT", kInternal},
    {551, "MDF_STG_E_PATHNOTFOUND", kInternal},
    {552, "MDF_STG_E_READFAULT", kCannotRead},
    {553, "MDF_STG_E_REVERTED", kInternal},
    {554, "MDF_STG_E_SEEKERROR", kCannotRead},
    {555, "MDF_STG_E_SHAREREQUIRED", kShareNeeded},
    {556, "MDF_STG_E_SHAREVIOLATION", kLocked},
    {557, "MDF_STG_E_TOOMANYOPENFILES", kNoFileHandles},
    {558, "MDF_STG_E_UNIMPLEMENTEDFUNCTION", kInternal},
    {559, "MDF_STG_E_UNKNOWN", kInternal},
    {560, "MDF_STG_E_WRITEFAULT", kCannotWrite},
    {561, "MDF_STG_S_CONVERTED", kInternal},
    {562, "MDF_DLLNOTFOUND", kConverterLibrary},
    {563, "MDF_ERRORLOADINGDLL", kConverterLibrary},
    {564, "MDF_INCORRECTDLLLOADED", kConverterLibrary},
    {565, "MDF_WFWTABLE", kWordTable},
    {566, "MDF_WORDPADNOTSUPPORTED", kWordPad},
    {567, "MDF_EMBEDDEDOBJECTS", kEmbeddedObjects},
    {568, "MDF_ERRORCREATINGOUTPUTFILE", kCannotCreate},
};

// A binary search, so a new row must go in at its place by code, or lookups may miss. The search
// stops at the first row not below the code: for 512 that is the row of 513, which the comparison
// rejects; for 569 it is the end, which must be ruled out before the row is read.
const NamedCode* FindNamed(std::int32_t code) {
    const auto* found = std::lower_bound(
        std::begin(kNamedCodes), std::end(kNamedCodes), code,
        [](const NamedCode& row, std::int32_t wanted) { return row.code < wanted; });
    return found != std::end(kNamedCodes) && found->code == code ? found : nullptr;
}

bool IsWarning(std::int32_t code) {
    return code >= kFirstWarning && code <= kLastWarning;
}

// Code 1 gives 19000, a line feed and 19010; 2 gives 19000 and 19003; 512 gives 19001 and 19003;
// 600 lies in neither range and gives 19003 alone.
CDynString UserText(std::int32_t code) {
    CDynString text;
    if (IsWarning(code) || IsMdfFailure(code)) {
        text = ResourceText(IsWarning(code) ? kSlightHeading : kSeriousHeading);
        text.AppendChar('\n');
    }
    const NamedCode* named = FindNamed(code);
    text.Append(ResourceText(named != nullptr ? named->explanation : kUnknown));
    return text;
}

// The heading does not depend on the range here: 507 gives it followed by a blank and
// MDF_UNKNOWNSOURCEFORMAT, while 512 and 600 end in the text of 19003.
CDynString DeveloperText(std::int32_t code) {
    CDynString text = ResourceText(kDeveloperHeading);
    text.AppendChar(' ');
    const char* name = MdfErrorName(code);
    text.Append(name != nullptr ? CDynString(name) : ResourceText(kUnknown));
    return text;
}

MdfErrorOutput OutputOf(std::int32_t code, bool developer) {
    if (IsMdfFailure(code)) {
        return MdfErrorOutput::kErrorBox;
    }
    // Code 2 is reported to developers only; in the user form it gets a text but goes nowhere.
    if (developer ? IsWarning(code) : code == kFirstWarning) {
        return MdfErrorOutput::kMessageHook;
    }
    return MdfErrorOutput::kNone;
}

} // namespace

bool IsMdfFailure(std::int32_t code) {
    return code >= kFirstFailure && code <= kLastFailure;
}

// The name is a string literal, so the pointer stays valid and must not be freed.
const char* MdfErrorName(std::int32_t code) {
    const NamedCode* named = FindNamed(code);
    return named != nullptr ? named->name : nullptr;
}

MdfErrorReport MdfErrorText(std::int32_t code, bool developer) {
    // Zero leaves here with an empty text and kNone; further on it would get the unknown text, as
    // it has no row.
    if (code == 0) {
        return {};
    }
    return {developer ? DeveloperText(code) : UserText(code), OutputOf(code, developer)};
}

void ShowMdfError(std::int32_t code) {
    // The text is built even when the output turns out to be kNone, and the mode is asked for anew
    // on each call.
    const MdfErrorReport report = MdfErrorText(code, IsDeveloperMode());
    switch (report.output) {
    case MdfErrorOutput::kMessageHook:
        ReportMessageText(report.text.GetStr());
        break;
    case MdfErrorOutput::kErrorBox:
        ShowErrorText(report.text);
        break;
    case MdfErrorOutput::kNone:
        break;
    }
}
