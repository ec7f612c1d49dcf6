// The character loop: text, line-start, tag and entity states over the
// bytes of the page.

#include <algorithm>

#include "core/char_tables.h"
#include "documents/mdf_status.h"
#include "filters/html/html_entity_table.h"
#include "filters/html_reader/html_reader.h"

namespace {

// A zero byte and the byte 26 (an end-of-file mark of old editors) are
// blanks in the text, and kept as they stand in markup: what follows them
// is read on, so that a stray one loses nothing.
bool IsStrayControl(unsigned char byte) {
    return byte == 0 || byte == 26;
}

// A numeric reference longer than this ('#' and nine digits, "#x" and
// eight) or a name longer than the longest one known is kept as it stands.
constexpr std::size_t kLongestNumber = 10;
constexpr std::size_t kLongestName = 8;

bool IsDigit(unsigned char byte) {
    return byte >= '0' && byte <= '9';
}

bool IsHexDigit(unsigned char byte) {
    return IsDigit(byte) || (byte >= 'a' && byte <= 'f') || (byte >= 'A' && byte <= 'F');
}

bool IsAsciiLetter(unsigned char byte) {
    return (byte >= 'A' && byte <= 'Z') || (byte >= 'a' && byte <= 'z');
}

bool IsNameCharacter(char c) {
    const auto byte = static_cast<unsigned char>(c);
    return IsDigit(byte) || IsAsciiLetter(byte);
}

bool IsComment(std::string_view tag_text) {
    return tag_text.starts_with("!--");
}

} // namespace

void HtmlReader::ScanHtml() {
    state_ = ScanState::kText;
    for (;;) {
        const bool at_end = position_ >= page_.size();
        const auto byte = at_end ? 0 : static_cast<unsigned char>(page_[position_]);
        const unsigned char text_byte = IsStrayControl(byte) ? ' ' : byte;
        bool taken = true;
        switch (state_) {
        case ScanState::kText:
            if (at_end) {
                FlushText();
                ReleaseHeldOpening();
                StoreBlock();
                return;
            }
            taken = ScanText(text_byte);
            break;
        case ScanState::kLineStart:
            if (at_end || (text_byte != ' ' && text_byte != '\t')) {
                state_ = ScanState::kText;
                taken = false;
            }
            break;
        case ScanState::kTag:
            if (at_end) {
                Fail(MDF_UNKNOWNSOURCEFORMAT);
                return;
            }
            taken = ScanTag(byte);
            break;
        case ScanState::kEntity:
            if (at_end) {
                EndEntity(false);
                taken = false;
            } else {
                taken = ScanEntity(text_byte);
            }
            break;
        }
        if (status_ != 0) {
            return;
        }
        if (taken) {
            ++position_;
        }
        if (state_ == ScanState::kText && !protected_name_.empty()) {
            KeepProtectedBody();
        }
    }
}

bool HtmlReader::ScanText(unsigned char byte) {
    if (blank_pending_ && byte != ' ') {
        text_ += ' ';
    }
    blank_pending_ = false;
    switch (byte) {
    case '\n':
        if (inside_pre_) {
            FlushText();
            StartBreakParagraph();
            return true;
        }
        blank_pending_ = last_text_without_blank_;
        if (!text_.empty() && text_.back() != ' ') {
            text_ += ' ';
        }
        FlushText();
        if (after_line_break_ || (!pending_block_.empty() && !held_.has_value())) {
            // A line break after markup or after another line break (an
            // empty line) is kept as markup beside them: lines of tags and
            // empty lines make neither rows of codes nor blocks of their
            // own.
            StoreMarkup(line_end_);
            after_line_break_ = true;
        } else {
            WriteCode(CMdfCode("cB1"));
        }
        state_ = ScanState::kLineStart;
        return true;
    case '\r':
        if (!inside_pre_) {
            state_ = ScanState::kLineStart;
        }
        return true;
    case '&':
        FlushText();
        entity_.clear();
        state_ = ScanState::kEntity;
        return true;
    case '<':
        FlushText();
        tag_text_.clear();
        tag_overlong_ = false;
        state_ = ScanState::kTag;
        return true;
    default:
        AddPageText(std::string_view(reinterpret_cast<const char*>(&byte), 1));
        return true;
    }
}

bool HtmlReader::ScanTag(unsigned char byte) {
    const bool comment = tag_overlong_ ? overlong_comment_ : IsComment(tag_text_);
    if (byte == '>' && !(comment && !tag_text_.ends_with("--"))) {
        state_ = ScanState::kText;
        std::string tag_text = std::move(tag_text_);
        tag_text_.clear();
        if (tag_overlong_) {
            StoreHiddenText(tag_text + '>');
        } else {
            HandleTag(tag_text);
        }
        return true;
    }
    tag_text_ += static_cast<char>(byte);
    if (tag_text_.size() >= kLongestTag) {
        KeepTagPiece(comment);
    }
    return true;
}

void HtmlReader::KeepTagPiece(bool comment) {
    // The last two bytes stay: a comment's end is looked for in them.
    const std::size_t stored = tag_text_.size() - 2;
    StoreHiddenText((tag_overlong_ ? std::string() : std::string("<")) +
                    tag_text_.substr(0, stored));
    tag_text_.erase(0, stored);
    overlong_comment_ = comment;
    tag_overlong_ = true;
}

bool HtmlReader::ScanEntity(unsigned char byte) {
    if (byte == ';') {
        EndEntity(true);
        return true;
    }
    bool taken = false;
    if (entity_.empty()) {
        taken = byte == '#' || IsAsciiLetter(byte);
    } else if (entity_ == "#") {
        taken = IsDigit(byte) || byte == 'x' || byte == 'X';
    } else if (entity_.starts_with("#x") || entity_.starts_with("#X")) {
        taken = IsHexDigit(byte) && entity_.size() < kLongestNumber;
    } else if (entity_.starts_with('#')) {
        taken = IsDigit(byte) && entity_.size() < kLongestNumber;
    } else {
        // A name of the table ends as soon as it is complete ("&ampx" is
        // "&x"); any other name runs to its last letter or digit.
        taken = IsNameCharacter(static_cast<char>(byte)) && !IsEntityName(entity_) &&
                entity_.size() < kLongestName;
    }
    if (taken) {
        entity_ += static_cast<char>(byte);
        return true;
    }
    EndEntity(false);
    return false;
}

void HtmlReader::EndEntity(bool semicolon) {
    state_ = ScanState::kText;
    const std::uint32_t code_point = EntityCodePoint(entity_);
    if (code_point != 0) {
        AddCharacter(code_point);
        return;
    }
    // Kept as it stands, its ';' included, so that the writer gives back
    // the same reference.
    text_ += '&';
    text_ += entity_;
    if (semicolon) {
        text_ += ';';
    }
}

void HtmlReader::KeepProtectedBody() {
    std::size_t end = position_;
    for (;;) {
        end = page_.find("</", end);
        if (end == std::string::npos) {
            end = page_.size();
            break;
        }
        const std::size_t name_end = end + 2 + protected_name_.size();
        const bool same_name = name_end <= page_.size() &&
                               std::equal(protected_name_.begin(), protected_name_.end(),
                                          page_.begin() + end + 2, [](char a, char b) {
                                              return UpperCaseOf(static_cast<unsigned char>(a)) ==
                                                     UpperCaseOf(static_cast<unsigned char>(b));
                                          });
        if (same_name && (name_end == page_.size() || !IsNameCharacter(page_[name_end]))) {
            break;
        }
        end += 2;
    }
    for (std::size_t start = position_; start < end; start += kLargestBlock) {
        StoreHiddenText(
            std::string_view(page_).substr(start, std::min(kLargestBlock, end - start)));
    }
    position_ = end;
    protected_name_.clear();
}
