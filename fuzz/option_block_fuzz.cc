// Option blocks of project and settings files: every block of the file read
// into one set, the set written and read back.

#include <cstddef>
#include <cstdint>
#include <memory>

#include "core/buffered_file.h"
#include "core/file_area.h"
#include "documents/services/option_set.h"
#include "fuzz/fuzz_input.h"

// Reads blocks into one set until a read returns non-zero, the file ends or 64 are taken, then
// writes the set to a second file and reads that into a fresh set. The two sets are not compared.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string path = WriteInputFile(data, size, "FUZZ.CFG");
    OptionSet set(OptionSet::kApplicationKind);
    {
        std::unique_ptr<CBufferedFile> file =
            OpenBufferedRead(AREA_AS_GIVEN, CDynString(path.c_str()), 't');
        if (file == nullptr) {
            return 0;
        }
        for (int block = 0; block < 64 && !file->IsEOF(); ++block) {
            if (set.Read(*file) != 0) {
                break;
            }
        }
    }
    const std::string copy = InputDirectory() / "COPY.CFG";
    {
        // The scope ends the writer's life before the copy is opened for reading; a writer still
        // open could hold buffered bytes that the reader would miss.
        std::unique_ptr<CBufferedFile> file =
            OpenBufferedWrite(AREA_AS_GIVEN, CDynString(copy.c_str()), 't');
        if (file == nullptr || !set.Write(*file)) {
            return 0;
        }
    }
    std::unique_ptr<CBufferedFile> file =
        OpenBufferedRead(AREA_AS_GIVEN, CDynString(copy.c_str()), 't');
    if (file != nullptr) {
        OptionSet again(OptionSet::kApplicationKind);
        // The result is dropped because either outcome is accepted here.
        static_cast<void>(again.Read(*file));
    }
    return 0;
}
