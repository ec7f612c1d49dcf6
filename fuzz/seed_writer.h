#pragma once

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>

// Where fuzz_make_seeds puts the seeds: <root>/<harness>/<seed>.
class SeedWriter {
public:
    explicit SeedWriter(std::filesystem::path root) : root_(std::move(root)) {}

    void Put(const std::string& harness, const std::string& name, const std::string& bytes) {
        const std::filesystem::path directory = root_ / harness;
        std::filesystem::create_directories(directory);
        std::ofstream(directory / name, std::ios::binary) << bytes;
    }

    const std::filesystem::path& Root() const { return root_; }

private:
    std::filesystem::path root_;
};

inline std::string FileBytes(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return std::string((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
}

// The seeds of the readers on the translation path: tables and their
// sources, inflection definitions, dictionary sources, rule sources, images
// and files, the engine's switches, the tokenizer, contraction splitting and
// whole sentences. They come from the shipped data: its sources in the
// source tree, compiled here by the system's own compilers, and what the
// build made in the run directory. False when a writer failed.
bool WriteTranslationPathSeeds(SeedWriter& seeds);

// The seeds of the whole document road: the shipped samples and small
// documents of each format, each after its selector byte. False when a
// sample cannot be read.
bool WriteDocumentRoadSeeds(SeedWriter& seeds);

// ELF files with version notes: 64 and 32 bits, two blocks, 8-byte padding.
void WriteVersionNoteSeeds(SeedWriter& seeds);
