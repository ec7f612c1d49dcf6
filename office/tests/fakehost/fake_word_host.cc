/*
 * Plays a word processor in memory, so that add-in code can be run against it. Dispatch decodes
 * the operands of a command, logs the call as a line of text, and then reads or changes a document
 * string, a selection of byte offsets into it, or a list of menus. Sentence commands work on
 * ranges computed afresh from the document at each call. Outcomes travel by two ways: the return
 * value carries success, an error or whether a step moved, and values go into the result operand.
 * TheFakeWordHost gives one instance for the whole process, so its state carries over from call to
 * call.
 */
#include "office/tests/fakehost/fake_word_host.h"

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>

namespace fakeword {

namespace {

using word::DecodedOperand;
using word::FieldMode;
using word::OperandType;

// A return value of the step commands, not a value for the result operand; 0 means that nothing
// moved.
constexpr std::int16_t kStepMoved = -1;
constexpr std::int16_t kOutOfRange = 509;
constexpr std::int16_t kWindowHandle = 4242;

struct LanguageMenus {
    const char* name;
    std::vector<const char*> menus;      // the second one is the Edit menu
    std::vector<const char*> edit_items; // the third one is the separator
};

// The texts are single-byte strings, and names and menus are compared byte for byte. Some literals
// are split because a hex escape swallows every hex digit after it: "\xe7" directly followed by
// "ais" would take the a as well.
const std::vector<LanguageMenus>& Languages() {
    static const std::vector<LanguageMenus> languages = {
        {"English (US)",
         {"&File", "&Edit", "&View", "&Insert", "F&ormat", "&Tools", "T&able", "&Window", "&Help"},
         {"&Undo", "&Repeat", "(Separator)", "Cu&t", "&Copy", "&Paste"}},
        {"Espa\xf1ol",
         {"&Archivo", "&Edici\xf3n", "&Ver", "&Insertar", "&Formato", "&Herramientas", "T&abla",
          "Ve&ntana", "&?"},
         {"&Deshacer", "&Repetir", "(Separador)", "Cor&tar", "&Copiar", "&Pegar"}},
        {"Fran\xe7"
         "ais",
         {"&Fichier", "&Edition", "&Affichage", "&Insertion", "F&ormat", "&Outils", "T&ableau",
          "Fe&n\xeatre", "&?"},
         {"&Annuler", "&R\xe9p\xe9ter", "(S\xe9parateur)", "&Couper", "Co&pier", "C&oller"}},
        {"Deutsch",
         {"&Datei", "&Bearbeiten", "&Ansicht", "&Einf\xfcgen", "F&ormat", "Extras", "T&abelle",
          "&Fenster", "&?"},
         {"&R\xfc"
          "ckg\xe4ngig",
          "&Wiederholen", "(Trennlinie)", "&Ausschneiden", "&Kopieren", "&Einf\xfcgen"}},
        {"Italiano",
         {"&File", "&Modifica", "&Visualizza", "&Inserisci", "F&ormato", "&Strumenti", "T&abella",
          "F&inestra", "&?"},
         {"&Annulla", "&Ripeti", "(Separatore)", "&Taglia", "&Copia", "&Incolla"}},
        {"Portugu\xeas (BR)",
         {"&Arquivo", "&Editar", "E&xibir", "&Inserir", "F&ormatar", "&Ferramentas", "T&abela",
          "&Janela", "Aj&uda"},
         {"&Desfazer", "&Repetir", "(Separador)", "Recor&tar", "&Copiar", "C&olar"}},
    };
    return languages;
}

bool EndsSentence(char c) {
    return c == '.' || c == '!' || c == '?';
}

// These characters belong to the sentence before them, so the next sentence starts at its own
// first character.
bool TrailsSentence(char c) {
    return c == ' ' || c == '\x07';
}

std::string CommandName(std::int16_t command) {
    // Codes from 0x8000 up arrive as negative numbers; the unsigned form gives "0x80B5" for them,
    // while 224 stays "224".
    const auto number = static_cast<std::uint16_t>(command);
    if ((number & 0x8000) == 0) {
        return std::to_string(number);
    }
    char text[8];
    std::snprintf(text, sizeof text, "0x%04X", number);
    return text;
}

std::string OperandText(const DecodedOperand& operand) {
    std::string value = operand.type == OperandType::kText
                            ? "\"" + std::string(operand.text != nullptr ? operand.text : "") + "\""
                            : std::to_string(operand.number);
    // A field to be read is logged without a value, as it is still to be filled in: "#304?". A
    // field being set gives "#304=1", and a plain operand just its number or its quoted text.
    if (operand.mode == FieldMode::kRead) {
        return "#" + std::to_string(operand.field) + "?";
    }
    if (operand.mode == FieldMode::kSet) {
        return "#" + std::to_string(operand.field) + "=" + value;
    }
    return value;
}

// The first match wins. The pointer leads into `fields` and is valid while that vector is
// unchanged.
const DecodedOperand* Field(const std::vector<DecodedOperand>& fields, std::uint16_t number) {
    for (const DecodedOperand& field : fields) {
        if (field.field == number) {
            return &field;
        }
    }
    return nullptr;
}

// A missing field and a null text both give an empty string, so callers cannot tell them apart.
std::string FieldText(const std::vector<DecodedOperand>& fields, std::uint16_t number) {
    const DecodedOperand* field = Field(fields, number);
    return field != nullptr && field->text != nullptr ? field->text : "";
}

// A missing field counts as 0. MenuDialog builds on this: without field 684 it inserts, and
// without field 43 the position is out of range.
std::int32_t FieldNumber(const std::vector<DecodedOperand>& fields, std::uint16_t number) {
    const DecodedOperand* field = Field(fields, number);
    return field != nullptr ? field->number : 0;
}

// Writes into the buffer that the caller's operand points to, cut to fit with its final zero:
// "Hello" into 4 bytes becomes "Hel". A size of 0 is turned away first, because subtracting 1 from
// it would wrap to a huge length.
void WriteText(std::uint8_t* result, const std::string& text) {
    const DecodedOperand operand = word::DecodeOperand(result);
    if (operand.type != OperandType::kText || operand.text == nullptr || operand.buffer_size == 0) {
        return;
    }
    const std::size_t length = std::min<std::size_t>(text.size(), operand.buffer_size - 1u);
    auto* buffer = const_cast<char*>(operand.text);
    std::memcpy(buffer, text.data(), length);
    buffer[length] = '\0';
}

} // namespace

FakeWordHost::FakeWordHost() {
    SetInterfaceLanguage("English (US)");
}

// Rebuilds the menus, dropping any that were added or renamed. A name missing from the table gets
// the English menus, though `interface_name` still reports the name as given.
void FakeWordHost::SetInterfaceLanguage(const std::string& name) {
    interface_name = name;
    const LanguageMenus* chosen = &Languages().front();
    for (const LanguageMenus& language : Languages()) {
        if (name == language.name) {
            chosen = &language;
        }
    }
    menus.clear();
    for (const char* text : chosen->menus) {
        menus.push_back(FakeMenu{text, {}});
    }
    for (const char* item : chosen->edit_items) {
        // Index 1 is the Edit menu in every language of the table; the other menus start without
        // items.
        menus[1].items.push_back(FakeMenuItem{item, ""});
    }
}

// The offsets are stored unchecked, and Dispatch cuts the document with them, so they must satisfy
// 0 <= start <= end <= length of the text.
void FakeWordHost::SetDocument(const std::string& text, std::int32_t start, std::int32_t end) {
    document = text;
    selection_start = start;
    selection_end = end;
}

// Splits the document into half-open ranges that follow one another without gaps. "Hi. Yes?\rNo"
// gives 0-4, 4-8, 8-9 and 9-11: the space goes with "Hi.", and the paragraph mark after the
// question mark forms a range of its own.
std::vector<FakeWordHost::Sentence> FakeWordHost::Sentences() const {
    std::vector<Sentence> sentences;
    const auto length = static_cast<std::int32_t>(document.size());
    std::int32_t start = 0;
    std::int32_t i = 0;
    while (i < length) {
        const char c = document[static_cast<std::size_t>(i)];
        ++i;
        const bool paragraph = c == '\r';
        if (!paragraph && !EndsSentence(c)) {
            continue;
        }
        // A run such as "?!" or "..." ends one sentence, not several. A paragraph mark ends its
        // sentence by itself and takes no such run with it.
        while (!paragraph && i < length && EndsSentence(document[static_cast<std::size_t>(i)])) {
            ++i;
        }
        while (i < length && TrailsSentence(document[static_cast<std::size_t>(i)])) {
            ++i;
        }
        sentences.push_back(Sentence{start, i});
        start = i;
    }
    // Text after the last ending still counts as a sentence.
    if (start < length) {
        sentences.push_back(Sentence{start, length});
    }
    return sentences;
}

// As the ranges have no gaps, the first one ending beyond the position holds it; a position on a
// boundary belongs to the later sentence. At or past the end of the document the result is the
// number of sentences, which callers must check before indexing.
std::size_t FakeWordHost::SentenceHolding(std::int32_t position) const {
    const std::vector<Sentence> sentences = Sentences();
    for (std::size_t i = 0; i < sentences.size(); ++i) {
        if (position < sentences[i].end) {
            return i;
        }
    }
    return sentences.size();
}

// Moves the selection to `target` and tells whether that changed anything, comparing before it
// assigns. Without `extend` the selection collapses to the target. With it only the end moves, and
// not to before the start: with start 5 and target 3 the end becomes 5.
std::int16_t FakeWordHost::Step(std::int32_t target, bool extend) {
    if (steps_never_move) {
        return 0;
    }
    const bool moved = extend ? target != selection_end : target != selection_start;
    if (extend) {
        selection_end = std::max(target, selection_start);
    } else {
        selection_start = selection_end = target;
    }
    return moved ? kStepMoved : 0;
}

// The text must match exactly, with its ampersand. The pointer is good until menus are inserted or
// removed.
FakeMenu* FakeWordHost::FindMenu(const std::string& text) {
    for (FakeMenu& menu : menus) {
        if (menu.text == text) {
            return &menu;
        }
    }
    return nullptr;
}

std::int16_t FakeWordHost::MenuDialog(const std::vector<DecodedOperand>& fields) {
    const std::string text = FieldText(fields, 8);
    // A nonzero field 684 asks for removal of the menu named in field 8; otherwise that text
    // becomes a new menu.
    if (FieldNumber(fields, 684) != 0) {
        const auto found = std::find_if(menus.begin(), menus.end(),
                                        [&](const FakeMenu& menu) { return menu.text == text; });
        if (found == menus.end()) {
            return kOutOfRange;
        }
        menus.erase(found);
        return 0;
    }
    const std::int32_t position = FieldNumber(fields, 43);
    // Positions count from 1, and one past the last appends: with nine menus, 1 to 10 are
    // accepted.
    if (position < 1 || position > static_cast<std::int32_t>(menus.size()) + 1) {
        return kOutOfRange;
    }
    menus.insert(menus.begin() + (position - 1), FakeMenu{text, {}});
    return 0;
}

std::int16_t FakeWordHost::ItemDialog(const std::vector<DecodedOperand>& fields) {
    FakeMenu* menu = FindMenu(FieldText(fields, 7));
    if (menu == nullptr) {
        return kOutOfRange;
    }
    const std::string name = FieldText(fields, 1);
    const std::string text = FieldText(fields, 8);
    // An item whose name equals its text and starts with a parenthesis, such as "(Separador)", is
    // a separator in any of the languages and is kept without a macro.
    const bool separator = name == text && !name.empty() && name.front() == '(';
    menu->items.push_back(FakeMenuItem{text, separator ? "" : name});
    return 0;
}

std::int16_t FakeWordHost::Dispatch(std::int16_t command, std::int16_t options, std::int16_t count,
                                    std::uint8_t* operands, std::uint8_t* result) {
    std::vector<DecodedOperand> args;
    std::string line = CommandName(command);
    if (options != 0) {
        line += "/" + std::to_string(options);
    }
    for (std::int16_t i = 0; i < count; ++i) {
        args.push_back(word::DecodeOperand(operands + i * word::kOperandSize));
        line += " " + OperandText(args.back());
    }
    // Logged before the command runs, so calls that fail are recorded too. Selecting 0 to 4 reads
    // "0x8171 0 4"; nonzero options follow the command after a slash.
    log_.push_back(line);
    // Operands left out read as 0 or as empty text, so the cases below need not check the count.
    auto number = [&](std::size_t i) { return i < args.size() ? args[i].number : 0; };
    auto text = [&](std::size_t i) {
        return i < args.size() && args[i].text != nullptr ? std::string(args[i].text) : "";
    };
    // A caller that wants no value passes a null result.
    auto answer = [&](std::int32_t value) {
        if (result != nullptr) {
            word::StoreOperandNumber(result, value);
        }
    };
    // Both are taken before the command runs, so a case that changes the document must not rely on
    // them afterwards.
    const auto length = static_cast<std::int32_t>(document.size());
    const std::vector<Sentence> sentences = Sentences();
    switch (static_cast<std::uint16_t>(command)) {
    case 0x80B5:
        if (result != nullptr) {
            WriteText(result, interface_name);
        }
        return 0;
    case 0x809A:
        // With an operand the mode is set first, so the answer is the new value; without one it is
        // a plain query.
        if (!args.empty()) {
            mode_809a = static_cast<std::int16_t>(number(0));
        }
        answer(mode_809a);
        return 0;
    case 0x8117: {
        const std::size_t index = SentenceHolding(selection_start);
        if (index < sentences.size()) {
            selection_start = sentences[index].start;
            selection_end = sentences[index].end;
        } else {
            selection_start = selection_end = length;
        }
        return 0;
    }
    case 0xC001: {
        // Counts from the last selected character, so that a sentence selected whole is still the
        // current one. With sentences 0-4 and 4-8 and the first selected, a count of 2 goes to 4,
        // and a count of 1 goes back to 0.
        const std::size_t index = SentenceHolding(std::max(selection_end - 1, 0));
        const std::size_t target = index + static_cast<std::size_t>(std::max(number(0) - 1, 0));
        const bool at_end = selection_start >= length;
        const std::int16_t moved =
            Step(target < sentences.size() ? sentences[target].start : length, number(1) != 0);
        // Before the end of the document the step counts as moved even if the start stayed where
        // it was; from the end, what Step found is returned.
        return steps_never_move || at_end ? moved : kStepMoved;
    }
    case 0xC005: {
        // An end on a boundary already belongs to the next sentence, so repeated calls advance:
        // from 4 with sentences 0-4 and 4-8 the end goes to 8.
        const std::size_t index = SentenceHolding(selection_end);
        return Step(index < sentences.size() ? sentences[index].end : length, number(1) != 0);
    }
    case 0x81DC:
        // True is 1 here, whereas 0x80B6 answers -1 for it.
        answer(selection_start >= length ? 1 : 0);
        return 0;
    case 0x8015:
        if (result != nullptr) {
            WriteText(result,
                      document.substr(static_cast<std::size_t>(selection_start),
                                      static_cast<std::size_t>(selection_end - selection_start)));
        }
        return 0;
    case 0x816F:
        answer(selection_start);
        return 0;
    case 0x8170:
        answer(selection_end);
        return 0;
    case 0x8171:
        // The start is clamped first and then bounds the end, so the selection cannot run
        // backwards: in a document of 8 characters, 10 and 3 become 8 and 8.
        selection_start = std::clamp(number(0), 0, length);
        selection_end = std::clamp(number(1), selection_start, length);
        return 0;
    case 0x8012: {
        const std::string inserted = text(0);
        document.replace(static_cast<std::size_t>(selection_start),
                         static_cast<std::size_t>(selection_end - selection_start), inserted);
        // The selection collapses behind the new text: replacing 0 to 4 with six characters leaves
        // it at 6.
        selection_start = selection_end =
            selection_start + static_cast<std::int32_t>(inserted.size());
        return 0;
    }
    case 0xC011:
        // A zero operand moves the selection to the end of the document; any other value keeps the
        // start and extends to there.
        if (number(0) == 0) {
            selection_start = length;
        }
        selection_end = length;
        return 0;
    case 0x80B6:
        answer(selection_start == selection_end ? -1 : 0);
        return 0;
    case 0x81E1:
        answer(kWindowHandle);
        return 0;
    case 224:
        if (!args.empty() && args[0].field == 304) {
            if (args[0].mode == FieldMode::kRead) {
                // The value read goes back into the first operand, where the caller put the
                // request, and not into the result.
                word::StoreOperandNumber(operands, option_304);
            } else {
                option_304 = static_cast<std::int16_t>(args[0].number);
            }
        }
        return 0;
    case 0x8149:
        if (FakeMenu* menu = FindMenu(text(0))) {
            // Renaming leaves the menu's place and items as they are; later calls have to use the
            // new text.
            menu->text = text(1);
            return 0;
        }
        return kOutOfRange;
    case 615:
        return MenuDialog(args);
    case 433:
        return ItemDialog(args);
    case 0x8176:
        // Only the second operand is kept; the others appear just in the log.
        macros.insert(text(1));
        return 0;
    case 0x813F:
        // Lets a test see how its caller copes when the menus cannot be counted.
        if (menu_count_fails) {
            return kOutOfRange;
        }
        answer(static_cast<std::int32_t>(menus.size()));
        return 0;
    case 0x8140: {
        // The index is the second operand and counts from 1.
        const std::int32_t index = number(1);
        if (index < 1 || index > static_cast<std::int32_t>(menus.size())) {
            return kOutOfRange;
        }
        WriteText(result, menus[static_cast<std::size_t>(index - 1)].text);
        return 0;
    }
    case 0x813D: {
        FakeMenu* menu = FindMenu(text(0));
        // The first operand names the menu and the third is the item, counted from 1; the second
        // plays no part here.
        const std::int32_t item = number(2);
        if (menu == nullptr || item < 1 || item > static_cast<std::int32_t>(menu->items.size())) {
            return kOutOfRange;
        }
        WriteText(result, menu->items[static_cast<std::size_t>(item - 1)].text);
        return 0;
    }
    default:
        // Commands not handled above succeed with 0, so the log is the one place where they show.
        answer(0);
        return 0;
    }
}

// One line for each menu and an indented one for each item, with its macro in brackets if it has
// one, as in "  &Copy [Name]".
std::string FakeWordHost::MenuDump() const {
    std::string dump;
    for (const FakeMenu& menu : menus) {
        dump += menu.text + "\n";
        for (const FakeMenuItem& item : menu.items) {
            dump += "  " + item.text + (item.macro.empty() ? "" : " [" + item.macro + "]") + "\n";
        }
    }
    return dump;
}

FakeWordHost& TheFakeWordHost() {
    // Built on first use, with the English menus that the constructor sets.
    static FakeWordHost host;
    return host;
}

} // namespace fakeword
