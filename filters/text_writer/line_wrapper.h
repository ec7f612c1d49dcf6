#pragma once

#include <cstddef>
#include <functional>
#include <string>
#include <string_view>

// Lays the characters of a paragraph out in lines of at most `width`
// characters, greedily: a word goes on the line while the blanks before it
// and the word fit; otherwise the last of those blanks gives its place to
// a line end (the others stay at the end of the line). A word longer than a
// line stands whole on a line of its own. This is the rule by which the
// plain-text reader joins lines (filters/text_reader/text_reader.h), so a
// paragraph that was not changed breaks where its lines broke. Width 0
// breaks no line.
//
// A word is a run of characters other than the blank; a character is given
// as its bytes in the output (one or more), so that a UTF-8 text is
// measured in characters. What is laid out goes to `sink`.
class LineWrapper {
public:
    using Sink = std::function<void(std::string_view)>;

    explicit LineWrapper(Sink sink) : sink_(std::move(sink)) {}

    // Starts a paragraph of lines of at most `width` characters, each ended
    // by `line_end`.
    void StartParagraph(std::size_t width, std::string_view line_end);
    void AddBlank();
    void AddCharacter(std::string_view bytes);
    // Puts out what is held: the last word and the blanks after it.
    void EndParagraph();

private:
    void PlaceWord();
    void PutBlanks(std::size_t count);

    Sink sink_;
    std::size_t width_ = 0;
    std::string lineEnd_;
    // The characters on the current line.
    std::size_t column_ = 0;
    // The blanks before the word being collected.
    std::size_t blanks_ = 0;
    std::string word_;
    std::size_t wordCharacters_ = 0;
};
