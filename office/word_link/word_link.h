#pragma once

#include "office/word_link/command_buffer.h"
#include "office/word_link/command_dispatch.h"
#include "office/word_link/word_processor_link.h"

namespace word {

// The link to a word processor through its add-in interface: each
// operation builds its commands in the command buffer and hands them to the
// host's command entry. Without an entry every command answers
// kNoHostEntry.
class WordLink : public WordProcessorLink {
public:
    // Asks the host for its interface language (the string block and the
    // language-found flag), then keeps `document_id`.
    WordLink(std::int16_t document_id, LinkServices services,
             CommandDispatch dispatch = HostCommandDispatch());
    ~WordLink() override;

    std::int16_t SelectSentence() override;
    std::int16_t Command80D0ThenNextTextSentence() override;
    std::int16_t NextTextSentence() override;
    std::int16_t Command80CF() override;
    std::int16_t SetSelectionRange(std::int32_t start, std::int32_t end) override;
    std::int16_t Command237() override;
    std::int16_t ExtendWithC011() override;
    std::int16_t WidenToSentences() override;
    std::int16_t SetMode809A(bool two) override;
    std::int16_t SetExtendFlag(std::int16_t extend) override;
    std::int16_t SetOption304(std::int16_t value) override;
    // Mode809AIsTwo: the host's mode 0x809A is 2.
    bool HasSelection() override;
    std::int16_t GetExtendFlag() override;
    bool Query80B6() override;
    bool AtDocumentEnd() override;
    bool Test81DD() override;
    std::int16_t GetSelectedText(CWideString& text) override;
    std::int16_t GetSelectionRange(std::int32_t& start, std::int32_t& end) override;
    std::int32_t SelectionLength() override;
    std::int16_t ExtendKeepingStart() override;
    std::int32_t GetWordWindow() override;
    std::int32_t Command817F() override;
    std::int16_t GoToStart() override;
    std::int16_t CommandC011() override;
    std::int16_t Command80D2() override;
    std::int16_t CollapseToStart() override;
    std::int16_t CollapseToEnd() override;
    std::int16_t StepC001() override;
    std::int16_t StepC005() override;
    std::int16_t Command218() override;
    std::int16_t Command301() override;
    std::int16_t Command803A(std::int16_t& result) override;
    std::int16_t Command8111(bool on) override;
    std::int16_t Command665() override;
    std::int16_t Command109() override;
    std::int16_t Command110() override;
    std::int16_t Command108() override;
    std::int16_t InsertText(const CWideString& text) override;
    std::int16_t Command8149(const std::string& first, const std::string& second) override;
    std::int16_t AddMenu(const std::string& text, std::int16_t position) override;
    std::int16_t MenuText(std::int16_t index, std::string* text) override;
    std::int16_t MenuCount(std::int16_t type, std::int16_t& count) override;
    std::int16_t FindSeparatorName(const std::string& menu, std::string* name) override;
    std::int16_t AddSeparator(const std::string& menu, std::int16_t position,
                              const std::string& name) override;
    std::int16_t FindMenu(const std::string& name, const std::string& second_name,
                          std::int16_t& position) override;
    std::int16_t MenuItemText(const std::string& menu, std::int16_t item,
                              std::string* text) override;
    std::int16_t AddMenuItem(const std::string& menu, const std::string& item,
                             std::int16_t position, const std::string& macro,
                             const std::string& help) override;
    // Checks its texts and the document identifier; the host offers no way
    // to rename an item, so nothing changes there.
    std::int16_t RenameMenuItem(const std::string& menu, const std::string& macro,
                                const std::string& old_text, const std::string& new_text) override;
    std::int16_t GetDocumentId() override;
    void SetDocumentId(std::int16_t id) override;
    // The menu dialog 615 with field 684 set.
    std::int16_t RemoveMenu(const std::string& text) override;
    // 0x8012 with the text alone.
    std::int16_t InsertTextAsIs(const CWideString& text) override;

private:
    // Clears the buffer for a command with a result of `result` (kNone: no
    // result operand is passed).
    void Begin(OperandType result = OperandType::kNone);
    void BeginText(char* buffer, std::uint16_t size);
    // Sends the built command; keeps and answers the host's status.
    std::int16_t Send(std::int16_t command, std::int16_t options = 0);
    std::int32_t ResultNumber() const { return buffer_.ResultOperand().number; }
    std::int16_t Simple(std::int16_t command);
    std::int16_t WithExtend(std::int16_t command);
    std::int16_t Step(std::int16_t command, std::int16_t count);
    std::int16_t ReadPosition(std::int16_t command, std::int32_t& position);
    std::int16_t DetectLanguage();
    // Adds an entry named `name` showing `text` (a separator: its name) to
    // `menu` at `position`.
    std::int16_t AddToMenu(const std::string& menu, const std::string& name,
                           const std::string& text, std::int16_t position);
    std::int16_t Fail(std::int16_t code) { return status_ = code; }

    CommandDispatch dispatch_;
    std::int16_t document_id_ = -1;
    CommandBuffer buffer_;
    bool result_wanted_ = false;
    std::int32_t word_window_ = 0;
    std::int16_t extend_ = 0;
};

} // namespace word
