/*
 * Drives a word processor by building numbered commands and handing them to a single host entry.
 * Begin or BeginText empties the shared buffer_ and chooses the kind of result, the operands are
 * added in order, and Send passes them to dispatch_ and keeps the answer in status_. A result has
 * to be read before another command is begun, since that clears the buffer. The extend_ flag
 * outlasts a command and goes along as an operand with later steps, so the methods that widen a
 * selection set it to 1 and put it back to 0 before they return.
 */
#include "office/word_link/word_link.h"

#include <array>
#include <cctype>
#include <cstring>
#include <utility>

#include "office/word_link/interface_language.h"

namespace word {

namespace {

// Command numbers from 0x8000 up do not fit a signed 16-bit value, so the cast wraps them to the
// negative number with the same bits: 0x80B5 is 32949 and becomes -32587.
constexpr std::int16_t Command(unsigned number) {
    return static_cast<std::int16_t>(number);
}

constexpr std::int16_t kDialogOptions = 2;
constexpr std::int16_t kFoundUnderSecondName = 3;
// Step commands answer -1 on success, unlike the other commands, which answer 0; Step translates
// between the two.
constexpr std::int16_t kStepMoved = -1;
constexpr int kTextSteps = 21;
// The menu count FindMenu assumes when the host does not give one, which lets it try positions 1
// to 14.
constexpr std::int16_t kUnreadableMenuCount = 15;
constexpr std::int16_t kSeparatorItems = 9;
constexpr std::size_t kMenuTextBuffer = 256;
// One byte more than the longest text, for the closing NUL; the total of 4096 still fits the
// 16-bit size that BeginText takes.
constexpr std::size_t kSelectionBuffer = kSelectionCapacity + 1;

// Dialog fields of the menu commands.
constexpr std::uint16_t kFieldName = 1;
constexpr std::uint16_t kFieldDocument = 3;
constexpr std::uint16_t kFieldMenu = 7;
constexpr std::uint16_t kFieldText = 8;
constexpr std::uint16_t kFieldPosition = 43;
constexpr std::uint16_t kFieldContext = 152;
constexpr std::uint16_t kFieldAddBelow = 328;
constexpr std::uint16_t kFieldRemove = 684;
constexpr std::uint16_t kFieldOption = 304;

// Tells sentences with words from those of only digits, blanks or punctuation: "12." gives false,
// "12 a" gives true. An empty text gives false.
bool HoldsLetter(const CWideString& text) {
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        // std::isalpha is defined only for unsigned char values and EOF, so the range test must
        // come before the call.
        if (c < 256 && std::isalpha(static_cast<unsigned char>(c)) != 0) {
            return true;
        }
    }
    return false;
}

// Yields one byte for each 16-bit unit, so the length is kept. Units above 255 become a dot:
// U+00E9 stays as byte 0xE9, while U+20AC turns into '.'.
std::string NarrowText(const CWideString& text) {
    std::string narrow;
    narrow.reserve(text.GetLength() + 1);
    for (std::size_t i = 0; i < text.GetLength(); ++i) {
        const char16_t c = text.GetAt(i);
        narrow.push_back(c > 255 ? '.' : static_cast<char>(c));
    }
    return narrow;
}

} // namespace

WordLink::WordLink(std::int16_t document_id, LinkServices services, CommandDispatch dispatch)
    : WordProcessorLink(std::move(services)), dispatch_(dispatch) {
    // The members already have their initial values here, so commands can be sent. If the host
    // does not answer, string_block_ stays at the English block and language_found_ stays false.
    DetectLanguage();
    document_id_ = document_id;
}

WordLink::~WordLink() = default;

void WordLink::Begin(OperandType result) {
    buffer_.Clear();
    buffer_.SetResult(result);
    result_wanted_ = result != OperandType::kNone;
}

// Used for commands that answer with text. The caller's array must live until Send has returned,
// and the caller reads the text from it afterwards.
void WordLink::BeginText(char* buffer, std::uint16_t size) {
    buffer_.Clear();
    buffer_.SetTextResult(buffer, size);
    result_wanted_ = true;
}

// Without a host entry nothing is called and kNoHostEntry becomes the status. Otherwise each call
// overwrites status_, so a method that sends several commands must save any earlier status it
// wants to answer.
std::int16_t WordLink::Send(std::int16_t command, std::int16_t options) {
    if (dispatch_ == nullptr) {
        return Fail(kNoHostEntry);
    }
    // The result pointer is null unless Begin or BeginText asked for a result.
    status_ = dispatch_(command, options, buffer_.Count(), buffer_.Operands(),
                        result_wanted_ ? buffer_.Result() : nullptr);
    return status_;
}

std::int16_t WordLink::Simple(std::int16_t command) {
    Begin();
    return Send(command);
}

std::int16_t WordLink::WithExtend(std::int16_t command) {
    Begin();
    buffer_.AddInt16(extend_);
    return Send(command);
}

// Sends a movement command with the count first and the current extend flag second, and turns its
// answer into a status.
std::int16_t WordLink::Step(std::int16_t command, std::int16_t count) {
    Begin();
    buffer_.AddInt16(count);
    buffer_.AddInt16(extend_);
    // Send makes the same test, but its kNoHostEntry (113) would be turned into kStepFailed (112)
    // below, and the caller could not tell a missing host from a failed step.
    if (dispatch_ == nullptr) {
        return Fail(kNoHostEntry);
    }
    const std::int16_t answer = Send(command);
    // An answer of -1 becomes 0; any other answer, 0 included, becomes 112.
    return status_ = answer == kStepMoved ? 0 : kStepFailed;
}

// On failure `position` keeps its old value, which is why callers set their variables to 0
// beforehand.
std::int16_t WordLink::ReadPosition(std::int16_t command, std::int32_t& position) {
    Begin(OperandType::kInt32);
    if (Send(command) == 0) {
        position = ResultNumber();
    }
    return status_;
}

std::int16_t WordLink::DetectLanguage() {
    std::array<char, kMenuTextBuffer> name{};
    BeginText(name.data(), static_cast<std::uint16_t>(name.size()));
    buffer_.AddInt16(16);
    if (Send(Command(0x80B5)) != 0) {
        return status_;
    }
    // Closes the text even if the host filled the whole buffer, so that reading it cannot run past
    // the end.
    name.back() = '\0';
    const InterfaceLanguage language = LanguageOfInterfaceName(name.data());
    string_block_ = language.block;
    language_found_ = language.known;
    return status_;
}

// The mode has to be 2 before 0x8117 is sent; if setting it fails, the selection command is not
// sent and that status is answered.
std::int16_t WordLink::SelectSentence() {
    if (SetMode809A(true) != 0) {
        return status_;
    }
    return Simple(Command(0x8117));
}

std::int16_t WordLink::Command80D0ThenNextTextSentence() {
    Simple(Command(0x80D0));
    return NextTextSentence();
}

// Moves on sentence by sentence until one with a letter is selected, trying at most 21. It answers
// 0 however the search ends, so callers learn the outcome from the selection or from
// AtDocumentEnd, not from the status.
std::int16_t WordLink::NextTextSentence() {
    SetMode809A(true);
    for (int step = 0; step < kTextSteps; ++step) {
        StepC001();
        // Tested before selecting. A failed query also counts as the end, so a missing host stops
        // the loop in its first round.
        if (AtDocumentEnd()) {
            break;
        }
        SelectSentence();
        CWideString text;
        GetSelectedText(text);
        if (HoldsLetter(text)) {
            break;
        }
    }
    return 0;
}

std::int16_t WordLink::Command80CF() {
    return Simple(Command(0x80CF));
}

std::int16_t WordLink::SetSelectionRange(std::int32_t start, std::int32_t end) {
    Begin();
    buffer_.AddInt32(start);
    buffer_.AddInt32(end);
    return Send(Command(0x8171));
}

std::int16_t WordLink::Command237() {
    return Simple(237);
}

// Turns the flag on for this one command only; left at 1, it would make later steps extend the
// selection too.
std::int16_t WordLink::ExtendWithC011() {
    SetExtendFlag(1);
    const std::int16_t status = CommandC011();
    SetExtendFlag(0);
    return status_ = status;
}

// Selects the sentence at the start of the selection, then extends by steps until the old end is
// covered. With a selection of 5 to 30 and sentences ending at 12, 25 and 40, the end goes from 12
// to 25 to 40 and the loop stops, as 40 is not below 30.
std::int16_t WordLink::WidenToSentences() {
    std::int32_t start = 0;
    std::int32_t limit = 0;
    // `limit` keeps the original end, because the calls below change the selection. `start` is
    // only read again, not compared.
    GetSelectionRange(start, limit);
    CollapseToStart();
    SelectSentence();
    std::int32_t end = 0;
    GetSelectionRange(start, end);
    SetExtendFlag(1);
    while (end < limit && !AtDocumentEnd()) {
        // StepC005 is tried first; StepC001 is the fallback when it does not succeed.
        if (StepC005() != 0) {
            StepC001();
        }
        const std::int32_t previous_end = end;
        GetSelectionRange(start, end);
        // A host whose steps do not move the selection would keep the loop
        // going for ever.
        if (end <= previous_end) {
            break;
        }
    }
    // The loop is left by break and not by return, so this reset is reached on each path.
    SetExtendFlag(0);
    return 0;
}

// Sends the mode as an operand, which sets it; HasSelection sends the same command with a result
// and no operand, which reads it.
std::int16_t WordLink::SetMode809A(bool two) {
    Begin();
    buffer_.AddInt16(two ? 2 : 1);
    return Send(Command(0x809A));
}

// Sends nothing and leaves status_ alone. The value takes effect with the next command sent
// through WithExtend or Step.
std::int16_t WordLink::SetExtendFlag(std::int16_t extend) {
    extend_ = extend;
    return 0;
}

// Reads the field first and writes it only if it differs, so an equal value costs one command
// instead of two. The previous value lets the caller restore the setting later.
std::int16_t WordLink::SetOption304(std::int16_t value) {
    Begin();
    buffer_.AddInt16(0, kFieldOption, FieldMode::kRead);
    if (Send(224, kDialogOptions) != 0) {
        return 0;
    }
    // Must be taken out before the second Begin, which clears the operand it is read from.
    const auto previous = static_cast<std::int16_t>(DecodeOperand(buffer_.Operand(0)).number);
    if (previous != value) {
        Begin();
        buffer_.AddInt16(value, kFieldOption, FieldMode::kSet);
        Send(224, kDialogOptions);
    }
    return previous;
}

bool WordLink::HasSelection() {
    Begin(OperandType::kInt16);
    return Send(Command(0x809A)) == 0 && ResultNumber() == 2;
}

std::int16_t WordLink::GetExtendFlag() {
    return extend_;
}

bool WordLink::Query80B6() {
    Begin(OperandType::kInt16);
    buffer_.AddInt16(12);
    return Send(Command(0x80B6)) == 0 && ResultNumber() == -1;
}

// A failed query answers true, so loops that run until the document end stop when the host cannot
// be asked.
bool WordLink::AtDocumentEnd() {
    Begin(OperandType::kInt16);
    return Send(Command(0x81DC)) != 0 || ResultNumber() != 0;
}

bool WordLink::Test81DD() {
    Begin(OperandType::kInt16);
    return Send(Command(0x81DD)) != 0 || ResultNumber() != 0;
}

std::int16_t WordLink::GetSelectedText(CWideString& text) {
    std::array<char, kSelectionBuffer> selection{};
    BeginText(selection.data(), static_cast<std::uint16_t>(selection.size()));
    if (Send(Command(0x8015)) != 0) {
        return status_;
    }
    selection.back() = '\0';
    text = CWideString(selection.data());
    // A text of exactly 4095 characters cannot be told from one that was cut, so both are reported
    // as too long. `text` is already filled by then.
    if (std::strlen(selection.data()) == kSelectionCapacity) {
        return Fail(kSelectionTooLong);
    }
    return status_;
}

std::int16_t WordLink::GetSelectionRange(std::int32_t& start, std::int32_t& end) {
    if (ReadPosition(Command(0x816F), start) != 0) {
        return status_;
    }
    return ReadPosition(Command(0x8170), end);
}

std::int32_t WordLink::SelectionLength() {
    std::int32_t start = 0;
    std::int32_t end = 0;
    GetSelectionRange(start, end);
    return end - start;
}

// Reads the start before 0xC011 runs and the end after it, then selects from one to the other, so
// the start holds even if the command moves it. The status answered is that of SetSelectionRange.
std::int16_t WordLink::ExtendKeepingStart() {
    std::int32_t start = 0;
    std::int32_t end = 0;
    ReadPosition(Command(0x816F), start);
    SetExtendFlag(1);
    CommandC011();
    ReadPosition(Command(0x8170), end);
    SetSelectionRange(start, end);
    SetExtendFlag(0);
    return status_;
}

// Asks the host once and keeps the answer. Zero means not known yet, so a failed query is repeated
// at the next call.
std::int32_t WordLink::GetWordWindow() {
    if (word_window_ == 0 && ReadPosition(Command(0x81E1), word_window_) != 0) {
        word_window_ = 0;
    }
    return word_window_;
}

std::int32_t WordLink::Command817F() {
    std::int32_t result = 0;
    ReadPosition(Command(0x817F), result);
    return result;
}

std::int16_t WordLink::GoToStart() {
    return SetSelectionRange(0, 0);
}

std::int16_t WordLink::CommandC011() {
    return WithExtend(Command(0xC011));
}

std::int16_t WordLink::Command80D2() {
    return WithExtend(Command(0x80D2));
}

// Selects the empty range at the start: 5 to 12 becomes 5 to 5. If the start cannot be read, the
// selection is left as it is.
std::int16_t WordLink::CollapseToStart() {
    std::int32_t start = 0;
    if (ReadPosition(Command(0x816F), start) != 0) {
        return status_;
    }
    return SetSelectionRange(start, start);
}

std::int16_t WordLink::CollapseToEnd() {
    std::int32_t end = 0;
    if (ReadPosition(Command(0x8170), end) != 0) {
        return status_;
    }
    return SetSelectionRange(end, end);
}

std::int16_t WordLink::StepC001() {
    return Step(Command(0xC001), 2);
}

std::int16_t WordLink::StepC005() {
    return Step(Command(0xC005), 1);
}

std::int16_t WordLink::Command218() {
    return Simple(218);
}

std::int16_t WordLink::Command301() {
    return Simple(301);
}

std::int16_t WordLink::Command803A(std::int16_t& result) {
    Begin(OperandType::kInt16);
    if (Send(Command(0x803A)) == 0) {
        result = static_cast<std::int16_t>(ResultNumber());
    }
    return status_;
}

std::int16_t WordLink::Command8111(bool on) {
    Begin(OperandType::kInt16);
    buffer_.AddInt16(on ? 1 : 0);
    return Send(Command(0x8111));
}

std::int16_t WordLink::Command665() {
    return Simple(665);
}

std::int16_t WordLink::Command109() {
    return Simple(109);
}

std::int16_t WordLink::Command110() {
    return Simple(110);
}

std::int16_t WordLink::Command108() {
    return Simple(108);
}

std::int16_t WordLink::InsertText(const CWideString& text) {
    return InsertTextAsIs(text + CWideString(" "));
}

std::int16_t WordLink::InsertTextAsIs(const CWideString& text) {
    // Held in a local until Send has returned, so the pointer given to AddText stays valid for the
    // whole command.
    const std::string inserted = NarrowText(text);
    Begin();
    buffer_.AddText(inserted.c_str());
    return Send(Command(0x8012));
}

std::int16_t WordLink::Command8149(const std::string& first, const std::string& second) {
    if (first.empty() || second.empty()) {
        return Fail(kInvalidArgument);
    }
    Begin();
    buffer_.AddText(first.c_str());
    buffer_.AddText(second.c_str());
    buffer_.AddInt16(0);
    buffer_.AddInt16(0);
    return Send(Command(0x8149), kDialogOptions);
}

// Uses dialog 615 with the remove field at 0; RemoveMenu sends the same dialog with that field at
// 1. Nothing is sent while the document identifier is -1.
std::int16_t WordLink::AddMenu(const std::string& text, std::int16_t position) {
    if (document_id_ == -1) {
        return Fail(kNoDocumentId);
    }
    Begin();
    buffer_.AddText(text.c_str(), kFieldText, FieldMode::kSet);
    buffer_.AddInt16(position, kFieldPosition, FieldMode::kSet);
    buffer_.AddInt16(1, kFieldContext, FieldMode::kSet);
    buffer_.AddInt16(0, kFieldRemove, FieldMode::kSet);
    buffer_.AddInt16(document_id_, kFieldDocument, FieldMode::kSet);
    return Send(615, kDialogOptions);
}

// `text` is written only on success, so a failed read leaves the caller's string as it was.
std::int16_t WordLink::MenuText(std::int16_t index, std::string* text) {
    if (text == nullptr) {
        return Fail(kInvalidArgument);
    }
    std::array<char, kMenuTextBuffer> menu{};
    BeginText(menu.data(), static_cast<std::uint16_t>(menu.size()));
    buffer_.AddInt16(0);
    buffer_.AddInt16(index);
    buffer_.AddInt16(1);
    if (Send(Command(0x8140), kDialogOptions) == 0) {
        menu.back() = '\0';
        *text = menu.data();
    }
    return status_;
}

std::int16_t WordLink::MenuCount(std::int16_t type, std::int16_t& count) {
    Begin(OperandType::kInt16);
    buffer_.AddInt16(type);
    buffer_.AddInt16(1);
    if (Send(Command(0x813F), kDialogOptions) == 0) {
        count = static_cast<std::int16_t>(ResultNumber());
    }
    return status_;
}

// Looks through items 1 to 9 for the first text that starts with '('. An item that cannot be read
// leaves its text empty and is passed over; `name` ends up empty if none fits.
std::int16_t WordLink::FindSeparatorName(const std::string& menu, std::string* name) {
    if (menu.empty() || name == nullptr) {
        return Fail(kInvalidArgument);
    }
    name->clear();
    for (std::int16_t item = 1; item <= kSeparatorItems; ++item) {
        std::string text;
        MenuItemText(menu, item, &text);
        if (!text.empty() && text.front() == '(') {
            *name = text;
            break;
        }
    }
    return status_;
}

std::int16_t WordLink::AddSeparator(const std::string& menu, std::int16_t position,
                                    const std::string& name) {
    if (menu.empty() || name.empty() || document_id_ == -1) {
        return Fail(kInvalidArgument);
    }
    return AddToMenu(menu, name, name, position);
}

std::int16_t WordLink::FindMenu(const std::string& name, const std::string& second_name,
                                std::int16_t& position) {
    std::int16_t count = 0;
    if (MenuCount(0, count) != 0) {
        count = kUnreadableMenuCount;
    }
    // Clears the status of a failed count, which is made up for by the assumed one.
    status_ = 0;
    for (position = 1; position < count; ++position) {
        std::string text;
        // A read failure ends the search with the host's status, while a match under `name`
        // answers 0 with `position` at the match.
        if (MenuText(position, &text) != 0 || text == name) {
            return status_;
        }
        if (text == second_name) {
            return status_ = kFoundUnderSecondName;
        }
    }
    return status_;
}

// `text` may be null; the command is still sent and its status answered.
std::int16_t WordLink::MenuItemText(const std::string& menu, std::int16_t item, std::string* text) {
    if (menu.empty()) {
        return Fail(kInvalidArgument);
    }
    std::array<char, kMenuTextBuffer> item_text{};
    BeginText(item_text.data(), static_cast<std::uint16_t>(item_text.size()));
    buffer_.AddText(menu.c_str());
    buffer_.AddInt16(0);
    buffer_.AddInt16(item);
    buffer_.AddInt16(0);
    if (Send(Command(0x813D), kDialogOptions) == 0 && text != nullptr) {
        item_text.back() = '\0';
        *text = item_text.data();
    }
    return status_;
}

std::int16_t WordLink::AddMenuItem(const std::string& menu, const std::string& item,
                                   std::int16_t position, const std::string& macro,
                                   const std::string&) {
    if (menu.empty() || item.empty() || macro.empty() || document_id_ == -1) {
        return Fail(kInvalidArgument);
    }
    Begin();
    buffer_.AddInt16(document_id_);
    buffer_.AddText(macro.c_str());
    // The macro command comes first; if it fails, no entry is added to the menu.
    if (Send(Command(0x8176)) != 0) {
        return status_;
    }
    return AddToMenu(menu, macro, item, position);
}

// Fills dialog 433 for both items and separators. The callers check the menu, the texts and the
// document identifier beforehand, as nothing is checked here.
std::int16_t WordLink::AddToMenu(const std::string& menu, const std::string& name,
                                 const std::string& text, std::int16_t position) {
    Begin();
    buffer_.AddInt16(document_id_, kFieldDocument, FieldMode::kSet);
    buffer_.AddText(menu.c_str(), kFieldMenu, FieldMode::kSet);
    buffer_.AddText(name.c_str(), kFieldName, FieldMode::kSet);
    buffer_.AddText(text.c_str(), kFieldText, FieldMode::kSet);
    buffer_.AddInt16(position, kFieldPosition, FieldMode::kSet);
    buffer_.AddInt16(0, kFieldRemove, FieldMode::kSet);
    buffer_.AddInt16(1, kFieldAddBelow, FieldMode::kSet);
    buffer_.AddInt16(1, kFieldContext, FieldMode::kSet);
    return Send(433, kDialogOptions);
}

std::int16_t WordLink::RenameMenuItem(const std::string& menu, const std::string& macro,
                                      const std::string& old_text, const std::string& new_text) {
    if (menu.empty() || macro.empty() || old_text.empty() || new_text.empty() ||
        document_id_ == -1) {
        return Fail(kInvalidArgument);
    }
    return status_;
}

std::int16_t WordLink::GetDocumentId() {
    return document_id_;
}

// Setting -1 marks the identifier as missing, and the operations that add or remove menus and
// items then refuse to run.
void WordLink::SetDocumentId(std::int16_t id) {
    document_id_ = id;
}

std::int16_t WordLink::RemoveMenu(const std::string& text) {
    if (text.empty()) {
        return Fail(kInvalidArgument);
    }
    if (document_id_ == -1) {
        return Fail(kNoDocumentId);
    }
    Begin();
    buffer_.AddText(text.c_str(), kFieldText, FieldMode::kSet);
    buffer_.AddInt16(1, kFieldRemove, FieldMode::kSet);
    buffer_.AddInt16(document_id_, kFieldDocument, FieldMode::kSet);
    return Send(615, kDialogOptions);
}

} // namespace word
