#pragma once

#include <cstdint>

// The conversation program's texts by number (Spanish, Windows-1252), its
// dialogs, controls and help contexts.
enum ConversationStringId : int {
    kAboutItemString = 101,
    kUndecidedLanguageString = 102,
    kForeignLanguageString = 103,
    kTitleString = 104,
    kEnglishNameString = 105,
    kFrenchNameString = 106,
    kItalianNameString = 107,
    kSpanishNameString = 108,
    kGermanNameString = 109,
    kPortugueseNameString = 110,
    kNoSessionString = 111,
    kNoServerString = 112,
    kCaptionString = 113,
};

// The text of string `id`; empty for a number the table does not hold.
const char* ConversationString(int id);

// The string of a language's name (a Windows language identifier); 0 for
// a language the program does not name.
int LanguageNameString(std::int32_t language);

// The program's interface language: Spanish.
constexpr std::int32_t kInterfaceLanguage = 10;

enum ConversationDialogId : int {
    kAboutDialog = 100,
    kConversationDialog = 102,
    kPairDialog = 131,
    kServerPairDialog = 132,
    kWaitDialog = 139,
};

enum ConversationControlId : int {
    kLogBox = 1000,
    kInputBox = 1001,
    kTranslateButton = 1003,
    kPairsButton = 1004,
    kMenuButton = 1005,
    kPairList = 1004,
    kPairPrompt = 1006,
    kPairHelpButton = 9,
    kHelpButton = 57670,
    kAboutCommand = 16,
};

// The help file and the context of its contents.
inline constexpr char kHelpFile[] = "CONVERSE.HLP";
constexpr std::uint32_t kHelpContents = 3;
