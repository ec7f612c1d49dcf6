#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/dict_entry_ref.h"
#include "model/trans_choice_ref.h"

// One dictionary entry's phrase pattern carried through a sentence's
// analysis, together with the scanner that walks the pattern item by item.
//
// A pattern reads "left items : right items ;". Items are separated by
// blanks: a word, a word followed at once by a specification in braces or
// by "*", a word in double quotes, "*" alone, "," alone, a specification in
// braces, or (for entries of kind 11) a specification in angle brackets. A
// word ends at one of the delimiters '{', ' ', ';', ':', '*', '"' and ',';
// a part in parentheses is dropped ("take(s)" reads "take"), and "~" stands
// for the head. A specification is a list of elements joined by "+" and
// closed by "}" or ">": a name of letters (a part of speech or one of its
// features, or any name in double quotes) or a number from 0 to 8.
//
// The fields are public: the analysis result builders read the left count,
// and the rule interpreter reads the colon position and, after each
// NextItem, the wildcard flag and the item text.
class CScanToken {
public:
    // Error codes of a specification, left in `error_code` with the
    // offending text in `error_text`.
    enum ScanError : std::uint8_t {
        kErrorNone = 0,
        // A name followed by something other than "+", "}" or ">".
        kErrorBadSeparator = 5,
        // A name that is neither a part of speech nor one of its features.
        kErrorUnknownName = 6,
        // A second element number.
        kErrorSecondNumber = 7,
        // A quoted name without its closing double quote.
        kErrorOpenQuote = 8,
        // An angle bracket in the pattern of an entry whose kind is not 11.
        kErrorAngleBracket = 10,
    };

    // Status 0, every text and the choices empty, every number 0.
    CScanToken() = default;
    // Start with the head, kinds and pattern, then keeps the choices and
    // the flag; `owner` is kept for the result builders and not read here.
    CScanToken(std::int32_t owner, const CDynString& headWord, std::uint8_t kindCode,
               std::uint8_t subkindCode, const CDynString& patternText,
               const CTransChoiceRef& translationChoices, std::uint8_t flagByte);
    // Copies every field but the status, which is 0 in the copy.
    CScanToken(const CScanToken& other);
    // Copies every field but the status, which keeps its value.
    CScanToken& operator=(const CScanToken& other);
    ~CScanToken() = default;

    // Restarts the scanner on a pattern: the pattern gets the head and ":"
    // in front when it has no ":", and a final ";" when it lacks one; the
    // counts, the head index and the colon position are rebuilt by one walk
    // over all items, and the position goes back to 0. True, with status 1,
    // when an item cannot be read (the pattern is malformed).
    bool Start(const CDynString& headWord, std::uint8_t kindCode, std::uint8_t subkindCode,
               const CDynString& patternText);
    // Scans the next item of the left part; from past the left part it
    // starts again at its first item. False when no item was found before
    // the ":".
    bool NextItem();
    // Scans the next item of the right part (from its first one when the
    // position still lies in the left part). False at the ";".
    bool NextRightItem();
    CDynString ItemText() const { return item_text; }
    void SetChoices(const CTransChoiceRef& translationChoices) { choices = translationChoices; }
    // Keeps the dictionary reading the token stands for, whose translation
    // becomes its choices only when they are asked for: most of a
    // sentence's phrase tokens never match, and need none.
    void SetReading(const CDictEntryRef& entry, std::int32_t targetLanguage);
    // The choices set, or else the candidate of the reading set: its entry
    // in the owner's language and its translation in the target language.
    CTransChoiceRef TranslationChoices() const;

    std::int32_t status = 0;
    std::int32_t owner_value = 0;
    std::uint8_t kind = 0;
    std::uint8_t subkind = 0;
    CDynString head;
    // The index of the next character of the pattern to scan.
    std::uint32_t position = 0;
    CDynString pattern;
    // The index of the ":" that ends the left part.
    std::uint32_t colon_position = 0;
    std::uint8_t left_count = 0;
    // The left item (from 0) equal to the head: the last such, 0 for none.
    std::uint8_t head_index = 0;
    std::uint8_t right_count = 0;
    // The current item.
    CDynString item_text;
    std::uint8_t wildcard = 0;
    std::uint8_t angle_spec = 0;
    std::uint8_t comma = 0;
    std::uint8_t part_of_speech = 0;
    // The sum of the masks of the features named in the specification.
    std::uint32_t feature_mask = 0;
    // The quoted names of the specification, each followed by ";".
    CDynString quoted_names;
    std::uint8_t element_number = 0;
    std::uint8_t leading_number = 0;
    std::uint8_t error_code = kErrorNone;
    CDynString error_text;
    std::uint8_t quoted_item = 0;
    std::uint8_t flag = 0;
    CTransChoiceRef choices;

private:
    // The reading of SetReading, with the language of its translation.
    CDictEntryRef reading_;
    std::int32_t target_language_ = 0;

    // Copies every field but the status.
    void CopyFields(const CScanToken& other);
    char At(std::uint32_t index) const { return pattern.CharAt(index); }
    bool AtEnd() const { return position >= pattern.GetLength(); }
    void SkipBlanks();
    // Scans one item at the position; true when one was found.
    bool ScanItem();
    // Reads a word into the item text; true when it is not empty.
    bool ReadWord();
    // Reads a word that holds a part in parentheses, dropping that part.
    void ReadWordWithParentheses();
    // Reads the elements of a specification after its opening bracket and
    // steps over its closing one; false on a malformed specification.
    bool ParseSpecification();
    // One named element; false (with the error code) when it is not valid.
    bool TakeName(const CDynString& name, bool quoted);
};
