#pragma once

#include <cstdint>
#include <memory>
#include <string>

#include "core/wide_string.h"
#include "engine/interface/mt_api.h"
#include "office/word_link/word_processor_link.h"

// The add-in's link to one translator session and the state of its runs:
// the client of the translation server (owned), its session, the
// translator-directory record it was connected from, the run's flags, the
// chosen direction, and the interface language and texts of the current
// string block.
class TranslationContext {
public:
    // Run modes.
    static constexpr int kDocumentRun = 1;
    static constexpr int kSentenceRun = 2;
    static constexpr int kSelectionRun = 3;

    // The interface language of the user's locale until a block is given.
    explicit TranslationContext(const word::LinkStrings* strings);
    TranslationContext(const TranslationContext&) = delete;
    TranslationContext& operator=(const TranslationContext&) = delete;
    // Closes the session and the client.
    ~TranslationContext();

    // Text `number` of the current block (Windows-1252); false, the text
    // empty, when the table has none.
    bool LoadText(int number, std::string& text) const;
    std::string Text(int number) const;
    // The block and the interface language that goes with it (9 for 2000,
    // 10 for 3000, 12 for 4000, 16 for 6000, 7 for 7000, 22 for 8000).
    void SetStringBlock(std::int16_t block);
    std::int16_t StringBlock() const { return string_block_; }

    bool HasSession() const { return client != nullptr && session != -1; }
    // Closes the session and the client; the record is forgotten.
    void CloseConnection();
    // Takes `connected` as the client of directory record `record`, with a
    // new session in the context's interface language.
    void UseClient(std::unique_ptr<MTDocApi> connected, std::int32_t record);

    std::int32_t last_error = 0;
    std::int32_t session = -1;
    std::unique_ptr<MTDocApi> client;
    std::int32_t record = -1;
    bool running = false;
    bool postedit = false;
    bool new_window = false;
    bool waiting = false;
    int run_mode = 0;
    std::int32_t interface_language = 9;
    std::int32_t source_language = 0;
    std::int32_t target_language = 0;
    std::int32_t direction = -1;
    std::int32_t list_position = 0;
    std::int32_t labelled_direction = -1;
    std::int32_t minimum_api_level = 1;
    CWideString result;
    CWideString source;
    std::string direction_label;

private:
    const word::LinkStrings* strings_;
    std::int16_t string_block_ = word::kEnglishBlock;
};
