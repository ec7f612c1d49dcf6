// Readable sources of the message catalogue: read, written as a catalogue
// when they are sound, and the catalogue read back.

#include <cstddef>
#include <cstdint>

#include "core/file_area.h"
#include "core/message_catalog.h"
#include "core/message_catalog_writer.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "FUZZ.TXT");
    CMessageCatalogWriter writer;
    if (writer.ReadSource(AREA_HOME, "FUZZ.TXT") != CATALOG_WRITE_OK ||
        writer.Write(AREA_HOME, "OUT.MNU") != CATALOG_WRITE_OK) {
        return 0;
    }
    CMessageCatalog catalog;
    if (!catalog.Open("OUT.MNU")) {
        __builtin_trap();
    }
    CDynString text;
    for (std::int32_t group = 1; group <= 255; ++group) {
        catalog.Lookup(0, group, text);
    }
    return 0;
}
