#pragma once

// Why the LIF reader did not take a line as a sense (dicttools/lif_importer.h).
// The field numbers are those of the LIF line, counted from 1.
enum class LifRejection {
    kNone,                  // the line gave a sense
    kEmptyEntryText,        // field 1 is empty while other fields are not
    kWordsWithoutTab,       // a line of several words and no TAB
    kFieldTooLong,          // field 1, 2, 5, 6 or 8 is longer than an entry holds (255)
    kPartOfSpeechNotDigits, // field 3 holds something other than digits
    kPartOfSpeechTooLarge,  // field 3 is above 23, the last part-of-speech code
    kPartOfSpeechFiltered,  // the filter takes only nouns, verbs, adjectives and adverbs
    kTagOutOfRange,         // the number of field 7 is below 0 or above 255
    kVerbPhraseFiltered,    // the filter takes no verb phrases
    kEmptyRoot,             // a phrase starting with a blank and no field 6
    kRootNotInPhrase,       // a phrase holding neither field 6 nor "~"
    kRootDiffers,           // a single word whose field 6 is another word
    kTimeNotNumber,         // field 9 is not a decimal number
    kTimeOutOfRange,        // field 9 does not fit in 32 bits
    kLineTooLong,           // the line is longer than the reader takes
    kZeroByte,              // the line holds a zero byte
    kNoMemory,              // the sense could not be made
};

// A short English text for `rejection`, such as "field 3 is not a number".
const char* LifRejectionText(LifRejection rejection);
