#include "filters/html_writer/inline_elements.h"

#include <array>
#include <string_view>

#include "filters/html_writer/html_text.h"
#include "filters/html_writer/tag_formats.h"

namespace {

// The character code of the BR tag.
constexpr int kLineBreak = 8;

// What an anchor whose start code was lost is written with at its end code.
constexpr std::string_view kRelinkNote = "[&lt;A&gt;]</a><!-- needs to be relinked -->";

// The formats that the "cL" codes of a list switch on ([1]) or off ([0]):
// the reader writes a tag's formatting code together with the "cL" that
// names the tag, and a translation keeps them together, so that the tag
// is the named one, made by its "cL".
class NamedFormats {
public:
    explicit NamedFormats(const CMdfCodeList& codes) {
        for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
            const CMdfCode code = codes.GetItem(k);
            if (code.Is('c', 'L')) {
                const auto format =
                    static_cast<std::size_t>(FormatOfTag(code.GetArg(0).GetNumber()));
                named_[format][code.GetArg(1).GetNumber() != 0 ? 1 : 0] = true;
            }
        }
    }

    bool Names(const FormatSwitch& change) const {
        const std::size_t on = change.on ? 1 : 0;
        if (change.vertical) {
            return named_[static_cast<std::size_t>(TagFormat::kSuperscript)][on] ||
                   named_[static_cast<std::size_t>(TagFormat::kSubscript)][on];
        }
        return change.format != TagFormat::kNone &&
               named_[static_cast<std::size_t>(change.format)][on];
    }

private:
    std::array<std::array<bool, 2>, kTagFormats> named_{};
};

} // namespace

InlineElements::InlineElements(std::vector<std::string> anchor_tags, std::string line_end)
    : anchor_tags_(std::move(anchor_tags)), anchor_used_(anchor_tags_.size(), false),
      line_end_(std::move(line_end)) {}

void InlineElements::Apply(const CMdfCodeList& codes, std::string& out) {
    const NamedFormats named(codes);
    for (std::uint32_t k = 0; k < codes.GetCount(); ++k) {
        const CMdfCode code = codes.GetItem(k);
        switch (code.GetCodeLetter()) {
        case 'B':
            out += line_end_;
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
        case 'i': {
            const FormatSwitch change = SwitchOf(code);
            if (!named.Names(change)) {
                ApplyFormat(change, out);
            }
            break;
        }
        default:
            break;
        }
    }
}

void InlineElements::ApplyFormat(const FormatSwitch& change, std::string& out) {
    if (change.format == TagFormat::kNone && !change.vertical) {
        return;
    }
    if (!change.on) {
        Close([&](const Element& e) { return Switches(change, FormatOfTag(e.character_code)); },
              true, out);
        return;
    }
    // Raised text ends lowered text and the other way round.
    if (change.format == TagFormat::kSuperscript || change.format == TagFormat::kSubscript) {
        const TagFormat other = change.format == TagFormat::kSuperscript ? TagFormat::kSubscript
                                                                         : TagFormat::kSuperscript;
        Close([&](const Element& e) { return FormatOfTag(e.character_code) == other; }, true, out);
    }
    for (const Element& element : open_) {
        if (FormatOfTag(element.character_code) == change.format) {
            return;
        }
    }
    open_.push_back(Element{DefaultTagOf(change.format), 0, false});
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

void InlineElements::EndDocument(std::string& out) {
    Close([](const Element& e) { return e.character_code == 0; }, true, out);
}

std::string InlineElements::OpeningTag(const Element& element) const {
    return element.character_code == 0 ? anchor_tags_[element.anchor]
                                       : MakeTagText(element.character_code, true);
}

std::string InlineElements::ClosingTag(const Element& element) const {
    return element.character_code == 0 ? std::string("</a>")
                                       : MakeTagText(element.character_code, false);
}
