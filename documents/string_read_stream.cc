/*
 * Steps through a text held in memory; moving the position does not touch the last character, so
 * GetText still answers it after Back or Rewind.
 */
#include "documents/string_read_stream.h"

int CStringReadStream::Next() {
    if (position_ < text_.GetLength()) {
        // Without the cast, byte 255 could become -1, the end mark.
        last_ = static_cast<unsigned char>(text_.CharAt(position_));
        ++position_;
    } else {
        last_ = -1;
    }
    return last_;
}

void CStringReadStream::Rewind() {
    position_ = 0;
}

void CStringReadStream::Back(std::int32_t count) {
    if (count <= 0) {
        return;
    }
    const auto steps = static_cast<std::uint32_t>(count);
    // Compares first because unsigned subtraction would wrap: position 2, count 5 gives 0.
    position_ = position_ > steps ? position_ - steps : 0;
}

CDynString CStringReadStream::GetText() {
    return last_ < 0 ? CDynString() : CDynString::FromChar(static_cast<char>(last_));
}
