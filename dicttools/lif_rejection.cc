/*
 * Maps each rejection code of a LIF line to a fixed English text. The texts are string literals,
 * so the caller frees nothing and may keep the pointer. The limits in them are written out by hand
 * and do not follow a limit changed elsewhere.
 */
#include "dicttools/lif_rejection.h"

const char* LifRejectionText(LifRejection rejection) {
    // There is no default case, so a compiler that warns about enums can point out a new
    // enumerator that has no text here.
    switch (rejection) {
    case LifRejection::kNone:
        return "accepted";
    case LifRejection::kEmptyEntryText:
        return "field 1 (entry text) is empty";
    case LifRejection::kWordsWithoutTab:
        return "the line holds several words and no TAB between fields";
    case LifRejection::kFieldTooLong:
        return "field 1, 2, 5, 6 or 8 is longer than 255 characters";
    case LifRejection::kPartOfSpeechNotDigits:
        return "field 3 (part of speech) is not made of digits";
    case LifRejection::kPartOfSpeechTooLarge:
        return "field 3 (part of speech) is above 23";
    case LifRejection::kPartOfSpeechFiltered:
        return "the filter takes only nouns, verbs, adjectives and adverbs";
    case LifRejection::kTagOutOfRange:
        return "field 7 (tag) is outside 0 to 255";
    case LifRejection::kVerbPhraseFiltered:
        return "the filter takes no verb phrases";
    case LifRejection::kEmptyRoot:
        return "the phrase starts with a blank and field 6 (root) is empty";
    case LifRejection::kRootNotInPhrase:
        return "field 1 (entry text) holds neither field 6 (root) nor \"~\"";
    case LifRejection::kRootDiffers:
        return "field 6 (root) differs from the single word of field 1";
    case LifRejection::kTimeNotNumber:
        return "field 9 (time stamp) is not a decimal number";
    case LifRejection::kTimeOutOfRange:
        return "field 9 (time stamp) does not fit in 32 bits";
    case LifRejection::kLineTooLong:
        return "the line is longer than 65536 bytes";
    case LifRejection::kZeroByte:
        return "the line holds a zero byte";
    case LifRejection::kNoMemory:
        return "no memory for the sense";
    }
    // Reached only by a value that is no enumerator, such as one cast from an integer; callers get
    // a printable text even then.
    return "unknown reason";
}
