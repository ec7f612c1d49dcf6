// Text lines read through buffered files in each mode, and single
// characters.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "FUZZ.TXT");
    for (const char mode : {'t', 'b', 'x'}) {
        std::unique_ptr<CBufferedFile> file = OpenBufferedRead(AREA_HOME, "FUZZ.TXT", mode);
        if (file == nullptr) {
            continue;
        }
        // Every line takes at least one byte, but the last.
        std::size_t lines = 0;
        CDynString line;
        while (!file->IsEOF()) {
            file->ReadLine(line);
            if (++lines > size + 1) {
                __builtin_trap();
            }
        }
        file->Seek(0);
        std::size_t characters = 0;
        while (file->GetChar() >= 0) {
            if (++characters > size) {
                __builtin_trap();
            }
        }
    }
    return 0;
}
