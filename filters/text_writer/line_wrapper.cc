/*
 * Holds back the current word and the blanks before it until the next blank or the paragraph's
 * end, since the choice between blank and line end needs the whole word's length.
 */
#include "filters/text_writer/line_wrapper.h"

void LineWrapper::StartParagraph(std::size_t width, std::string_view line_end) {
    EndParagraph();
    width_ = width;
    lineEnd_ = line_end;
}

void LineWrapper::AddBlank() {
    if (!word_.empty()) {
        PlaceWord();
    }
    ++blanks_;
}

void LineWrapper::AddCharacter(std::string_view bytes) {
    word_ += bytes;
    ++wordCharacters_;
}

void LineWrapper::EndParagraph() {
    if (!word_.empty()) {
        PlaceWord();
    }
    PutBlanks(blanks_);
    blanks_ = 0;
    column_ = 0;
}

void LineWrapper::PlaceWord() {
    // At width 20, 9 + 1 + 9 = 19 fits; the next such word makes 19 + 1 + 9 = 29 and breaks.
    if (width_ > 0 && column_ > 0 && blanks_ > 0 && column_ + blanks_ + wordCharacters_ > width_) {
        PutBlanks(blanks_ - 1);
        sink_(lineEnd_);
        column_ = 0;
    } else {
        PutBlanks(blanks_);
        column_ += blanks_;
    }
    blanks_ = 0;
    sink_(word_);
    column_ += wordCharacters_;
    word_.clear();
    wordCharacters_ = 0;
}

void LineWrapper::PutBlanks(std::size_t count) {
    if (count > 0) {
        sink_(std::string(count, ' '));
    }
}
