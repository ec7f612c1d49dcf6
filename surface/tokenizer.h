#pragma once

#include <cstddef>
#include <cstdint>
#include <new>

#include "core/dyn_string.h"
#include "core/heap_seam.h"

struct CountedBody;

// Token kinds of NextToken and ScanToken.
enum TokenKind : int {
    kTokenWord = 0,
    // NextToken: digits, or letters joined by inner punctuation ("3.14",
    // "well-known", "AT&T", "$5"); ScanToken: a number.
    kTokenNumber = 1,
    kTokenPunct = 2,
    kTokenBlank = 3,      // ScanToken only
    kTokenTag = 5,        // ScanToken only
    kTokenWordPeriod = 6, // a word with its trailing '.' ("Mr.", "U.S.A.")
    kTokenEnd = 7,
};

// Kinds of ScanRun.
enum RunKind : int {
    kRunText = 0, // a run of text, or one escaped character
    kRunTab = 1,
    kRunTag = 2,
    kRunEnd = 3,
};

// Kinds of ScanWithLineEnds.
enum LineScanKind : int {
    kLineRun = 0,        // a word, blanks or punctuation
    kLineWordPeriod = 1, // a word ending in '.'
    kLineTag = 2,
    kLineEnd = 4,   // carriage returns
    kLinePunct = 5, // one punctuation character before a blank
    kLineTextEnd = 6,
};

// Where the main scanner stands: the tags read but not yet handed out, the
// read position and the characters of the token being built.
struct CTokenizerState {
    CDynString pending;
    std::uint32_t read = 0;
    CDynString raw;
};

// Splits an 8-bit Windows-1252 text into tokens by the character classes of
// surface/char_class.h. The two variants differ in what "<" and the
// backslash mean: the markup tokenizer reads "<...>" as an inline tag and
// "\ddd" as an escape for the character (ddd modulo 256); the plain
// tokenizer reads both as ordinary characters, but for its layout scanner
// (ScanRun), which decodes an escape in both variants.
//
// The tokenizer reads the caller's text through a pointer and does not own
// it: the caller keeps it alive while the tokenizer lives, and a change to it
// between two calls is seen by the next call. A null text reads as empty.
//
// Reading past the end yields the byte 0 (the end): the first such read moves
// the read position to length + 1, later ones leave it there. Once a scanner
// has reached the end, further calls give its end kind again with an empty
// token. An escape that decodes to the byte 0 ("\000", "\256") is skipped by
// every scanner: it never ends the text.
//
// Bodies are counted by their handles (surface/tokenizer_ref.h) and come
// from the general heap, made only with new (std::nothrow).
class CTokenizer {
public:
    static void* operator new(std::size_t bytes, const std::nothrow_t&) noexcept;
    static void operator delete(void* memory) noexcept;
    static void operator delete(void* memory, const std::nothrow_t&) noexcept;

    CTokenizer(const CTokenizer&) = delete;
    CTokenizer& operator=(const CTokenizer&) = delete;
    virtual ~CTokenizer() = default;

    // 0; 1 once the markup NextToken met a "<" inside an open tag (the
    // markup was malformed); 3000 after Clone could not allocate the copy.
    std::int32_t GetStatus() const { return status_; }
    const CDynString& GetTokenText() const { return token_; }
    // The inline tags that stood before the last token of NextToken, each
    // with its "<" and ">", one after another.
    const CDynString& GetExtra() const { return extra_; }

    // The offset in the text of the next character to read: where the next
    // token starts (length + 1 once the end was read).
    std::uint32_t GetOffset() const { return read_; }

    // Starts over on `text` at `position`: the other positions become 0 and
    // the token text, raw text, extra and pending tags empty.
    void Reset(const CDynString* text, std::uint32_t position);

    // The main scanner: words, numbers and compounds, punctuation, words
    // with their period, and the end (TokenKind 0, 1, 2, 6, 7). Blanks and
    // control characters separate tokens; the markup variant hands the tags
    // read since the previous token began out as the extra of the next one.
    // A tag inside a token does not split it.
    //
    // Markup that does not close: a "<" that arrives while a tag is open
    // sets the status to 1, and the "<" that opened the unfinished tag is
    // read again as an ordinary punctuation character, the characters after
    // it as text; a tag still open at the end of the text comes out as the
    // extra of the end token.
    virtual int NextToken() = 0;
    // A simpler scanner that also reports blanks and tags (TokenKind 0 to 3,
    // 5, 6, 7). The markup variant reads an escape as punctuation whatever
    // the character.
    virtual int ScanToken() = 0;
    // Layout runs: text runs, tabs and tags (RunKind). A control character
    // is dropped. In both variants an escape ("\060") is a run of its own,
    // the one character it stands for, and ends the run before it.
    virtual int ScanRun() = 0;
    // Runs, tags and line ends (LineScanKind). Line feeds are dropped;
    // carriage returns are line ends, each one a token of its own in the
    // markup variant, a run of them one token in the plain variant.
    virtual int ScanWithLineEnds() = 0;

    // A new body of the same variant over the same text at the same
    // positions, with the same strings (shared) and reference count 1, so
    // that it goes on exactly as this one would. Null when memory runs out;
    // this body's status then becomes 3000.
    virtual CTokenizer* Clone() = 0;

    // The pending tags, read position and raw text, the strings shared.
    void SaveState(CTokenizerState& state) const;
    void RestoreState(const CTokenizerState& state);

protected:
    explicit CTokenizer(const CDynString* text) : text_(text) {}
    // Clone for each variant: a Variant made without a text that takes
    // over every field of this body but the status and the reference count.
    template <typename Variant> CTokenizer* CloneAs() {
        Variant* copy = new (std::nothrow) Variant();
        if (copy == nullptr) {
            status_ = kStatusOutOfMemory;
            return nullptr;
        }
        static_cast<CTokenizer*>(copy)->CopyFrom(*this);
        return copy;
    }

    int ScanNextToken(bool markup);
    int ScanSimpleToken(bool markup);
    int ScanLayoutRun(bool markup);
    int ScanLines(bool markup);

private:
    friend struct CountedBody;

    void CopyFrom(const CTokenizer& other);

    std::int32_t status_ = 0;
    std::uint32_t refs_ = 1;
    // The character that ScanToken read last, and the one before it.
    std::uint32_t current_ = 0;
    std::uint32_t previous_ = 0;
    // The next character to read.
    std::uint32_t read_ = 0;
    const CDynString* text_ = nullptr;
    CDynString token_;
    // The characters of the token NextToken is building, escapes decoded and
    // tags left out.
    CDynString raw_;
    CDynString extra_;
    // The tags NextToken has read since the start of the last token.
    CDynString pending_;
};

// The engine's marked-up text: "<" opens a tag that runs to ">", "\ddd"
// stands for one character.
class CMarkupTokenizer final : public CTokenizer {
public:
    // Over no text (reads as empty until Reset).
    CMarkupTokenizer() : CTokenizer(nullptr) {}
    // Over `text` from its first character.
    explicit CMarkupTokenizer(const CDynString* text) : CTokenizer(text) {}

    int NextToken() override { return ScanNextToken(true); }
    int ScanToken() override { return ScanSimpleToken(true); }
    int ScanRun() override { return ScanLayoutRun(true); }
    int ScanWithLineEnds() override { return ScanLines(true); }
    CTokenizer* Clone() override { return CloneAs<CMarkupTokenizer>(); }
};

// Plain text: "<" and the backslash are characters like any other.
class CPlainTokenizer final : public CTokenizer {
public:
    CPlainTokenizer() : CTokenizer(nullptr) {}
    explicit CPlainTokenizer(const CDynString* text) : CTokenizer(text) {}

    int NextToken() override { return ScanNextToken(false); }
    int ScanToken() override { return ScanSimpleToken(false); }
    int ScanRun() override { return ScanLayoutRun(false); }
    int ScanWithLineEnds() override { return ScanLines(false); }
    CTokenizer* Clone() override { return CloneAs<CPlainTokenizer>(); }
};
