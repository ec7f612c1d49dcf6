/*
 * Answers whether a frame may be translated with the page that holds it. Two http or https
 * addresses pass whatever their hosts; two file addresses pass only if the frame lies in or below
 * the page's directory; a mixture is refused. File paths are compared after decoding, so escaped
 * characters count as what they stand for.
 */
#include "web/frame_address.h"

#include <string>

#include "web/ascii_text.h"
#include "web/file_uri.h"
#include "web/page_url.h"

namespace {

bool IsWebAddress(const CPageUrl& url) {
    return EqualsIgnoringCase(url.Scheme(), "http") || EqualsIgnoringCase(url.Scheme(), "https");
}

bool HasDotSegment(const std::string& path) {
    std::size_t begin = 0;
    for (;;) {
        const std::size_t end = path.find_first_of("/\\", begin);
        // Whole segments are compared, so "..a" is an ordinary name. At the last segment `end` is
        // npos and substr stops at the end of the text.
        const std::string segment = path.substr(begin, end - begin);
        if (segment == "." || segment == "..") {
            return true;
        }
        if (end == std::string::npos) {
            return false;
        }
        begin = end + 1;
    }
}

} // namespace

bool MayTranslateFrame(const CDynString& page_address, const CDynString& frame_address) {
    CPageUrl page;
    CPageUrl frame;
    page.Parse(page_address);
    frame.Parse(frame_address);
    if (IsWebAddress(page) && IsWebAddress(frame)) {
        return true;
    }
    if (page.GetKind() != CPageUrl::kFile || frame.GetKind() != CPageUrl::kFile) {
        return false;
    }
    CDynString page_path;
    CDynString frame_path;
    if (!PathFromFileUri(page_address, page_path) || !PathFromFileUri(frame_address, frame_path)) {
        return false;
    }
    const std::string page_text(page_path.GetStr(), page_path.GetLength());
    const std::string frame_text(frame_path.GetStr(), frame_path.GetLength());
    // The final separator is kept, so "/docs/" does not match "/docs2/x.htm". Without a separator,
    // npos + 1 wraps to 0 and the empty directory is refused below.
    const std::string directory = page_text.substr(0, page_text.find_last_of("/\\") + 1);
    // "/docs/../x.htm" starts with "/docs/" yet leads out of it, hence the segment test.
    return !directory.empty() && frame_text.size() > directory.size() &&
           frame_text.starts_with(directory) && !HasDotSegment(frame_text);
}
