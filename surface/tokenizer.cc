#include "surface/tokenizer.h"

void* CTokenizer::operator new(std::size_t bytes, const std::nothrow_t&) noexcept {
    return HeapAllocate(bytes);
}

void CTokenizer::operator delete(void* memory) noexcept {
    HeapFree(memory);
}

void CTokenizer::operator delete(void* memory, const std::nothrow_t&) noexcept {
    HeapFree(memory);
}

void CTokenizer::Reset(const CDynString* text, std::uint32_t position) {
    text_ = text;
    read_ = position;
    current_ = 0;
    previous_ = 0;
    token_.Empty();
    raw_.Empty();
    extra_.Empty();
    pending_.Empty();
}

void CTokenizer::SaveState(CTokenizerState& state) const {
    state.pending = pending_;
    state.read = read_;
    state.raw = raw_;
}

void CTokenizer::RestoreState(const CTokenizerState& state) {
    pending_ = state.pending;
    read_ = state.read;
    raw_ = state.raw;
}

void CTokenizer::CopyFrom(const CTokenizer& other) {
    // The tags pending between two tokens and the extra of the last one go
    // along with the positions: a copy that dropped them would lose the
    // markup before the next token.
    current_ = other.current_;
    previous_ = other.previous_;
    read_ = other.read_;
    text_ = other.text_;
    token_ = other.token_;
    raw_ = other.raw_;
    extra_ = other.extra_;
    pending_ = other.pending_;
}
