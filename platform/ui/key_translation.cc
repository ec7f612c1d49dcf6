/*
 * Translates between Qt's keys and the layer's 16-bit key codes in both directions. Letters,
 * digits and function keys are converted by their offset from the first of their range, the others
 * through one table that both directions search. A key event gives two separate results, a code
 * with modifier bits and a typed character. A key written as text goes through Qt's parser and
 * then the same code lookup.
 */
#include "platform/ui/key_translation.h"

#include <QKeySequence>

#include "platform/ui/qt_text.h"

namespace svl {
namespace {

struct Named {
    int qt_key;
    std::uint16_t code;
};

// The order matters on the way back: ToQtKey takes the first entry with a code, so kKeyReturn
// gives Key_Return and not Key_Enter, and kKeyTab gives Key_Tab and not Key_Backtab.
constexpr Named kNamedKeys[] = {
    {Qt::Key_Down, kKeyDown},     {Qt::Key_Up, kKeyUp},
    {Qt::Key_Left, kKeyLeft},     {Qt::Key_Right, kKeyRight},
    {Qt::Key_Home, kKeyHome},     {Qt::Key_End, kKeyEnd},
    {Qt::Key_PageUp, kKeyPageUp}, {Qt::Key_PageDown, kKeyPageDown},
    {Qt::Key_Return, kKeyReturn}, {Qt::Key_Enter, kKeyReturn},
    {Qt::Key_Escape, kKeyEscape}, {Qt::Key_Tab, kKeyTab},
    {Qt::Key_Backtab, kKeyTab},   {Qt::Key_Backspace, kKeyBackspace},
    {Qt::Key_Space, kKeySpace},   {Qt::Key_Insert, kKeyInsert},
    {Qt::Key_Delete, kKeyDelete},
};

std::uint16_t CodeOf(int key) {
    if (key >= Qt::Key_A && key <= Qt::Key_Z)
        return static_cast<std::uint16_t>(kKeyA + (key - Qt::Key_A));
    if (key >= Qt::Key_0 && key <= Qt::Key_9)
        return static_cast<std::uint16_t>(kKey0 + (key - Qt::Key_0));
    if (key >= Qt::Key_F1 && key <= Qt::Key_F24)
        return static_cast<std::uint16_t>(kKeyF1 + (key - Qt::Key_F1));
    for (const Named& named : kNamedKeys) {
        if (named.qt_key == key)
            return named.code;
    }
    return 0;
}

} // namespace

char TypedCharacter(const QKeyEvent& event) {
    const int key = event.key();
    switch (key) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
        return '\r';
    case Qt::Key_Tab:
    case Qt::Key_Backtab:
        return '\t';
    case Qt::Key_Backspace:
        return '\b';
    case Qt::Key_Escape:
        return '\x1B';
    default:
        break;
    }
    const QString text = event.text();
    // With Ctrl (and without Alt) the system types a control character for
    // a letter; the key stands for its letter.
    const Qt::KeyboardModifiers modifiers = event.modifiers();
    if ((modifiers & Qt::ControlModifier) != 0 && (modifiers & Qt::AltModifier) == 0 &&
        key >= Qt::Key_A && key <= Qt::Key_Z) {
        // The place in the alphabet is added to the base letter: Ctrl+D gives 3 + 'a' = 'd', and
        // with Shift 'D'.
        const char letter = static_cast<char>(key - Qt::Key_A);
        return static_cast<char>(letter + ((modifiers & Qt::ShiftModifier) != 0 ? 'A' : 'a'));
    }
    const String typed = FromQString(text);
    if (typed.Len() != 1 || !HasWindows1252Form(text))
        return 0;
    // Unsigned, because where char is signed a character from 0x80 up, such as 0xE9, would be
    // negative and fail the test against 0x20.
    const auto character = static_cast<unsigned char>(typed.Bytes()[0]);
    // Delete types DEL on some systems: it is no character of the layer's.
    return character >= 0x20 && character != 0x7F ? static_cast<char>(character) : 0;
}

Qt::Key ToQtKey(KeyCode code) {
    const std::uint16_t key = code.GetCode();
    if (key >= kKeyA && key < kKeyA + 26)
        return static_cast<Qt::Key>(Qt::Key_A + (key - kKeyA));
    if (key >= kKey0 && key < kKey0 + 10)
        return static_cast<Qt::Key>(Qt::Key_0 + (key - kKey0));
    if (key >= kKeyF1 && key < kKeyF1 + 24)
        return static_cast<Qt::Key>(Qt::Key_F1 + (key - kKeyF1));
    for (const Named& named : kNamedKeys) {
        if (named.code == key)
            return static_cast<Qt::Key>(named.qt_key);
    }
    return Qt::Key_unknown;
}

Qt::KeyboardModifiers ToQtModifiers(KeyCode code) {
    Qt::KeyboardModifiers modifiers;
    if (code.IsShift())
        modifiers |= Qt::ShiftModifier;
    if (code.IsMod1())
        modifiers |= Qt::ControlModifier;
    if (code.IsMod2())
        modifiers |= Qt::AltModifier;
    return modifiers;
}

std::uint16_t ModifierBits(Qt::KeyboardModifiers modifiers) {
    std::uint16_t bits = 0;
    if ((modifiers & Qt::ShiftModifier) != 0)
        bits |= kKeyShift;
    if ((modifiers & Qt::ControlModifier) != 0)
        bits |= kKeyMod1;
    if ((modifiers & Qt::AltModifier) != 0)
        bits |= kKeyMod2;
    return bits;
}

// Code and character are worked out apart, so a key the table lacks still carries the character it
// types; its code then holds only the modifier bits.
KeyEvent ToKeyEvent(const QKeyEvent& event) {
    std::uint16_t code = CodeOf(event.key()) | ModifierBits(event.modifiers());
    // Shift+Tab arrives as its own key; it is Tab with Shift.
    if (event.key() == Qt::Key_Backtab)
        code |= kKeyShift;
    return KeyEvent(TypedCharacter(event), KeyCode(code));
}

KeyCode KeyOfText(const std::string& keys) {
    const QKeySequence sequence =
        QKeySequence::fromString(QString::fromLatin1(keys), QKeySequence::PortableText);
    // An empty text or one with several key strokes names no single key.
    if (sequence.count() != 1)
        return KeyCode();
    const QKeyCombination combination = sequence[0];
    const std::uint16_t code = CodeOf(combination.key());
    // Tested before the modifiers are added, or an unknown key with Ctrl would give 0x2000 instead
    // of 0. "Ctrl+D" gives 0x0203 | 0x2000 = 0x2203.
    if (code == 0)
        return KeyCode();
    return KeyCode(
        static_cast<std::uint16_t>(code | ModifierBits(combination.keyboardModifiers())));
}

} // namespace svl
