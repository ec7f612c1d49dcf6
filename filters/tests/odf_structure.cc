/*
 * Reads flat ODF in one forward scan, without building a tree. Each opening tag pushes an
 * OpenElement and its closing tag pops it, which undoes whatever the element added to the nesting
 * depth, the skip count and the stacks of open paragraphs and links. Character data is decoded and
 * goes to the innermost open paragraph and link, unless a skipped element is open.
 */
#include "filters/tests/odf_structure.h"

#include <array>
#include <cstdint>
#include <string_view>

#include "platform/unicode_text.h"

namespace {

constexpr std::array<std::string_view, 10> kStructural = {
    "text:h",          "text:p",           "text:list", "text:list-item", "table:table",
    "table:table-row", "table:table-cell", "text:note", "text:a",         "draw:frame"};

// Elements whose content is not the document's text: comments, the
// numbers LibreOffice gives footnotes, a picture's data and titles.
constexpr std::array<std::string_view, 8> kSkipped = {
    "office:annotation",    "text:sequence-decls", "text:note-citation", "office:forms",
    "text:tracked-changes", "svg:title",           "svg:desc",           "office:binary-data"};

template <std::size_t N>
bool IsOneOf(std::string_view name, const std::array<std::string_view, N>& names) {
    for (const std::string_view n : names) {
        if (n == name) {
            return true;
        }
    }
    return false;
}

// Character data with its entity and character references decoded.
std::string Decoded(std::string_view text) {
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        // Without a later ';' the '&' is plain text and is copied as it stands.
        const std::size_t end = text[i] == '&' ? text.find(';', i) : std::string_view::npos;
        if (end == std::string_view::npos) {
            out += text[i];
            continue;
        }
        const std::string_view entity = text.substr(i + 1, end - i - 1);
        if (entity == "amp") {
            out += '&';
        } else if (entity == "lt") {
            out += '<';
        } else if (entity == "gt") {
            out += '>';
        } else if (entity == "quot") {
            out += '"';
        } else if (entity == "apos") {
            out += '\'';
        } else if (!entity.empty() && entity[0] == '#') {
            const bool hex = entity.size() > 1 && entity[1] == 'x';
            // "&#xE9;" gives the entity "#xE9", whose "E9" is read in base 16 as 233; "&#233;"
            // gives the same character from base 10.
            platform::AppendUtf8(
                out, static_cast<std::uint32_t>(std::stoul(std::string(entity.substr(hex ? 2 : 1)),
                                                           nullptr, hex ? 16 : 10)));
        } else {
            // An unknown entity keeps its '&' and ';'.
            out.append(text.substr(i, end - i + 1));
        }
        i = end;
    }
    return out;
}

// What an open element is to the reader.
struct OpenElement {
    // Also set on elements nested in a skipped one, so that each closing tag takes back exactly
    // what its opening tag counted.
    bool skipped = false;
    bool structural = false;
    bool paragraph = false;
    bool link = false;
};

// The text an empty element stands for inside a paragraph.
std::string TextOfEmptyElement(std::string_view name) {
    // Stands for one blank, whatever attributes the element carries.
    if (name == "text:s") {
        return " ";
    }
    if (name == "text:tab") {
        return "\t";
    }
    if (name == "text:line-break") {
        return "\n";
    }
    return {};
}

} // namespace

OdfStructure ReadOdfStructure(const std::string& xml) {
    OdfStructure structure;
    std::size_t pos = xml.find("<office:text");
    if (pos == std::string::npos) {
        return structure;
    }
    pos = xml.find('>', pos);
    std::vector<OpenElement> open;
    // Indices rather than pointers, because the vectors in the result move their elements as they
    // grow. They are stacks because a footnote's paragraph opens inside another one, which goes on
    // receiving text afterwards.
    std::vector<std::size_t> paragraphs;
    std::vector<std::size_t> links;
    int skipped = 0;
    int depth = 0;
    const auto append = [&](const std::string& text) {
        if (skipped != 0) {
            return;
        }
        // Text inside a link is added twice, to the paragraph around it and to the link.
        if (!paragraphs.empty()) {
            structure.paragraphs[paragraphs.back()].text += text;
        }
        if (!links.empty()) {
            structure.links[links.back()] += text;
        }
    };
    // Each branch leaves pos on the last character it used, and the increment here steps past it.
    while (pos != std::string::npos && ++pos < xml.size()) {
        if (xml[pos] != '<') {
            const std::size_t next = xml.find('<', pos);
            append(Decoded(std::string_view(xml).substr(pos, next - pos)));
            // One before the '<', so that the increment lands on it; npos ends the scan.
            pos = next == std::string::npos ? next : next - 1;
            continue;
        }
        const std::size_t end = xml.find('>', pos);
        if (end == std::string::npos) {
            break;
        }
        const std::string_view tag = std::string_view(xml).substr(pos + 1, end - pos - 1);
        pos = end;
        if (tag.empty() || tag[0] == '?' || tag[0] == '!') {
            continue;
        }
        if (tag[0] == '/') {
            if (tag.substr(1) == "office:text" || open.empty()) {
                break;
            }
            const OpenElement element = open.back();
            open.pop_back();
            skipped -= element.skipped ? 1 : 0;
            depth -= element.structural ? 1 : 0;
            if (element.paragraph) {
                paragraphs.pop_back();
            }
            if (element.link) {
                links.pop_back();
            }
            continue;
        }
        const bool empty = tag.back() == '/';
        const std::string_view name = tag.substr(0, tag.find_first_of(" \t\r\n/"));
        OpenElement element;
        // Tested first, so that a paragraph within an annotation leaves no mark and no entry.
        if (skipped != 0 || IsOneOf(name, kSkipped)) {
            element.skipped = true;
        } else if (IsOneOf(name, kStructural)) {
            // The depth counts open structural elements only: a link in a top-level paragraph is
            // "2 text:a", even with a text:span between them.
            structure.marks.push_back(std::to_string(depth + 1) + " " + std::string(name));
            element.structural = true;
            element.paragraph = name == "text:p" || name == "text:h";
            element.link = name == "text:a";
        } else if (empty) {
            append(TextOfEmptyElement(name));
        }
        // No closing tag follows, so nothing is pushed. An empty "<text:p/>" therefore leaves a
        // mark but no entry in the paragraphs.
        if (empty) {
            continue;
        }
        skipped += element.skipped ? 1 : 0;
        depth += element.structural ? 1 : 0;
        if (element.paragraph) {
            // The size before the append is the index of the new entry.
            paragraphs.push_back(structure.paragraphs.size());
            structure.paragraphs.emplace_back();
        }
        if (element.link) {
            links.push_back(structure.links.size());
            structure.links.emplace_back();
        }
        open.push_back(element);
    }
    return structure;
}
