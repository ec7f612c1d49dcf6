#include "web/link_rewriting.h"

#include <cstring>
#include <string>

#include "core/file_area.h"
#include "core/file_names.h"
#include "core/message_hook.h"
#include "core/whole_file.h"
#include "web/ascii_text.h"
#include "web/file_uri.h"
#include "web/frame_address.h"
#include "web/html_tag.h"
#include "web/page_cache.h"
#include "web/page_cache_location.h"
#include "web/page_url.h"

const LinkAttributeRow LinkAttributeTable[9] = {
    {"A", "Href", kLinkAddress},          {"AREA", "Href", kLinkAddress},
    {"IMG", "Src", kLinkAddress},         {"FRAME", "Src", kLinkAddress},
    {"FORM", "Action", kLinkForm},        {"APPLET", "Codebase", kLinkApplet},
    {"BODY", "Background", kLinkAddress}, {"META", "Content", kLinkMeta},
    {nullptr, nullptr, kLinkAddress},
};

namespace {

// Characters read before a text tag must have been met.
constexpr int kTextTagWindow = 4096;
// The longest tag a page may hold.
constexpr std::size_t kMaxTagLength = 16384;

constexpr char kTooManyFramesPage[] = "<HTML><H2>Error:</H2>Too many frames.</HTML>";
constexpr char kTooManyFramesName[] = "toomanyframes.htm";

bool IsTextTagName(const std::string& name) {
    for (const char* text_tag : {"Title", "html", "head", "body"}) {
        if (EqualsIgnoringCase(name, text_tag)) {
            return true;
        }
    }
    return false;
}

// One double quote dropped at each end.
std::string Unquoted(std::string value) {
    if (!value.empty() && value.front() == '"') {
        value.erase(0, 1);
    }
    if (!value.empty() && value.back() == '"') {
        value.pop_back();
    }
    return value;
}

// `value` between double quotes, a double quote inside escaped, so the
// value cannot end the attribute early.
CDynString Quoted(const std::string& value) {
    std::string quoted = "\"";
    for (const char c : value) {
        quoted += c == '"' ? std::string("%22") : std::string(1, c);
    }
    quoted += '"';
    return CDynString(quoted.c_str());
}

// The address a link of the page points to once the page is a local copy,
// or false when it stays as written. Whether a frame is fetched is asked
// with the page's own address: a <BASE HREF> only moves what the links
// resolve against, so it cannot make a page from the web name a local file.
bool NewLinkValue(const std::string& value, const CDynString& base_address,
                  const CDynString& page_address, const CDynString& tag,
                  TranslatePageOptions& options, std::string& new_value) {
    CPageUrl url;
    url.Parse(value.c_str());
    const bool relative = url.IsRelative();
    if (relative) {
        CPageUrl base;
        base.Parse(base_address);
        if (!url.Resolve(base)) {
            return false;
        }
    }
    const CDynString address = url.GetText();
    if (IsFrameToTranslate(options.mailFolder, tag) && MayTranslateFrame(page_address, address)) {
        CDynString local_address;
        ReserveFramePage(address, options, local_address);
        new_value = StdText(local_address);
        return true;
    }
    if (!relative) {
        return false;
    }
    new_value = StdText(address);
    return true;
}

// The base's directory: up to and including its last '/' from the second
// character on; only the first character when there is none.
std::string BaseDirectory(const std::string& base) {
    const std::size_t slash = base.find_last_of('/');
    if (slash == std::string::npos || slash == 0) {
        return base.substr(0, 1);
    }
    return base.substr(0, slash + 1);
}

// The place in the frame table of the next frame at the options' current
// level (the index after frameIndex), or -1 when the table has no room
// there: the level is full or too deep.
int NextFrameSlot(const TranslatePageOptions& options) {
    const int level = options.frameLevel;
    const int index = options.frameIndex + 1;
    const bool level_valid =
        level >= 0 && level <= options.maxLevel && level < TranslatePageOptions::kMaxFrameLevels;
    const bool index_valid =
        index >= 0 && index <= options.maxIndex && index < TranslatePageOptions::kMaxFrames;
    return level_valid && index_valid ? level * TranslatePageOptions::kMaxFrames + index : -1;
}

// The "file://" address of the page that every frame beyond the table's
// room shows, written into the cache directory when it is missing. One
// file serves them all: a reserved cache file for each would stay pending,
// since only the frames of the table end with their page, and a page of a
// thousand frames would take every name of the cache.
CDynString TooManyFramesPage(const CDynString& directory) {
    const CDynString path = directory + kTooManyFramesName;
    if (!FileExists(AREA_AS_GIVEN, path) &&
        !ReplaceWholeFile(AREA_AS_GIVEN, path, kTooManyFramesPage)) {
        ReportMessage("Failure creating frame error file.");
    }
    return FileUriFromPath(path);
}

bool FitsFrameTable(const CDynString& text) {
    return text.GetLength() < TranslatePageOptions::kTextSize;
}

void CopyText(char (&slot)[TranslatePageOptions::kTextSize], const CDynString& text) {
    std::memcpy(slot, text.GetStr(), text.GetLength());
    slot[text.GetLength()] = '\0';
}

// The address of a <BASE HREF=…> tag, made absolute against `base_address`;
// false for any other tag.
bool BaseTagAddress(const CDynString& tag_text, const CDynString& base_address,
                    CDynString& address) {
    CHtmlTag tag;
    if (tag.Parse(tag_text) != CHtmlTag::kNoError ||
        !EqualsIgnoringCase(StdText(tag.GetName()), "BASE") || !tag.HasAttribute("HREF")) {
        return false;
    }
    CPageUrl url;
    url.Parse(Unquoted(StdText(tag.GetAttribute("HREF"))).c_str());
    if (url.IsRelative()) {
        CPageUrl base;
        base.Parse(base_address);
        if (!url.Resolve(base)) {
            return false;
        }
    } else if (url.GetKind() == CPageUrl::kNoScheme || url.GetKind() == CPageUrl::kOtherScheme) {
        return false;
    }
    address = url.GetText();
    return true;
}

} // namespace

bool RewriteTag(CDynString& tag_text, const CDynString& base_address,
                const CDynString& page_address, bool& text_tag, TranslatePageOptions& options) {
    CHtmlTag tag;
    if (tag.Parse(tag_text) != CHtmlTag::kNoError) {
        return false;
    }
    const std::string name = StdText(tag.GetName());
    if (IsTextTagName(name)) {
        text_tag = true;
    }
    for (const LinkAttributeRow* row = LinkAttributeTable; row->tag != nullptr; ++row) {
        if (!EqualsIgnoringCase(name, row->tag)) {
            continue;
        }
        if (tag.HasAttribute(row->attribute)) {
            const std::string value = Unquoted(StdText(tag.GetAttribute(row->attribute)));
            if (row->kind == kLinkMeta) {
                if (EqualsIgnoringCase(value, "MAIL FOLDER") && options.browserKind == 3) {
                    options.mailFolder = 1;
                }
                return true;
            }
            std::string new_value;
            if (NewLinkValue(value, base_address, page_address, tag_text, options, new_value)) {
                tag.SetAttribute(row->attribute, Quoted(new_value));
                tag_text = tag.GetText();
            }
            return true;
        }
        if (row->kind == kLinkApplet) {
            tag.SetAttribute(row->attribute, Quoted(BaseDirectory(StdText(base_address))));
            tag_text = tag.GetText();
            return true;
        }
        if (row->kind == kLinkForm) {
            tag.SetAttribute(row->attribute, base_address);
            tag_text = tag.GetText();
            return true;
        }
    }
    return false;
}

bool IsFrameToTranslate(std::int32_t mail_folder, const CDynString& tag_text) {
    CHtmlTag tag;
    if (tag.Parse(tag_text) != CHtmlTag::kNoError ||
        !EqualsIgnoringCase(StdText(tag.GetName()), "FRAME")) {
        return false;
    }
    if (mail_folder == 0) {
        return true;
    }
    return tag.HasAttribute("NAME") &&
           EqualsIgnoringCase(StdText(tag.GetAttribute("NAME")), "MESSAGE");
}

int ReserveFramePage(const CDynString& frame_address, TranslatePageOptions& options,
                     CDynString& local_address) {
    local_address = frame_address;
    const CDynString directory = PageCacheDirectory();
    if (directory.GetLength() == 0) {
        return 0;
    }
    const int slot = NextFrameSlot(options);
    if (slot < 0) {
        // The index stops past the last valid one, so that no number of
        // frames brings it round to a valid slot again.
        if (options.frameIndex < TranslatePageOptions::kMaxFrames) {
            ++options.frameIndex;
        }
        local_address = TooManyFramesPage(directory);
        return 0;
    }
    if (!FitsFrameTable(frame_address)) {
        return 0;
    }
    CPageCache cache;
    cache.SetDirectory(directory);
    const CDynString path = cache.ReserveName();
    if (path.GetLength() == 0) {
        return 0;
    }
    const CDynString file_address = FileUriFromPath(path);
    if (!FitsFrameTable(file_address)) {
        cache.DropReservation(path);
        return 0;
    }
    ++options.frameIndex;
    CopyText(options.frameAddresses[slot], frame_address);
    CopyText(options.frameLocalAddresses[slot], file_address);
    local_address = file_address;
    return 1;
}

std::vector<CDynString> FrameFiles(const TranslatePageOptions& options) {
    std::vector<CDynString> files;
    for (int slot = 0; slot < TranslatePageOptions::kFrameSlots; ++slot) {
        CDynString path;
        if (options.frameAddresses[slot][0] != '\0' &&
            PathFromFileUri(options.frameLocalAddresses[slot], path)) {
            files.push_back(path);
        }
    }
    return files;
}

namespace {

// RewritePage without the clearing up after a failure.
bool CopyRewriting(CBufferedFile* input, CBufferedFile* output, const CDynString& base_address,
                   TranslatePageOptions& options) {
    if (input == nullptr || output == nullptr || input->GetError() != FILE_OK ||
        output->GetError() != FILE_OK) {
        return false;
    }
    enum class State { kOutside, kInTag, kInQuotes };
    State state = State::kOutside;
    CDynString base = base_address;
    std::string tag;
    bool text_tag = false;
    int count = 0;
    auto write_tag = [&](bool rewrite) {
        // A tag holding a zero byte goes out byte for byte: the tag texts
        // end at a zero.
        if (!rewrite || tag.find('\0') != std::string::npos) {
            output->Write(tag.data(), static_cast<std::uint32_t>(tag.size()));
        } else {
            CDynString text(tag.c_str());
            CDynString new_base;
            if (BaseTagAddress(text, base, new_base)) {
                base = new_base;
            }
            RewriteTag(text, base, base_address, text_tag, options);
            output->WriteString(text);
        }
        tag.clear();
        state = State::kOutside;
    };
    for (int c = input->GetChar(); c >= 0; c = input->GetChar()) {
        if (++count == kTextTagWindow && !text_tag) {
            return false;
        }
        const char character = static_cast<char>(c);
        if (state == State::kOutside) {
            if (character == '<') {
                tag = "<";
                state = State::kInTag;
            } else {
                output->PutChar(c);
            }
            continue;
        }
        if (tag.size() > kMaxTagLength) {
            return false;
        }
        tag += character;
        if (state == State::kInTag) {
            if (character == '"') {
                state = State::kInQuotes;
            } else if (character == '>') {
                write_tag(true);
            }
        } else if (character == '"') {
            state = State::kInTag;
        } else if (character == '\r' || character == '\n') {
            write_tag(false);
        }
    }
    if (state != State::kOutside) {
        write_tag(false);
    }
    output->Flush();
    input->Flush();
    return input->GetError() == FILE_OK && output->GetError() == FILE_OK && text_tag;
}

// Takes the frames entered at the options' current level after the index
// `last_kept` out of the frame table, and drops their reservations: a page
// that fails is not translated, so nothing would end them.
void ForgetFramesAfter(TranslatePageOptions& options, std::int16_t last_kept) {
    std::vector<CDynString> files;
    while (options.frameIndex > last_kept) {
        options.frameIndex = static_cast<std::int16_t>(options.frameIndex - 1);
        const int slot = NextFrameSlot(options);
        if (slot < 0) {
            continue;
        }
        CDynString path;
        if (PathFromFileUri(options.frameLocalAddresses[slot], path)) {
            files.push_back(path);
        }
        options.frameAddresses[slot][0] = '\0';
        options.frameLocalAddresses[slot][0] = '\0';
    }
    if (files.empty()) {
        return;
    }
    CPageCache cache;
    cache.SetDirectory(PageCacheDirectory());
    cache.DropReservations(files);
}

} // namespace

bool RewritePage(CBufferedFile* input, CBufferedFile* output, const CDynString& base_address,
                 TranslatePageOptions& options) {
    const std::int16_t last_kept = options.frameIndex;
    if (CopyRewriting(input, output, base_address, options)) {
        return true;
    }
    ForgetFramesAfter(options, last_kept);
    return false;
}
