#pragma once

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <string>
#include <vector>

#include "documents/mdf_status.h"
#include "filters/rtf_reader/run_rtf_reader.h"
#include "filters/rtf_writer/run_rtf_writer.h"

// The round-trip fixtures: the ".rtf" documents of `directory`, by name.
inline std::vector<std::filesystem::path> RoundTripFixtures(const std::string& directory) {
    std::vector<std::filesystem::path> fixtures;
    for (const auto& entry : std::filesystem::directory_iterator(directory)) {
        if (entry.path().extension() == ".rtf") {
            fixtures.push_back(entry.path());
        }
    }
    std::sort(fixtures.begin(), fixtures.end());
    return fixtures;
}

// Reads the RTF file `source` into the MDF file `mdf` and writes that back
// as the RTF file `result`; the first failure's answer, or MDF_OK.
inline std::int32_t RoundTrip(const std::string& source, const std::string& mdf,
                              const std::string& result) {
    const std::int32_t read = RunRtfReader(source.c_str(), mdf.c_str());
    return read != MDF_OK ? read : RunRtfWriter(mdf.c_str(), result.c_str());
}
