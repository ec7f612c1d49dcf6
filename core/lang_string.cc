#include "core/lang_string.h"

#include "core/char_tables.h"

namespace {

// German spelling of the characters that fold to two letters; null for the
// rest, which fold to their base letter. Every spelling has two letters.
const char* GermanFolding(unsigned char c) {
    switch (c) {
    case 0x8C: // Œ
    case 0xD6: // Ö
        return "OE";
    case 0x9C: // œ
    case 0xF6: // ö
        return "oe";
    case 0xC4: // Ä
    case 0xC6: // Æ
        return "AE";
    case 0xE4: // ä
    case 0xE6: // æ
        return "ae";
    case 0xDC: // Ü
        return "UE";
    case 0xFC: // ü
        return "ue";
    case 0xDF: // ß
        return "ss";
    default:
        return nullptr;
    }
}

} // namespace

CLangString CLangString::Mid(std::uint32_t position, std::uint32_t count) const {
    return CLangString(text_.Mid(position, count), language_);
}

void CLangString::RemoveAccents() {
    if (language_ != kLangGerman) {
        text_.RemoveAccents();
        return;
    }
    CDynString folded;
    const char* chars = text_.GetStr();
    for (std::uint32_t i = 0; i < text_.GetLength(); ++i) {
        const auto c = static_cast<unsigned char>(chars[i]);
        if (const char* spelled = GermanFolding(c)) {
            folded.AppendChar(spelled[0]);
            folded.AppendChar(spelled[1]);
        } else {
            folded.AppendChar(static_cast<char>(BaseLetterOf(c)));
        }
    }
    text_ = folded;
}

CLangString operator+(const CLangString& a, const CLangString& b) {
    return CLangString(a.GetText() + b.GetText(), a.GetLanguage());
}

CDynString MakeEntryKey(const CDynString& text, std::int32_t language) {
    // Accents go first: German spells ß out as "ss" before upper-casing,
    // which leaves ß itself unchanged.
    CDynString key;
    {
        CLangString folded(text, language);
        folded.RemoveAccents();
        key = folded.GetText();
    }
    // The folded text is the key's alone now: upper-cased in place.
    key.MakeUpper();
    return key;
}
