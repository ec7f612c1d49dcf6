/*
 * Turns a table status code into a message and shows it in an error box. The subject becomes a
 * name, the name fills the '%' of a head text, and the code selects what follows: an explanation
 * for users, or a symbolic name for developers. Codes outside the known range fall back to a head
 * that ends in a number. An empty text is the sign that there is nothing to show, and the display
 * relies on it.
 */
#include "workbench/shell/table_error.h"

#include <array>

#include "dictionary/table_status.h"
#include "workbench/shell/application_base.h"
#include "workbench/shell/message_helpers.h"
#include "workbench/shell/sv_strings.h"

namespace {

// These numbers are String resources; one that the table lacks comes back as an empty text and
// simply drops out of the message.
constexpr std::uint16_t kDictionaryName = 19100;
constexpr std::uint16_t kDeveloperHead = 19110;
constexpr std::uint16_t kUnknownHead = 19111;
constexpr std::uint16_t kKnownHead = 19112;

// The explanations of the user form.
constexpr std::uint16_t kFileMissing = 19113;
constexpr std::uint16_t kBadFormat = 19114;
constexpr std::uint16_t kCannotOpen = 19115;
constexpr std::uint16_t kLocking = 19116;
constexpr std::uint16_t kBadResources = 19117;
constexpr std::uint16_t kRecordMissing = 19118;
constexpr std::uint16_t kBadParameters = 19119;
constexpr std::uint16_t kCannotAdd = 19120;
constexpr std::uint16_t kCannotDelete = 19121;
constexpr std::uint16_t kNoMemory = 19122;
constexpr std::uint16_t kFull = 19123;
constexpr std::uint16_t kInternal = 19124;
constexpr std::uint16_t kReservedName = 19125;

// The code that the first entry of kDetails explains. The entries are found by position, so one
// added or removed in the middle would shift the explanation of every later code.
constexpr std::int16_t kFirstDetailCode = 2;
// The explanation of codes 2 to 48, in order (34 is never shown).
constexpr std::array<std::uint16_t, 47> kDetails = {
    kInternal,      // 2 TBL_ENDOFTABLE
    kRecordMissing, // 3 TBL_RECNOTFOUND
    kInternal,      // 4 TBL_STARTOFTABLE
    kCannotDelete,  // 5 TBL_RECDELETED
    kLocking,       // 6 TBL_RECLOCKED
    kCannotOpen,    // 7 TBL_CANT_OPEN
    kCannotOpen,    // 8 TBL_CANT_CREATE
    kCannotOpen,    // 9 TBL_CANT_INIT
    kLocking,       // 10 TBL_CANT_LOCK
    kLocking,       // 11 TBL_CANT_UNLOCK
    kInternal,      // 12 TBL_INDEX_FAILED
    kCannotAdd,     // 13 TBL_CANT_ADD
    kCannotDelete,  // 14 TBL_CANT_DELETE
    kNoMemory,      // 15 TBL_MEMORY
    kBadFormat,     // 16 TBL_BAD_VERSION
    kFileMissing,   // 17 TBL_NO_CTREE
    kFileMissing,   // 18 TBL_NO_FILES
    kLocking,       // 19 TBL_CANT_LOCK_RESOURCES
    kBadResources,  // 20 TBL_RESOURCES_DISABLED
    kBadResources,  // 21 TBL_RESOURCE_ALREADY_EXISTS
    kBadParameters, // 22 TBL_BAD_RESOURCE_PARAMETERS
    kBadResources,  // 23 TBL_BAD_RESOURCES
    kBadParameters, // 24 TBL_BAD_OPEN_PARAMETERS
    kFileMissing,   // 25 TBL_FILE_NOT_FOUND
    kBadFormat,     // 26 TBL_NOT_CTREE_FILE
    kBadFormat,     // 27 TBL_CORRUPT_FILE
    kBadParameters, // 28 TBL_BAD_READ_PARAMETERS
    kInternal,      // 29 TBL_WRITE_ERROR
    kInternal,      // 30 TBL_READ_ERROR
    kRecordMissing, // 31 TBL_DATA_NOT_FOUND
    kBadFormat,     // 32 TBL_BAD_READ_FILE
    kLocking,       // 33 TBL_INTERNAL_LOCK_ERROR
    kLocking,       // 34 TBL_DATA_WASNT_LOCKED
    kLocking,       // 35 TBL_DATA_ALREADY_LOCKED
    kCannotOpen,    // 36 TBL_NOT_CREATED
    kCannotOpen,    // 37 TBL_FILE_ALREADY_EXISTS
    kBadParameters, // 38 TBL_BAD_CREATE_PARAMETERS
    kBadFormat,     // 39 TBL_BAD_SUPERFILE
    kRecordMissing, // 40 TBL_RECORD_NOT_FOUND
    kRecordMissing, // 41 TBL_KEY_TO_DELETE_NOT_FOUND
    kCannotDelete,  // 42 TBL_RECORD_ALREADY_DELETED
    kBadParameters, // 43 TBL_BAD_WRITE_PARAMETERS
    kCannotAdd,     // 44 TBL_KEY_ALREADY_EXISTS
    kBadParameters, // 45 TBL_BAD_ADDKEY_PARAMETERS
    kFull,          // 46 TBL_INDEX_FULL
    kBadParameters, // 47 TBL_BAD_DELETE_PARAMETERS
    kReservedName,  // 48 a reserved dictionary name
};

CDynString SubjectName(std::int32_t subject) {
    if (subject == kDictionarySubject) {
        return ResourceText(kDictionaryName);
    }
    if (subject == kRuleSetSubject) {
        // This subject's value is itself the number of its string, while the dictionary's is 0 and
        // needs a constant of its own.
        return ResourceText(kRuleSetSubject);
    }
    return CDynString();
}

// "Error en la base de datos % desconocido: " and code - 100.
CDynString UnknownHead(const CDynString& subject, std::int16_t code) {
    // Only the first '%' is replaced; with an unnamed subject it just disappears.
    CDynString head = ReplaceMarker(ResourceText(kUnknownHead), '%', subject);
    // Code 205 is shown as 105, and -2 as -102. The subtraction is done in int, so even the lowest
    // 16-bit code does not overflow.
    head.Append(CDynString::FromLong(code - kTableManagerCodeBase, 0, 0, ' '));
    return head;
}

CDynString UserText(const CDynString& subject, std::int16_t code) {
    // Codes -1 to 100 get the known head; -2 and 101 already get the unknown one.
    if (code < -1 || code > kTableManagerCodeBase) {
        return UnknownHead(subject, code);
    }
    CDynString text = ReplaceMarker(ResourceText(kKnownHead), '%', subject);
    // The line feed is added even when no explanation follows, as for -1, 1 and 49 to 100.
    text.AppendChar('\n');
    // The bounds keep the index inside the table: 47 entries from code 2 on cover 2 to 48. Code 17
    // reads entry 15, kFileMissing.
    if (code >= kFirstDetailCode &&
        code < kFirstDetailCode + static_cast<std::int16_t>(kDetails.size())) {
        text.Append(ResourceText(kDetails[static_cast<std::size_t>(code - kFirstDetailCode)]));
    }
    return text;
}

CDynString DeveloperText(const CDynString& subject, std::int16_t code) {
    CDynString text = ReplaceMarker(ResourceText(kDeveloperHead), '%', subject);
    const CDynString name(TableStatusName(code));
    // A code without a name gets the unknown head and its number instead, appended to the
    // developer head.
    text.Append(name.GetLength() != 0 ? name : UnknownHead(subject, code));
    return text;
}

} // namespace

CDynString TableErrorText(std::int32_t subject, std::int16_t code, bool developer) {
    // Checked before any text is built, so both forms stay silent for these two codes.
    if (code == 0 || code == TBL_DATA_WASNT_LOCKED) {
        return CDynString();
    }
    const CDynString name = SubjectName(subject);
    return developer ? DeveloperText(name, code) : UserText(name, code);
}

void ShowTableError(std::int32_t subject, std::int16_t code) {
    const CDynString text = TableErrorText(subject, code, IsDeveloperMode());
    // Every other code yields at least a line feed, a name or a number, so its box appears even
    // when the strings are missing.
    if (text.GetLength() != 0) {
        ShowErrorText(text);
    }
}
