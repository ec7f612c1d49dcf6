#pragma once

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

// The floating utility's interface texts: string resources numbered
// base + n, the base following the interface language (1000 English and
// every other language, 2000 Spanish, 3000 German, 4000 French, 5000
// Italian, 6000 Portuguese). Texts are Windows-1252.

namespace hoverly {

enum UtilityStringId : int {
    kClassNameString = 1,
    kWindowTitleString = 2,
    kDirectionString = 3,
    kDocumentString = 4,
    kSelectionString = 5,
    kTranslationOfString = 6,
    kHelpFileString = 7,
    kNoPopupMenuString = 8,
    kHostNotAvailableString = 9,
    kNoTextSelectedString = 10,
    kNoTextString = 11,
    kNoClipboardString = 12,
    kNoTempFileString = 13,
    kNoMemoryString = 14,
    kCannotOpenTempString = 15,
    kCannotWriteTempString = 16,
    kCannotReadTempString = 17,
    kDocumentGoneString = 18,
    kCannotPasteString = 19,
    kNoServerString = 20,
    kNoLanguagePairsString = 21,
    kTooLongString = 22,
    kNoPrintString = 23,
    kNoHelpString = 24,
    kAlreadyRunningString = 25,
    kCannotStartString = 26,
    kNoDialogString = 27,
    kUnknownErrorString = 28,
    kEnglishItemString = 501,
    kFrenchItemString = 502,
    kSpanishItemString = 503,
    kGermanItemString = 504,
    kItalianItemString = 505,
    kPortugueseItemString = 506,
    kLanguageMenuString = 507,
    kLanguageNameString = 508,
};

inline constexpr const char* kGetStringError = "Get String Error";

// The base of the language's block: 1000 for English and every language
// other than the six.
int StringBase(std::int32_t language);

// The string resource `number` (base included); nothing when there is none.
std::optional<std::string> StringResource(int number);

// Loads string base + n of the language into `buffer` of `size` bytes,
// always terminated, cut to fit; answers its length. A missing string
// copies "Get String Error" (cut likewise) and answers 0; a zero size
// answers 0 at once.
std::size_t LoadUiString(std::int32_t language, int n, char* buffer, std::size_t size);

// The text of LoadUiString with a buffer of `size` bytes.
std::string UiString(std::int32_t language, int n, std::size_t size = 256);

} // namespace hoverly
