// The engine's switches ("engine.cfg"): the input is the file, read from
// the directory of a program beside it as start-up reads it; then every
// value is asked for. Reading sets the file areas, which the harness sets
// back to its input directory.

#include <cstddef>
#include <cstdint>
#include <string>

#include "core/file_area.h"
#include "engine/engine_config.h"
#include "fuzz/fuzz_input.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    WriteInputFile(data, size, "engine.cfg");
    const CDynString program = (InputDirectory() / "lvtrans").c_str();
    CEngineConfig config(program);
    config.Read(0, nullptr, program);
    config.TakeStatus();
    for (std::int32_t value = 0; value < 256; ++value) {
        config.GetArgument(value);
    }
    InitFileAreas(InputDirectory().Path().c_str());
    return 0;
}
