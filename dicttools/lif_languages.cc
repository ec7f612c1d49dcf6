/*
 * Works out, from the text of a path alone, which languages a dictionary's file name stands for
 * and how the path splits into directory, base and extension. FileNameStart is the shared step: it
 * finds where the file name begins, so that letters and dots of directories are not taken for the
 * name's own.
 */
#include "dicttools/lif_languages.h"

#include <string_view>

#include "core/language_table.h"

namespace {

// The extension of a dictionary's container.
constexpr char kDictionaryExtension[] = ".CDS";

// The position after the last separator of `path`; 0 without one.
std::uint32_t FileNameStart(std::string_view path) {
    const std::size_t separator = path.find_last_of("/\\");
    return separator == std::string_view::npos ? 0 : static_cast<std::uint32_t>(separator + 1);
}

std::string_view View(const CDynString& text) {
    return {text.GetStr(), text.GetLength()};
}

} // namespace

std::int32_t LifLanguageOfLetter(char letter) {
    switch (letter) {
    case 'E':
    case 'e':
        return kLangEnglish;
    case 'S':
    case 's':
        return kLangSpanish;
    case 'G':
    case 'g':
        return kLangGerman;
    case 'F':
    case 'f':
        return kLangFrench;
    case 'I':
    case 'i':
        return kLangItalian;
    case 'P':
    case 'p':
        return kLangPortuguese;
    default:
        return kLifNoLanguage;
    }
}

LifLanguagePair LifLanguagesOfDictionary(const CDynString& path) {
    const std::string_view name = View(path).substr(FileNameStart(View(path)));
    LifLanguagePair pair;
    // The file name may be empty, as for "d/", or hold one letter; a missing letter keeps the
    // pair's default, kLifNoLanguage.
    if (!name.empty()) {
        pair.source = LifLanguageOfLetter(name[0]);
    }
    if (name.size() > 1) {
        pair.target = LifLanguageOfLetter(name[1]);
    }
    return pair;
}

CDynString LifDictionaryBaseName(const CDynString& path) {
    const std::string_view text = View(path);
    const std::size_t dot = text.find_last_of('.');
    // A dot before the file name belongs to a directory: in "d.x/es" it is at 1 and the name
    // starts at 4, so the path stays whole.
    if (dot == std::string_view::npos || dot < FileNameStart(text)) {
        return path;
    }
    return path.Mid(0, static_cast<std::uint32_t>(dot));
}

CDynString LifDictionaryFileName(const CDynString& path) {
    const CDynString base = LifDictionaryBaseName(path);
    // Includes the dot, and is empty when the name has no extension.
    const CDynString extension = path.Mid(base.GetLength(), path.GetLength() - base.GetLength());
    if (extension.Upper() == CDynString(kDictionaryExtension)) {
        return path;
    }
    return base + CDynString(kDictionaryExtension);
}

CDynString LifDirectoryOf(const CDynString& path) {
    const std::uint32_t start = FileNameStart(View(path));
    if (start == 0) {
        return CDynString(".");
    }
    // A start of 1 means the separator is the whole directory, so it is kept: "/es" gives "/",
    // while "d/es" gives "d".
    return start == 1 ? path.Mid(0, 1) : path.Mid(0, start - 1);
}

CDynString LifFileNameOf(const CDynString& path) {
    const std::uint32_t start = FileNameStart(View(path));
    return path.Mid(start, path.GetLength() - start);
}
