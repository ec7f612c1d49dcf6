/*
 * Reads one HTML tag with a character-by-character state machine into a name and a list of
 * attributes, and writes it back after a change. Parse resets the state and fills the members that
 * the other methods read, so until a Parse succeeds they find no name and no attributes.
 * SetAttribute raises the flag that makes GetText rebuild the tag; without it the text comes back
 * as it was read. Values keep their quotes throughout, so the caller strips or adds them.
 */
#include "web/html_tag.h"

#include "web/ascii_text.h"

namespace {

enum class State {
    kBeforeName,
    kInName,
    kBetweenAttributes,
    kInAttributeName,
    kAfterAttributeName,
    kAfterEquals,
    kInValue,
    kInQuotedValue,
    kInQuotedName,
};

} // namespace

CHtmlTag::Error CHtmlTag::Parse(const CDynString& text) {
    attributes_.clear();
    name_.clear();
    parsed_ = false;
    modified_ = false;
    error_ = kNoError;
    // The untrimmed text is kept even when parsing fails, because GetText hands it back for a tag
    // that did not parse.
    text_ = StdText(text);
    const std::string tag = TrimBlanks(text_);
    // A text that does not end with '>' would leave the walk below without
    // reaching the tag's end: it is not one whole tag either.
    if (tag.size() < 2 || tag.front() != '<' || tag.back() != '>') {
        error_ = kNotATag;
        return error_;
    }
    State state = State::kBeforeName;
    std::string accumulator;
    auto add_name = [&] { attributes_.push_back({accumulator, std::string()}); };
    // Fills the attribute that add_name pushed last. The value states are reached only through
    // kAfterEquals, which follows an added name, so the list is not empty here.
    auto set_value = [&] { attributes_.back().value = accumulator; };
    // The last character is '>', and in each state it either completes the tag or raises an error,
    // so the walk cannot end undecided. An earlier '>' outside quotes completes the tag too, and
    // what follows it is not read.
    for (std::size_t i = 1; i < tag.size() && !parsed_ && error_ == kNoError; ++i) {
        const char c = tag[i];
        const bool blank = IsAsciiBlank(c);
        const bool last = i + 1 == tag.size();
        switch (state) {
        case State::kBeforeName:
            if (c == '"' || c == '>') {
                error_ = kNoName;
            } else if (!blank) {
                accumulator = c;
                state = State::kInName;
            }
            break;
        case State::kInName:
            if (c == '"') {
                error_ = kQuoteInName;
            } else if (blank || c == '>') {
                name_ = accumulator;
                state = State::kBetweenAttributes;
                parsed_ = c == '>';
            } else {
                accumulator += c;
            }
            break;
        case State::kBetweenAttributes:
            if (c == '>') {
                parsed_ = true;
            } else if (c == '"') {
                accumulator = c;
                state = State::kInQuotedName;
            } else if (!blank) {
                accumulator = c;
                state = State::kInAttributeName;
            }
            break;
        case State::kInAttributeName:
            if (blank || c == '=' || c == '>') {
                add_name();
                // The attribute is already stored with an empty value. After a blank an '=' may
                // still follow, as in SRC = logo.gif, so that case waits in kAfterAttributeName.
                state = c == '=' ? State::kAfterEquals : State::kAfterAttributeName;
                parsed_ = c == '>';
            } else {
                accumulator += c;
            }
            break;
        case State::kAfterAttributeName:
            if (c == '=') {
                state = State::kAfterEquals;
            } else if (c == '>') {
                parsed_ = true;
            } else if (!blank) {
                // No '=' came, so the previous attribute keeps its empty value and this character
                // begins the next name.
                accumulator = c;
                state = State::kInAttributeName;
            }
            break;
        case State::kAfterEquals:
            if (c == '>') {
                parsed_ = true;
            } else if (c == '"') {
                accumulator = c;
                state = State::kInQuotedValue;
            } else if (!blank) {
                accumulator = c;
                state = State::kInValue;
            }
            break;
        case State::kInValue:
            if (blank || c == '>') {
                set_value();
                state = State::kBetweenAttributes;
                parsed_ = c == '>';
            } else {
                accumulator += c;
                // A quote inside an unquoted value opens a quoted stretch: a"b c" is read as one
                // value, blank included, and the closing quote ends it.
                if (c == '"') {
                    state = State::kInQuotedValue;
                }
            }
            break;
        case State::kInQuotedValue:
            if (c == '"') {
                accumulator += c;
                set_value();
                state = State::kBetweenAttributes;
            } else if (c == '>' && last) {
                error_ = kUnclosedQuote;
            } else {
                accumulator += c;
            }
            break;
        case State::kInQuotedName:
            if (c == '"') {
                accumulator += c;
                add_name();
                state = State::kAfterAttributeName;
            } else if (c == '>' && last) {
                error_ = kUnclosedQuote;
            } else {
                accumulator += c;
            }
            break;
        }
    }
    if (error_ != kNoError) {
        // An error can come after some attributes were stored; clearing them leaves no half-read
        // tag behind.
        attributes_.clear();
        name_.clear();
        parsed_ = false;
    }
    return error_;
}

std::size_t CHtmlTag::IndexOf(const std::string& name) const {
    std::size_t index = 0;
    while (index < attributes_.size() && !EqualsIgnoringCase(attributes_[index].name, name)) {
        ++index;
    }
    return index;
}

CDynString CHtmlTag::GetName() const {
    return parsed_ ? CDynString(name_.c_str()) : CDynString();
}

bool CHtmlTag::HasAttribute(const CDynString& name) const {
    return parsed_ && IndexOf(StdText(name)) < attributes_.size();
}

CDynString CHtmlTag::GetAttribute(const CDynString& name) const {
    // An unparsed tag gets the same index as a missing attribute, so one test covers both.
    const std::size_t index = parsed_ ? IndexOf(StdText(name)) : attributes_.size();
    return index < attributes_.size() ? CDynString(attributes_[index].value.c_str()) : CDynString();
}

void CHtmlTag::SetAttribute(const CDynString& name, const CDynString& value) {
    if (!parsed_) {
        return;
    }
    const std::string wanted = StdText(name);
    const std::size_t index = IndexOf(wanted);
    if (index == attributes_.size()) {
        attributes_.push_back({wanted, StdText(value)});
    } else {
        // The value goes in exactly as given: one that holds blanks must bring its own quotes, or
        // the written tag would read differently.
        attributes_[index] = {wanted, StdText(value)};
    }
    modified_ = true;
}

CDynString CHtmlTag::GetText() const {
    if (!parsed_ || !modified_) {
        return CDynString(text_.c_str());
    }
    // The original spacing is not kept: IMG SRC=logo.gif with Src set to "x" becomes IMG, a blank,
    // Src="x" and another blank before the closing '>'.
    std::string text = "<" + name_ + " ";
    for (const Attribute& attribute : attributes_) {
        text += attribute.name;
        if (!attribute.value.empty()) {
            text += "=" + attribute.value;
        }
        text += ' ';
    }
    text += '>';
    return CDynString(text.c_str());
}
