/*
 * Keeps four pairs of 16-bit numbers and moves them to and from a small text file. Load opens one
 * file and gives each line that isn't blank to ParseLine twice, once as read and once with the
 * scrambling undone. Save goes the other way, through WriteLines into a new file that then
 * replaces the user's. The setters change memory alone, so nothing reaches the disk until Save is
 * called.
 */
#include "editorapp/editor_settings.h"

#include <memory>
#include <utility>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "documents/services/option_lines.h"
#include "documents/services/option_set.h"
#include "platform/file_system.h"
#include "platform/registry_store.h"
#include "platform/system_name.h"
#include "platform/temp_file.h"

namespace {

// Indexed by key - 1, so the order must follow the Key enumeration. The names are also what
// ParseLine looks for, so a changed name leaves the lines of existing files unread.
constexpr const char* kKeyNames[] = {
    "INFL_WIN_SIZE:", "INFL_WIN_POS:", "DICT_WIN_SIZE:", "DICT_WIN_POS:"};

// A signed decimal number kept to 16 bits: an optional sign, then digits
// up to any other character; 0 when no digit comes first.
std::int16_t Number(const std::string& text) {
    std::size_t i = 0;
    const bool negative = i < text.size() && text[i] == '-';
    if (i < text.size() && (text[i] == '-' || text[i] == '+'))
        ++i;
    std::uint32_t value = 0;
    // Masking at each digit keeps value below 0x10000, so the multiplication can't overflow
    // however many digits follow; "70000" ends as 4464.
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i)
        value = (value * 10 + static_cast<std::uint32_t>(text[i] - '0')) & 0xFFFF;
    // A negative number is formed in two's complement: "-5" gives 0x10000 - 5 = 65531, which the
    // cast below turns into -5.
    const auto bits = static_cast<std::uint16_t>(negative ? 0x10000 - value : value);
    return static_cast<std::int16_t>(bits);
}

} // namespace

EditorSettings::EditorSettings(std::string userFile, std::string fallbackFile)
    : user_file_(std::move(userFile)), fallback_file_(std::move(fallbackFile)) {}

void EditorSettings::Set(int key, std::int32_t first, std::int32_t second) {
    // The key must be 1 to 4 here and in SizeOf and PointOf, which index the array without a
    // check.
    Pair& pair = pairs_[static_cast<std::size_t>(key - 1)];
    pair.first = static_cast<std::int16_t>(first);
    pair.second = static_cast<std::int16_t>(second);
}

svl::Size EditorSettings::SizeOf(int key) const {
    const Pair& pair = pairs_[static_cast<std::size_t>(key - 1)];
    return {pair.first, pair.second};
}

svl::Point EditorSettings::PointOf(int key) const {
    const Pair& pair = pairs_[static_cast<std::size_t>(key - 1)];
    return {pair.first, pair.second};
}

CDynString EditorSettings::KeyName(int key) {
    if (key < kInflectionSize || key > kDictionaryPosition)
        return CDynString();
    return CDynString(kKeyNames[key - 1]);
}

void EditorSettings::ParseLine(const CDynString& line) {
    const std::string text(line.GetStr(), line.GetLength());
    for (int key = kInflectionSize; key <= kDictionaryPosition; ++key) {
        const std::string name = kKeyNames[key - 1];
        // A text shorter than the name simply compares unequal. The colon belongs to the name, so
        // no key can match as the beginning of another.
        if (text.compare(0, name.size(), name) != 0)
            continue;
        const std::string rest = text.substr(name.size());
        const std::size_t x = rest.find('x');
        // Without an 'x' the whole rest becomes the first number and the second is 0:
        // "DICT_WIN_POS:120" sets 120 and 0.
        const std::string first = rest.substr(0, x);
        const std::string second = x == std::string::npos ? std::string() : rest.substr(x + 1);
        Set(key, Number(first), Number(second));
        return;
    }
}

void EditorSettings::Load() {
    std::unique_ptr<CBufferedFile> file;
    for (const std::string* name : {&user_file_, &fallback_file_}) {
        // The first file that opens is the only one read; values from the two are not merged.
        if (file == nullptr && !name->empty())
            file = OpenBufferedRead(AREA_AS_GIVEN, CDynString(name->c_str()), 't');
    }
    if (file == nullptr)
        return;
    for (;;) {
        CDynString raw;
        file->ReadLine(raw);
        if (file->GetError() != FILE_OK) {
            ReportOptionReadError(file->GetFileName());
            return;
        }
        CDynString plain = raw;
        StripBlanks(plain);
        if (plain.GetLength() == 0) {
            // The end is looked for only after a blank line, so text that is read together with
            // the end of the file is still parsed.
            if (file->IsEOF())
                return;
            continue;
        }
        ParseLine(plain);
        // Starts again from raw, because stripping blanks from the scrambled bytes could remove
        // some that belong to the text. The steps undo WriteLines in reverse: complement first,
        // then unescape.
        CDynString inverted = raw;
        InvertLine(true, inverted);
        inverted = UnescapeLineBytes(inverted);
        StripBlanks(inverted);
        ParseLine(inverted);
    }
}

void EditorSettings::WriteLines(CBufferedFile& file) const {
    for (int key = kInflectionSize; key <= kDictionaryPosition; ++key) {
        const Pair& pair = pairs_[static_cast<std::size_t>(key - 1)];
        CDynString line = KeyName(key) + std::to_string(pair.first).c_str() + "x" +
                          std::to_string(pair.second).c_str();
        line = EscapeLineBytes(line);
        InvertLine(true, line);
        file.WriteLine(line);
    }
}

bool EditorSettings::Save() const {
    if (user_file_.empty())
        return false;
    // The new text goes to a separate file first, so a failed write leaves the old settings whole.
    const std::string beside = platform::CreateFileBeside(user_file_);
    if (beside.empty())
        return false;
    std::unique_ptr<CBufferedFile> file =
        OpenBufferedWrite(AREA_AS_GIVEN, CDynString(beside.c_str()), 't');
    bool saved = false;
    if (file != nullptr) {
        WriteLines(*file);
        file->Close();
        // Asked after Close, so that an error in writing out the last buffered bytes counts too.
        saved = file->GetError() == FILE_OK;
        file.reset();
        saved = saved && platform::ReplaceFileName(beside, user_file_);
    }
    if (!saved)
        platform::DeleteFileName(beside);
    return saved;
}

void InvertLine(bool invert, CDynString& line) {
    if (invert)
        ComplementChars(line);
}

EditorSettings UserEditorSettings(const std::string& programDirectory) {
    const std::string fallback = programDirectory + "/" + EditorSettings::kFileName;
    const std::string directory = platform::MakeRegistryStoreDirectory();
    // With no user file named, Load can still use the fallback, while Save returns false at once.
    if (directory.empty())
        return EditorSettings(std::string(), fallback);
    return EditorSettings(platform::EngineName(directory + "/" + EditorSettings::kFileName),
                          fallback);
}
