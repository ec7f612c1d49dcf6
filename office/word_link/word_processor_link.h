#pragma once

#include <cstdint>
#include <functional>
#include <string>

#include "core/wide_string.h"

// The add-in's view of a word processor: every operation the add-in
// performs on the host (reading and replacing the selection, moving by
// sentences, building menus, learning the host's interface language,
// showing messages) is one virtual operation of WordProcessorLink. Texts of
// menus and messages are Windows-1252.
namespace word {

// The link's own status codes, besides the host's status of the last
// command (0 success).
inline constexpr std::int16_t kStepFailed = 112;       // a sentence step did not succeed
inline constexpr std::int16_t kNoHostEntry = 113;      // the program exports no command entry
inline constexpr std::int16_t kInvalidArgument = 114;  // an empty text that is needed
inline constexpr std::int16_t kNoDocumentId = 115;     // the document identifier is not set
inline constexpr std::int16_t kSelectionTooLong = 117; // the selection filled the text buffer

// The string blocks of the add-in's interface texts: text n of a language
// is the string block + n.
inline constexpr std::int16_t kEnglishBlock = 2000;
inline constexpr std::int16_t kSpanishBlock = 3000;
inline constexpr std::int16_t kFrenchBlock = 4000;
inline constexpr std::int16_t kItalianBlock = 6000;
inline constexpr std::int16_t kGermanBlock = 7000;
inline constexpr std::int16_t kPortugueseBlock = 8000;

// The longest selection read, in characters (a buffer of 4096 bytes).
inline constexpr std::size_t kSelectionCapacity = 4095;

// The add-in's string table, by resource number.
class LinkStrings {
public:
    virtual ~LinkStrings() = default;
    // False, `text` untouched, when the table has no text `number`.
    virtual bool Load(int number, std::string& text) const = 0;
};

// What the link needs of the add-in's windowing: message boxes and the
// dispatch of pending window messages. Either may be empty: a box then
// answers 0, and there are no messages to dispatch.
struct LinkServices {
    const LinkStrings* strings = nullptr;
    // Shows a box with the text, caption, Win32 style bits and the host's
    // window as owner; answers the chosen button.
    std::function<int(const std::string& text, const std::string& caption, std::uint32_t style,
                      std::int32_t owner)>
        show_box;
    // Dispatches one pending message; false when none was waiting.
    std::function<bool()> dispatch_message;
};

class WordProcessorLink {
public:
    explicit WordProcessorLink(LinkServices services);
    WordProcessorLink(const WordProcessorLink&) = delete;
    WordProcessorLink& operator=(const WordProcessorLink&) = delete;
    virtual ~WordProcessorLink();

    virtual std::int16_t SelectSentence() = 0;
    virtual std::int16_t Command80D0ThenNextTextSentence() = 0;
    virtual std::int16_t NextTextSentence() = 0;
    virtual std::int16_t Command80CF() = 0;
    virtual std::int16_t SetSelectionRange(std::int32_t start, std::int32_t end) = 0;
    virtual std::int16_t Command237() = 0;
    virtual std::int16_t ExtendWithC011() = 0;
    virtual std::int16_t WidenToSentences() = 0;
    virtual std::int16_t SetMode809A(bool two) = 0;
    virtual std::int16_t SetExtendFlag(std::int16_t extend) = 0;
    // Answers the field's previous value.
    virtual std::int16_t SetOption304(std::int16_t value) = 0;
    virtual bool HasSelection();
    virtual std::int16_t GetExtendFlag() = 0;
    virtual bool Query80B6() = 0;
    virtual bool AtDocumentEnd() = 0;
    virtual bool Test81DD() = 0;
    // At most 4095 characters; a selection that fills them all answers
    // kSelectionTooLong with the first 4095 in `text`.
    virtual std::int16_t GetSelectedText(CWideString& text) = 0;
    virtual std::int16_t GetSelectionRange(std::int32_t& start, std::int32_t& end) = 0;
    virtual std::int32_t SelectionLength() = 0;
    virtual std::int16_t ExtendKeepingStart() = 0;
    virtual std::int32_t GetWordWindow() = 0;
    virtual std::int32_t Command817F() = 0;
    virtual std::int16_t GoToStart() = 0;
    virtual std::int16_t CommandC011() = 0;
    virtual std::int16_t Command80D2() = 0;
    virtual std::int16_t CollapseToStart() = 0;
    virtual std::int16_t CollapseToEnd() = 0;
    virtual std::int16_t StepC001() = 0;
    virtual std::int16_t StepC005() = 0;
    virtual std::int16_t Command218() = 0;
    virtual std::int16_t Command301() = 0;
    virtual std::int16_t Command803A(std::int16_t& result) = 0;
    virtual std::int16_t CopyToNewWindow();
    virtual std::int16_t Command8111(bool on) = 0;
    virtual std::int16_t Command665() = 0;
    virtual std::int16_t Command109() = 0;
    virtual std::int16_t Command110() = 0;
    virtual std::int16_t Command108() = 0;
    // Replaces the selection by the text and one blank.
    virtual std::int16_t InsertText(const CWideString& text) = 0;
    // Text block + code, captioned with text block + 136.
    virtual int ShowMessage(int code, std::uint32_t style);
    // The text numbered `code` itself (the host's error names).
    virtual int ShowWordError(int code, std::uint32_t style);
    virtual std::int16_t Command8149(const std::string& first, const std::string& second) = 0;
    virtual std::int16_t AddMenu(const std::string& text, std::int16_t position) = 0;
    virtual std::int16_t MenuText(std::int16_t index, std::string* text) = 0;
    virtual std::int16_t MenuCount(std::int16_t type, std::int16_t& count) = 0;
    virtual std::int16_t FindSeparatorName(const std::string& menu, std::string* name) = 0;
    virtual std::int16_t AddSeparator(const std::string& menu, std::int16_t position,
                                      const std::string& name) = 0;
    // Status 3 when found under the second name.
    virtual std::int16_t FindMenu(const std::string& name, const std::string& second_name,
                                  std::int16_t& position) = 0;
    virtual std::int16_t MenuItemText(const std::string& menu, std::int16_t item,
                                      std::string* text) = 0;
    virtual std::int16_t AddMenuItem(const std::string& menu, const std::string& item,
                                     std::int16_t position, const std::string& macro,
                                     const std::string& help) = 0;
    virtual std::int16_t RenameMenuItem(const std::string& menu, const std::string& macro,
                                        const std::string& old_text,
                                        const std::string& new_text) = 0;
    virtual std::int16_t GetDocumentId() = 0;
    virtual void SetDocumentId(std::int16_t id) = 0;

    // Beyond the host interface's classic operations: takes the menu `text`
    // off the menu bar (an add-in that is removed leaves no dead menu), and
    // replaces the selection by exactly `text`.
    virtual std::int16_t RemoveMenu(const std::string& text) = 0;
    virtual std::int16_t InsertTextAsIs(const CWideString& text) = 0;

    // Dispatches the pending window messages, at most 500.
    void PumpMessages();

    std::int16_t Status() const { return status_; }
    std::int16_t StringBlock() const { return string_block_; }
    void SetStringBlock(std::int16_t block) { string_block_ = block; }
    bool LanguageFound() const { return language_found_; }
    const LinkServices& Services() const { return services_; }

protected:
    std::int16_t status_ = 0;
    std::int16_t string_block_ = kEnglishBlock;
    bool language_found_ = false;

private:
    int ShowBox(const std::string* text, std::uint32_t style);
    bool LoadString(int number, std::size_t buffer_size, std::string& text) const;

    LinkServices services_;
};

} // namespace word
