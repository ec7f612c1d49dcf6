/*
 * Turns single inline codes into objects and back into text, and gives each pair of letters the
 * number by which code lists find them. A code is a handle to a shared, reference-counted body:
 * the getters read the body in place and answer defaults without one, while SetFlag and Parse go
 * through MakeUnique first so that other handles keep their contents. Parse reads the form that
 * GetText writes. The free functions turn letters into groups and index numbers, and both the
 * constructor and Parse use them to fill in the body.
 */
#include "documents/mdf_code.h"

#include "core/message_hook.h"
#include "documents/mdf_status.h"
#include "documents/mdf_text.h"

namespace {

constexpr std::uint32_t kBuiltSlots = 6;
// A code's arguments grow to the slot number plus this many.
constexpr std::uint32_t kSlotGrowth = 4;

// 0 to 51 for 'A' to 'Z' and 'a' to 'z'; -1 for any other character.
std::int32_t LetterNumber(char letter) {
    if (letter >= 'A' && letter <= 'Z') {
        return letter - 'A';
    }
    if (letter >= 'a' && letter <= 'z') {
        // Small letters follow the 26 capitals, so 'a' is 26, 'h' is 33 and 'z' is 51. Each class
        // therefore takes 52 numbers, which is the step between the bases in ClassBase.
        return letter - 'a' + 26;
    }
    return -1;
}

// The base of a class letter in the code index; -1 for an invalid class.
std::int32_t ClassBase(char class_letter) {
    switch (class_letter) {
    case 'p':
        return 0;
    case 'd':
        return 52;
    case 's':
        return 104;
    case 'c':
        return 156;
    case 'e':
        return 208;
    default:
        return -1;
    }
}

std::int32_t GroupOfLetter(char letter) {
    switch (letter) {
    case 'd':
        return 1;
    case 's':
        return 2;
    case 'p':
        return 3;
    case 'c':
        return 4;
    default:
        return 0;
    }
}

} // namespace

// Only for class 'e' does the code letter matter: 'e' with 's' gives 2 like class 's' itself,
// while 'e' with 'x' finds no group and gives 5.
std::int32_t MdfClassGroup(char class_letter, char code_letter) {
    if (class_letter == 'e') {
        const std::int32_t group = GroupOfLetter(code_letter);
        return group != 0 ? group : 5;
    }
    return GroupOfLetter(class_letter);
}

bool IsMdfCodePair(char class_letter, char code_letter) {
    return ClassBase(class_letter) >= 0 && LetterNumber(code_letter) >= 0;
}

// The number is the class base plus the letter number: 'd' with 'h' gives 52 + 33 = 85, and 'e'
// with 'z' gives 208 + 51 = 259, the last entry of a 260-entry index. An invalid pair answers 0,
// which is also the number of 'p' with 'A', so a caller that must tell them apart asks
// IsMdfCodePair or compares the letters.
std::int32_t MdfCodeIndex(char class_letter, char code_letter) {
    const std::int32_t base = ClassBase(class_letter);
    const std::int32_t letter = LetterNumber(code_letter);
    if (base < 0 || letter < 0) {
        const char letters[] = {class_letter, code_letter, 0};
        const CDynString message =
            CDynString("Invalid format code: <") + MdfSlice(CDynString(letters), 0, 2) + "...>";
        ReportMessage(message.GetStr());
        return 0;
    }
    return base + letter;
}

// The reference count is not copied and starts at 0, since the handles of the other body do not
// hold this one. A constructor cannot return a result, so a refused copy of the arguments is left
// in `failed` for MakeUnique to test.
CMdfCodeBody::CMdfCodeBody(const CMdfCodeBody& other)
    : class_letter(other.class_letter), code_letter(other.code_letter),
      class_group(other.class_group), flag(other.flag) {
    failed = !args.CopyFrom(other.args);
}

CMdfCode::CMdfCode(const char* name, const CMdfValue& a0, const CMdfValue& a1, const CMdfValue& a2,
                   const CMdfValue& a3, const CMdfValue& a4, const CMdfValue& a5) {
    if (!body_.Create()) {
        return;
    }
    CMdfCodeBody& body = *body_.Get();
    // The room is reserved before the six slots are opened. If either step is refused the body is
    // dropped, so a code never keeps fewer than its built slots.
    if (!body.args.Reserve(kBuiltSlots) || !body.args.Resize(kBuiltSlots)) {
        body_.Release();
        return;
    }
    const CDynString letters(name);
    body.class_letter = letters.CharAt(0);
    body.code_letter = letters.CharAt(1);
    body.flag = letters.CharAt(2) == '1' ? 1 : 0;
    body.class_group = MdfClassGroup(body.class_letter, body.code_letter);
    // The pointers lead to the caller's values and to default temporaries that live only until the
    // constructor call ends, so the values are copied into the slots here.
    const CMdfValue* given[] = {&a0, &a1, &a2, &a3, &a4, &a5};
    for (std::uint32_t k = 0; k < kBuiltSlots; ++k) {
        body.args[k] = *given[k];
    }
}

bool CMdfCode::MakeUnique() {
    // Both tests are needed: the body can be made while the copy of its arguments was refused.
    // Such a body is released, so that no code goes on with arguments missing.
    if (body_.MakeUnique() && !body_.Get()->failed) {
        return true;
    }
    body_.Release();
    status_ = MDF_MEMORYALLOCERROR;
    ReportMessage("Out of Memory");
    return false;
}

char CMdfCode::GetClass() const {
    return IsEmpty() ? 0 : body_.Get()->class_letter;
}

char CMdfCode::GetCodeLetter() const {
    return IsEmpty() ? 0 : body_.Get()->code_letter;
}

std::int32_t CMdfCode::GetClassGroup() const {
    return IsEmpty() ? 0 : body_.Get()->class_group;
}

int CMdfCode::GetFlag() const {
    return IsEmpty() ? 1 : body_.Get()->flag;
}

// An empty code gets a default body here and is no longer empty afterwards.
void CMdfCode::SetFlag(int flag) {
    if (MakeUnique()) {
        body_.Get()->flag = flag != 0 ? 1 : 0;
    }
}

std::uint32_t CMdfCode::GetArgCount() const {
    return IsEmpty() ? 0 : body_.Get()->args.GetCount();
}

CMdfValue CMdfCode::GetArg(std::uint32_t k) const {
    // GetArgCount answers 0 for an empty code, so the body is not touched when there is none.
    return k < GetArgCount() ? body_.Get()->args[k] : CMdfValue();
}

bool CMdfCode::Is(char class_letter, char code_letter) const {
    return !IsEmpty() && body_.Get()->class_letter == class_letter &&
           body_.Get()->code_letter == code_letter;
}

CDynString CMdfCode::GetText() const {
    if (IsEmpty()) {
        return CDynString();
    }
    const CMdfCodeBody& body = *body_.Get();
    CDynString text = "<";
    AppendByte(text, body.class_letter);
    AppendByte(text, body.code_letter);
    text.AppendChar(body.flag != 0 ? '1' : '0');
    // An empty slot adds no text, so a code built with six slots may be read back with fewer.
    // Equals allows for this by taking missing arguments as empty.
    for (std::uint32_t k = 0; k < body.args.GetCount(); ++k) {
        text.Append(body.args[k].GetCodeText());
    }
    text.AppendChar('>');
    return text;
}

bool CMdfCode::Parse(const CDynString& text) {
    if (text.CharAt(0) != '<') {
        return false;
    }
    // Dropping the old body first makes MakeUnique create a default one instead of copying
    // arguments that would be replaced anyway.
    Clear();
    if (!MakeUnique()) {
        return false;
    }
    CMdfCodeBody& body = *body_.Get();
    body.class_letter = text.CharAt(1);
    body.code_letter = text.CharAt(2);
    if (ClassBase(body.class_letter) >= 0) {
        body.class_group = MdfClassGroup(body.class_letter, body.code_letter);
    }
    body.flag = text.CharAt(3) == '1' ? 1 : 0;
    // The arguments begin after '<', two letters and the flag. In "<pa1>" position 4 already holds
    // '>', so the loop does not run and the code has no arguments.
    std::uint32_t position = 4;
    for (std::uint32_t slot = 0; position < text.GetLength() && text.CharAt(position) != '>';
         ++slot) {
        CMdfValue value;
        // The loop relies on this call to move `position` past the argument it read.
        if (!value.Parse(text, position)) {
            if (value.GetStatus() != 0) {
                status_ = value.GetStatus();
            }
            return false;
        }
        // Room is added in steps: slot 0 without any room asks for 4 slots, and slot 4 with room
        // for 4 asks for 8.
        if (slot >= body.args.GetCapacity()) {
            // The count is 16-bit: a code with more arguments is refused.
            if (slot + kSlotGrowth > kMdfMostItems || !body.args.Reserve(slot + kSlotGrowth)) {
                status_ = MDF_MEMORYALLOCERROR;
                return false;
            }
        }
        body.args.Resize(slot + 1);
        body.args[slot] = value;
    }
    return text.CharAt(position) == '>';
}

bool CMdfCode::Equals(const CMdfCode& other) const {
    if (IsEmpty() || other.IsEmpty()) {
        return IsEmpty() && other.IsEmpty();
    }
    const CMdfCodeBody& mine = *body_.Get();
    if (mine.class_letter != other.GetClass() || mine.code_letter != other.GetCodeLetter()) {
        return false;
    }
    // The count of this code alone bounds the comparison. Against a built code of six slots, a
    // parsed code with one argument compares slot 0 only.
    for (std::uint32_t k = 0; k < mine.args.GetCount(); ++k) {
        if (!mine.args[k].Equals(other.GetArg(k))) {
            return false;
        }
    }
    return true;
}
