#pragma once

#include <cstring>
#include <string>

#include "core/dyn_string.h"
#include "dictionary/table_record.h"

// A record object for tests: a key and a text, the text packed as its bytes.
class TextRecord : public CTableRecord {
public:
    void Set(const CDynString& key, const std::string& text) {
        key_ = key;
        text_ = text;
    }
    const std::string& Text() const { return text_; }

    unsigned char* Data() override { return Buffer(); }
    std::uint32_t Length() override { return length_; }
    void Clear() override { text_.clear(); }
    CDynString GetKey() override { return key_; }
    void SetKey(CDynString key) override { key_ = key; }
    // The table ends what it reads with zero bytes.
    void Unpack() override { text_ = reinterpret_cast<const char*>(Buffer()); }
    void Pack() override {
        length_ = static_cast<std::uint32_t>(text_.size());
        if (unsigned char* buffer = Reserve(length_)) {
            std::memcpy(buffer, text_.data(), length_);
        }
    }

private:
    std::string text_;
    std::uint32_t length_ = 0;
};
