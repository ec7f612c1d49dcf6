#pragma once

#include <cstdint>
#include <string>

#include "documents/mdf_stream.h"

// The characters of a text, as a file reader gives those of a file.
class MdfStringStream : public CMdfStream {
public:
    explicit MdfStringStream(std::string text) : text_(std::move(text)) {}

    int Next() override {
        if (position_ >= text_.size()) {
            last_ = -1;
            return -1;
        }
        last_ = static_cast<unsigned char>(text_[position_++]);
        return last_;
    }
    void Rewind() override { position_ = 0; }
    void Back(std::int32_t count) override {
        position_ = static_cast<std::int64_t>(position_) > count ? position_ - count : 0;
    }
    CDynString GetText() override {
        return last_ < 0 ? CDynString() : CDynString::FromChar(static_cast<char>(last_));
    }

private:
    std::string text_;
    std::size_t position_ = 0;
    int last_ = -1;
};
