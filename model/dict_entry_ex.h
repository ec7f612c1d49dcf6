#pragma once

#include <cstdint>

#include "core/dyn_string.h"
#include "model/dict_entry.h"

// A CDictEntry as read from a dictionary record: it adds two code
// characters, two numbers and a text, which the dictionary and the record
// codec set after making the entry.
class CDictEntryEx : public CDictEntry {
public:
    // The CDictEntry default; codes ' ', numbers 0, text empty.
    CDictEntryEx() = default;
    // The CDictEntry constructor from fields; codes ' ', numbers 0, text
    // empty.
    CDictEntryEx(const CDynString& text, std::uint8_t partOfSpeech, std::uint8_t tag,
                 const CAttrValues& attributes, const CFeatureBits& features,
                 const CDynString& altText, const CDynString& formText, const CDynString& noteText)
        : CDictEntry(text, partOfSpeech, tag, attributes, features, altText, formText, noteText) {}

    CLexEntryBase* Clone() const override;

    char GetExCode1() const override { return code1_; }
    char GetExCode2() const override { return code2_; }
    std::int32_t GetExNumber1() const override { return number1_; }
    CDynString GetExText() const override { return text_; }
    std::int32_t GetExNumber2() const override { return number2_; }
    void SetExCode1(char code) override { code1_ = code; }
    void SetExCode2(char code) override { code2_ = code; }
    void SetExNumber1(std::int32_t number) override { number1_ = number; }
    void SetExText(const CDynString& text) override { text_ = text; }
    void SetExNumber2(std::int32_t number) override { number2_ = number; }

protected:
    CDictEntryEx(const CDictEntryEx& other) = default;

private:
    char code1_ = ' ';
    char code2_ = ' ';
    std::int32_t number1_ = 0;
    CDynString text_;
    std::int32_t number2_ = 0;
};
