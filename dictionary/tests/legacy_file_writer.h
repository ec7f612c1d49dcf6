#pragma once

#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

// Builds "7.00 Dictionary" files for tests; the system itself never writes
// them. The keys are given in their order and laid out densely: key i sits
// at ordinal i, each third-level block holds N keys, each second-level
// block N third-level blocks. Index places behind the last key repeat the
// last entry, so that every block is whole; the cells behind the last key
// take `filler` instead when it is set.
//
// An entry file (compressed) stores each record as its length and its
// characters in 4-bit codes over the character table; a form file stores
// it as a zero-terminated string. Either way the writer ends each record
// with one zero byte of its own.
class LegacyFileWriter {
public:
    // The built file and where its parts lie (file offsets).
    struct Image {
        std::string bytes;
        std::uint32_t first_level = 0;
        std::uint32_t second_level = 0;
        std::uint32_t third_level = 0;
        std::uint32_t record_area = 0;
        // Start of each third-level block and of each key's record.
        std::vector<std::uint32_t> blocks;
        std::vector<std::uint32_t> records;

        void Put(std::uint32_t offset, std::uint32_t value, int size) {
            for (int i = 0; i < size; ++i) {
                bytes[offset + i] = static_cast<char>(value >> (8 * i));
            }
        }
    };

    LegacyFileWriter(std::uint16_t fan_out, bool compressed)
        : fan_out_(fan_out), compressed_(compressed) {}

    std::string signature = "7.00 Dictionary";
    std::string description = "Test dictionary";
    std::string abbreviations;
    std::string filler;
    // 30 characters: 0 to 14 take one code, 15 to 29 two.
    std::string char_table = " EAIOSNRTLUDCMP-BFGHJKQVWXYZ'.";

    void Add(const std::string& key, const std::string& record) { keys_.emplace_back(key, record); }

    Image Build() const {
        const std::uint32_t n = fan_out_;
        const std::uint32_t count = static_cast<std::uint32_t>(keys_.size());
        const std::uint32_t third_blocks = (count + n - 1) / n;
        const std::uint32_t second_blocks = (third_blocks + n - 1) / n;

        Image image;
        std::string records;
        for (const auto& [key, record] : keys_) {
            image.records.push_back(static_cast<std::uint32_t>(records.size()));
            records += compressed_ ? Compress(record + '\0') : record + '\0';
        }

        std::string third;
        std::vector<std::uint32_t> block_offsets;
        for (std::uint32_t block = 0; block < third_blocks; ++block) {
            block_offsets.push_back(static_cast<std::uint32_t>(third.size()));
            const std::uint32_t base = image.records[block * n];
            if (!compressed_) {
                third += Number(base, 3);
            }
            std::string previous = " ";
            for (std::uint32_t cell = 0; cell < n; ++cell) {
                const std::uint32_t index = std::min(block * n + cell, count - 1);
                const bool filling = block * n + cell >= count && !filler.empty();
                const std::string& key = filling ? filler : keys_[index].first;
                std::size_t shared = 0;
                while (shared < key.size() && shared < previous.size() &&
                       key[shared] == previous[shared]) {
                    ++shared;
                }
                third += static_cast<char>(key.size());
                third += static_cast<char>(shared);
                third += key.substr(shared);
                third += compressed_ ? Number(image.records[index], 3)
                                     : Number(image.records[index] - base, 2);
                previous = key;
            }
        }

        std::string second;
        for (std::uint32_t entry = 0; entry < second_blocks * n; ++entry) {
            const std::uint32_t block = std::min(entry, third_blocks - 1);
            second += UpperKey(keys_[block * n].first) + Number(block_offsets[block], 4);
        }

        std::string first;
        for (std::uint32_t entry = 0; entry < n; ++entry) {
            const std::uint32_t block = std::min(entry, second_blocks - 1);
            first += UpperKey(keys_[block * n * n].first);
            first += static_cast<char>(block);
            first += '\0';
        }

        std::string header(3164, '\0');
        header[0] = static_cast<char>(signature.size());
        header.replace(1, signature.size(), signature);
        header.replace(16, 4, Number(count, 4));
        header[20] = static_cast<char>(description.size());
        header.replace(21, description.size(), description);
        header.replace(124, 2, Number(n, 2));
        header.replace(126, 2, Number(second_blocks, 2));
        header.replace(128, 4, Number(static_cast<std::uint32_t>(third.size()), 4));
        header.replace(134, 30, char_table);
        header.replace(164, abbreviations.size(), abbreviations);

        image.first_level = static_cast<std::uint32_t>(header.size());
        image.second_level = image.first_level + static_cast<std::uint32_t>(first.size());
        image.third_level = image.second_level + static_cast<std::uint32_t>(second.size());
        image.record_area = image.third_level + static_cast<std::uint32_t>(third.size());
        for (const std::uint32_t offset : block_offsets) {
            image.blocks.push_back(image.third_level + offset);
        }
        for (std::uint32_t& offset : image.records) {
            offset += image.record_area;
        }
        image.bytes = header + first + second + third + records;
        return image;
    }

private:
    static std::string Number(std::uint32_t value, int size) {
        std::string bytes;
        for (int i = 0; i < size; ++i) {
            bytes += static_cast<char>(value >> (8 * i));
        }
        return bytes;
    }

    // A counted key of at most 11 characters in a 12-byte cell.
    static std::string UpperKey(const std::string& key) {
        const std::string kept = key.substr(0, 11);
        std::string cell(12, '\0');
        cell[0] = static_cast<char>(kept.size());
        cell.replace(1, kept.size(), kept);
        return cell;
    }

    std::string Compress(const std::string& text) const {
        std::vector<std::uint8_t> codes;
        for (const char c : text) {
            const std::size_t at = char_table.find(c);
            if (at < 15) {
                codes.push_back(static_cast<std::uint8_t>(at));
            } else if (at < 30) {
                codes.push_back(15);
                codes.push_back(static_cast<std::uint8_t>(at - 15));
            } else {
                const auto byte = static_cast<std::uint8_t>(c);
                codes.insert(codes.end(), {15, 15, static_cast<std::uint8_t>(byte >> 4),
                                           static_cast<std::uint8_t>(byte & 0x0F)});
            }
        }
        std::string bytes;
        const std::size_t length = text.size();
        if (length < 0x80) {
            bytes += static_cast<char>(length);
        } else {
            bytes += static_cast<char>(0x80 | (length & 0x7F));
            bytes += static_cast<char>(length >> 7);
        }
        for (std::size_t i = 0; i < codes.size(); i += 2) {
            const std::uint8_t low = i + 1 < codes.size() ? codes[i + 1] : 0;
            bytes += static_cast<char>(codes[i] << 4 | low);
        }
        return bytes;
    }

    std::uint16_t fan_out_;
    bool compressed_;
    std::vector<std::pair<std::string, std::string>> keys_;
};
