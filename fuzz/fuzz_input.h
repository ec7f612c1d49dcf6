#pragma once

#include <cstddef>
#include <cstdint>
#include <cstring>
#include <string>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/language_table.h"
#include "dictionary/tests/stored_record.h"
#include "platform/tests/temp_directory.h"

// Helpers shared by the fuzz harnesses: the input as the engine's own text,
// and as a file that the file layer can open.

// The input bytes as a text, zero bytes included.
inline CDynString InputText(const std::uint8_t* data, std::size_t size) {
    CDynString text;
    if (size != 0) {
        std::memcpy(text.GetBuffer(static_cast<std::uint32_t>(size)), data, size);
        text.SetLength(static_cast<std::uint32_t>(size));
    }
    return text;
}

// The language of a selector byte: one of the six.
inline std::int32_t LanguageOf(std::uint8_t selector) {
    static constexpr std::int32_t kLanguages[] = {kLangEnglish, kLangSpanish, kLangFrench,
                                                  kLangGerman,  kLangItalian, kLangPortuguese};
    return kLanguages[selector % 6];
}

// One directory per process, removed at exit and made the home file area;
// each input is written to the same file in it.
inline const TempDirectory& InputDirectory() {
    static const TempDirectory directory;
    static const bool areas = InitFileAreas(directory.Path().c_str());
    static_cast<void>(areas);
    return directory;
}

// Writes the input as `name` in the input directory and answers its path.
inline std::string WriteInputFile(const std::uint8_t* data, std::size_t size,
                                  const std::string& name) {
    const TempDirectory& directory = InputDirectory();
    directory.Write(name, std::string(reinterpret_cast<const char*>(data), size));
    return directory / name;
}

// Writes the input after its first byte as the file "<Stem>`extension`" of
// the language that the first byte chooses (LanguageOf); that language, or
// 0 for an empty input, of which nothing is written.
inline std::int32_t WriteLanguageFile(const std::uint8_t* data, std::size_t size,
                                      const char* extension) {
    if (size == 0) {
        return 0;
    }
    const std::int32_t language = LanguageOf(data[0]);
    WriteInputFile(data + 1, size - 1,
                   GetLanguageFileStem(language).GetStr() + std::string(extension));
    return language;
}

// Stops the run unless a `Form` read from `written` writes it again.
template <typename Form> void CheckReadsBackAsWritten(const CDynString& written) {
    Form again;
    again.FromText(written);
    if (!(again.ToText() == written)) {
        __builtin_trap();
    }
}
