#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "core/dyn_string.h"

// One HTML tag as written in a page ("<IMG SRC=logo.gif>"): its name and
// its attributes with their values as written (quotes kept), so that one
// value can be replaced and the tag written back.
class CHtmlTag {
public:
    // Errors of Parse.
    enum Error : std::int16_t {
        kNoError = 0,
        // The text is not one whole tag: it does not begin with '<' and end
        // with '>'.
        kNotATag = 1000,
        // A double quote or '>' where the name should begin.
        kNoName = 1001,
        // A double quote inside the name.
        kQuoteInName = 1002,
        // A quoted attribute name or value that runs into the tag's end.
        kUnclosedQuote = 1003,
    };

    // Reads `text`. Blanks (ASCII control characters and the space)
    // separate the name and the attributes; an attribute is a name, or a
    // name, '=' and a value, which may be quoted with double quotes and
    // then holds blanks and '>'. Returns the error, also kept for GetError.
    Error Parse(const CDynString& text);
    Error GetError() const { return error_; }
    bool IsParsed() const { return parsed_; }

    // The tag's name as written; empty for a tag that did not parse.
    CDynString GetName() const;
    // Whether an attribute of that name (without regard to case) is there.
    bool HasAttribute(const CDynString& name) const;
    // The value of the first attribute of that name (without regard to
    // case), quotes kept; empty when there is none or the tag did not parse.
    CDynString GetAttribute(const CDynString& name) const;
    // Gives the first attribute of that name (without regard to case) the
    // spelling `name` and the value `value`, or adds the pair at the end.
    // Only a parsed tag changes.
    void SetAttribute(const CDynString& name, const CDynString& value);
    // A parsed and changed tag written anew: '<', the name, a blank, then
    // each attribute as name, '=' and value (only '=' and value when the
    // value is not empty) followed by a blank, and '>'. Any other tag: its
    // text as read.
    CDynString GetText() const;

private:
    struct Attribute {
        std::string name;
        std::string value;
    };

    // Index of the first attribute of that name (without regard to case),
    // or the number of attributes when there is none.
    std::size_t IndexOf(const std::string& name) const;

    Error error_ = kNoError;
    std::string name_;
    std::string text_;
    std::vector<Attribute> attributes_;
    bool parsed_ = false;
    bool modified_ = false;
};
