#include "filters/html_writer/inline_elements.h"

#include <string_view>

#include "filters/html_writer/html_text.h"

namespace {

// The character codes of the tag table that the writer itself makes tags
// of.
constexpr int kBold = 1;
constexpr int kItalic = 2;
constexpr int kUnderline = 3;
constexpr int kSuperscript = 5;
constexpr int kSubscript = 6;
constexpr int kStrike = 7;
constexpr int kLineBreak = 8;

// What an anchor whose start code was lost is written with at its end code.
constexpr std::string_view kRelinkNote = "[&lt;A&gt;]</a><!-- needs to be relinked -->";

// What an element gives the text, as the reader's formatting codes say it.
enum class Attribute { kNone, kBold, kItalic, kUnderline, kSuperscript, kSubscript, kStrike };

Attribute AttributeOfTag(int character_code) {
    switch (character_code) {
    case 1:
    case 10:
    case 11:
    case 15:
        return Attribute::kBold;
    case 2:
    case 9:
        return Attribute::kItalic;
    case kUnderline:
        return Attribute::kUnderline;
    case kSuperscript:
        return Attribute::kSuperscript;
    case kSubscript:
        return Attribute::kSubscript;
    case kStrike:
        return Attribute::kStrike;
    default:
        return Attribute::kNone;
    }
}

int DefaultTagOf(Attribute attribute) {
    switch (attribute) {
    case Attribute::kBold:
        return kBold;
    case Attribute::kItalic:
        return kItalic;
    case Attribute::kUnderline:
        return kUnderline;
    case Attribute::kSuperscript:
        return kSuperscript;
    case Attribute::kSubscript:
        return kSubscript;
    case Attribute::kStrike:
        return kStrike;
    default:
        return 0;
    }
}

// A formatting code as an attribute switched on or off. "ci" 0 switches
// both raised and lowered text off (`vertical`); a value it does not know
// gives no attribute.
struct Switch {
    Attribute attribute = Attribute::kNone;
    bool on = false;
    bool vertical = false;
};

Switch SwitchOf(const CMdfCode& code) {
    const std::int32_t value = code.GetArg(0).GetNumber();
    switch (code.GetCodeLetter()) {
    case 'a':
        return {Attribute::kBold, value != 0};
    case 'b':
        return {Attribute::kItalic, value != 0};
    case 'c':
        return {Attribute::kStrike, value != 0};
    case 'k':
        return {Attribute::kUnderline, value != 0};
    case 'i':
        if (value == 1 || value == 2) {
            return {value == 1 ? Attribute::kSuperscript : Attribute::kSubscript, true};
        }
        return value == 0 ? Switch{Attribute::kNone, false, true} : Switch{};
    default:
        return {};
    }
}

bool Gives(const Switch& change, Attribute attribute) {
    if (change.vertical) {
        return attribute == Attribute::kSuperscript || attribute == Attribute::kSubscript;
    }
    return attribute == change.attribute;
}

} // namespace

InlineElements::InlineElements(std::vector<std::string> anchor_tags)
    : anchor_tags_(std::move(anchor_tags)), anchor_used_(anchor_tags_.size(), false) {}

void InlineElements::Apply(const CMdfCodeList& codes, std::string& out) {
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        switch (code.GetCodeLetter()) {
        case 'B':
            out += "\r\n";
            break;
        case 'H':
            ApplyAnchor(code, out);
            break;
        case 'L': {
            const int character_code = code.GetArg(0).GetNumber();
            const bool opening = code.GetArg(1).GetNumber() != 0;
            if (character_code == kLineBreak) {
                if (opening) {
                    OpenWaiting(out);
                    out += MakeTagText(kLineBreak, true);
                }
            } else if (!MakeTagText(character_code, true).empty()) {
                if (opening) {
                    // A translation's codes tell which tag holds the words
                    // that follow, again after each change: a tag that is
                    // open stays so.
                    if (!IsOpen(character_code)) {
                        open_.push_back(Element{character_code, 0, false});
                    }
                } else {
                    Close([&](const Element& e) { return e.character_code == character_code; },
                          false, out);
                }
            }
            break;
        }
        case 'p':
            OpenWaiting(out);
            out += MakeTagText(kLineBreak, true);
            break;
        case 'a':
        case 'b':
        case 'c':
        case 'k':
        case 'i':
            ApplyFormat(codes, k, out);
            break;
        default:
            break;
        }
    }
}

void InlineElements::ApplyFormat(const CMdfCodeList& codes, std::uint32_t k, std::string& out) {
    const Switch change = SwitchOf(codes.GetItem(k));
    if (change.attribute == Attribute::kNone && !change.vertical) {
        return;
    }
    // The reader writes a tag's formatting code together with the "cL"
    // that names the tag, and a translation keeps them together: the tag
    // is then the named one, made by its "cL".
    for (std::uint32_t other = 0; other < codes.GetCount(); ++other) {
        const CMdfCode named = codes.GetItem(other);
        if (named.Is('c', 'L') && (named.GetArg(1).GetNumber() != 0) == change.on &&
            Gives(change, AttributeOfTag(named.GetArg(0).GetNumber()))) {
            return;
        }
    }
    if (!change.on) {
        Close([&](const Element& e) { return Gives(change, AttributeOfTag(e.character_code)); },
              true, out);
        return;
    }
    // Raised text ends lowered text and the other way round.
    if (change.attribute == Attribute::kSuperscript || change.attribute == Attribute::kSubscript) {
        const Attribute other = change.attribute == Attribute::kSuperscript
                                    ? Attribute::kSubscript
                                    : Attribute::kSuperscript;
        Close([&](const Element& e) { return AttributeOfTag(e.character_code) == other; }, true,
              out);
    }
    for (const Element& element : open_) {
        if (AttributeOfTag(element.character_code) == change.attribute) {
            return;
        }
    }
    open_.push_back(Element{DefaultTagOf(change.attribute), 0, false});
}

void InlineElements::ApplyAnchor(const CMdfCode& code, std::string& out) {
    std::size_t anchor = 0;
    const std::int32_t number = code.GetArg(0).GetNumber();
    if (number > 0 && static_cast<std::size_t>(number) < anchor_tags_.size()) {
        anchor = static_cast<std::size_t>(number);
    }
    const auto is_anchor = [](const Element& e) { return e.character_code == 0; };
    const auto is_this_anchor = [&](const Element& e) {
        return e.character_code == 0 && e.anchor == anchor;
    };
    bool open = false;
    for (const Element& element : open_) {
        open = open || is_this_anchor(element);
    }
    if (code.GetFlag() == 1) {
        if (anchor == 0 || !open) {
            // Anchors do not nest: one opening ends the other.
            Close(is_anchor, true, out);
        }
        if (anchor != 0 && !open) {
            open_.push_back(Element{0, anchor, false});
            anchor_used_[anchor] = true;
            // An anchor is written at once, even with nothing in it: it may
            // be a target that a link elsewhere leads to.
            OpenWaiting(out);
        }
        return;
    }
    // The end of an anchor: the one open is closed; one never opened (its
    // start was lost in the translation) is written here with a note.
    if (anchor == 0) {
        return;
    }
    if (open) {
        Close(is_this_anchor, true, out);
    } else if (!anchor_used_[anchor]) {
        anchor_used_[anchor] = true;
        OpenWaiting(out);
        out += anchor_tags_[anchor];
        out += kRelinkNote;
    }
}

bool InlineElements::IsOpen(int character_code) const {
    for (const Element& element : open_) {
        if (element.character_code == character_code) {
            return true;
        }
    }
    return false;
}

template <typename Matches>
void InlineElements::Close(Matches matches, bool all, std::string& out) {
    std::size_t target = open_.size();
    for (std::size_t k = 0; k < open_.size(); ++k) {
        if (matches(open_[k]) && (target == open_.size() || !all)) {
            target = k;
        }
    }
    if (target == open_.size()) {
        return;
    }
    std::vector<Element> reopened;
    for (std::size_t k = open_.size(); k-- > target;) {
        if (open_[k].written) {
            out += ClosingTag(open_[k]);
        }
        if (k != target && !(all && matches(open_[k]))) {
            reopened.push_back(Element{open_[k].character_code, open_[k].anchor, false});
        }
    }
    open_.resize(target);
    open_.insert(open_.end(), reopened.rbegin(), reopened.rend());
}

void InlineElements::OpenWaiting(std::string& out) {
    for (Element& element : open_) {
        if (!element.written) {
            out += OpeningTag(element);
            element.written = true;
        }
    }
}

void InlineElements::CloseAll(std::string& out) {
    for (std::size_t k = open_.size(); k-- > 0;) {
        if (open_[k].written) {
            out += ClosingTag(open_[k]);
        }
    }
    open_.clear();
}

std::string InlineElements::OpeningTag(const Element& element) const {
    return element.character_code == 0 ? anchor_tags_[element.anchor]
                                       : MakeTagText(element.character_code, true);
}

std::string InlineElements::ClosingTag(const Element& element) const {
    return element.character_code == 0 ? std::string("</a>")
                                       : MakeTagText(element.character_code, false);
}
