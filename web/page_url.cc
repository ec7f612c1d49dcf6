/*
 * Splits an address into scheme, host, path and fragment, and joins a relative one to a base.
 * Parse fills the parts and has to run on both addresses before Resolve, which takes scheme and
 * host from the base, builds the path and puts the full text together again. The host part keeps
 * its slashes and the fragment its '#', so joining them needs only the ':' added.
 */
#include "web/page_url.h"

#include "web/ascii_text.h"

namespace {

// A missing ':' and an empty scheme differ: "x" is kNoScheme, ":x" is kOtherScheme. https also
// counts as kOtherScheme, so Resolve has to test it by its text.
CPageUrl::Kind KindOfScheme(const std::string& scheme, bool has_scheme) {
    if (!has_scheme) {
        return CPageUrl::kNoScheme;
    }
    if (EqualsIgnoringCase(scheme, "http")) {
        return CPageUrl::kHttp;
    }
    if (EqualsIgnoringCase(scheme, "ftp")) {
        return CPageUrl::kFtp;
    }
    if (EqualsIgnoringCase(scheme, "file")) {
        return CPageUrl::kFile;
    }
    return CPageUrl::kOtherScheme;
}

bool IsSeparator(char c) {
    return c == '/' || c == '\\';
}

} // namespace

std::string RemoveDotSegments(const std::string& path) {
    std::string input = path;
    std::string output;
    while (!input.empty()) {
        if (input.starts_with("../")) {
            input.erase(0, 3);
        } else if (input.starts_with("./")) {
            input.erase(0, 2);
        } else if (input.starts_with("/./")) {
            input.erase(0, 2);
        } else if (input == "/.") {
            input = "/";
        } else if (input.starts_with("/../") || input == "/..") {
            // The last output segment goes together with its '/': for "/a/../b" the output "/a"
            // becomes empty and the input "/b". Without a '/' in the output the erasing starts at
            // 0, since erase(npos) would throw.
            input = input.size() == 3 ? std::string("/") : input.substr(3);
            const std::size_t last = output.rfind('/');
            output.erase(last == std::string::npos ? 0 : last);
        } else if (input == "." || input == "..") {
            input.clear();
        } else {
            const std::size_t next = input.find('/', input.front() == '/' ? 1 : 0);
            output += input.substr(0, next);
            input.erase(0, next == std::string::npos ? input.size() : next);
        }
    }
    return output;
}

void CPageUrl::Parse(const CDynString& text) {
    text_ = StdText(text);
    std::string rest;
    const std::size_t colon = text_.find(':');
    const bool has_scheme = colon != std::string::npos;
    if (has_scheme) {
        scheme_ = text_.substr(0, colon);
        rest = text_.substr(colon + 1);
    } else {
        scheme_.clear();
        rest = text_;
    }
    kind_ = KindOfScheme(scheme_, has_scheme);
    host_.clear();
    if (rest.starts_with("//")) {
        if (rest.size() > 2 && rest[2] == '/') {
            host_ = "//";
            rest.erase(0, 2);
        } else {
            const std::size_t end = rest.find_first_of("/\\", 2);
            host_ = rest.substr(0, end);
            rest.erase(0, host_.size());
        }
    }
    const std::size_t hash = rest.find('#');
    path_ = rest.substr(0, hash);
    fragment_ = hash == std::string::npos ? std::string() : rest.substr(hash);
}

bool CPageUrl::IsRelative() const {
    return host_.empty() && kind_ == kNoScheme && !path_.empty();
}

bool CPageUrl::Resolve(const CPageUrl& base) {
    const bool base_resolvable = base.kind_ == kHttp || base.kind_ == kFtp || base.kind_ == kFile ||
                                 EqualsIgnoringCase(base.scheme_, "https");
    // The tests come before the first assignment, so a refused address stays unchanged; they also
    // ensure that path_ is not empty for front() below.
    if (base.IsRelative() || !IsRelative() || !base_resolvable) {
        return false;
    }
    scheme_ = base.scheme_;
    kind_ = base.kind_;
    host_ = base.host_;
    if (!IsSeparator(path_.front())) {
        // The base's query is cut off first, because a '/' inside it would be taken for the end of
        // the directory. Base path "/a/b.htm?x=/c" with "../d.htm" gives "/a/../d.htm", then
        // "/d.htm".
        const std::string base_path = base.path_.substr(0, base.path_.find('?'));
        const std::size_t last = base_path.find_last_of("/\\");
        std::string directory =
            last == std::string::npos ? std::string() : base_path.substr(0, last + 1);
        if (directory.empty() || !IsSeparator(directory.front())) {
            directory.insert(0, "/");
        }
        path_ = directory + path_;
    }
    // Dots inside the query are data, so only the part before '?' is resolved.
    const std::size_t query = path_.find('?');
    path_ = RemoveDotSegments(path_.substr(0, query)) +
            (query == std::string::npos ? std::string() : path_.substr(query));
    text_ = scheme_ + ":" + host_ + path_ + fragment_;
    return true;
}

CDynString CPageUrl::GetText() const {
    return CDynString(text_.c_str());
}
