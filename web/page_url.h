#pragma once

#include <string>

#include "core/dyn_string.h"

// One page address split into its parts, to tell relative links from
// absolute ones and to make a relative link absolute against the page's
// own address.
class CPageUrl {
public:
    // Kinds of scheme, each compared without regard to case.
    enum Kind : int {
        kHttp = 0,
        kFtp = 1,
        kFile = 2,
        kOtherScheme = 3,
        kNoScheme = 4,
    };

    // Splits `text`: the scheme is the text before the first ':' (none
    // without a ':'); a rest beginning with "//" gives the host part ("//"
    // and the characters up to the first '/', '\' or the end; only "//"
    // when a third '/' follows); the path runs to the first '#', the
    // fragment is the remainder from that '#'.
    void Parse(const CDynString& text);
    // True for a path without scheme and host part, such as "logo.gif" or
    // "/top.htm"; a bare fragment ("#x") is not relative.
    bool IsRelative() const;
    // Makes this relative address absolute against `base`: it takes the
    // base's scheme and host part; a path that does not begin with '/' or
    // '\' is put after the base's directory (the base's path before any
    // query, up to its last '/' or '\'). "." and ".." segments are then
    // resolved, as RFC 3986 removes dot segments. False, and nothing
    // changes, when this address is not relative, when the base is, or
    // when the base's scheme is none of http, https, ftp and file.
    bool Resolve(const CPageUrl& base);
    // The full address.
    CDynString GetText() const;

    Kind GetKind() const { return kind_; }
    const std::string& Scheme() const { return scheme_; }
    const std::string& Path() const { return path_; }

private:
    std::string text_;
    std::string scheme_;
    std::string host_;
    std::string path_;
    std::string fragment_;
    Kind kind_ = kNoScheme;
};

// `path` with its "." and ".." segments resolved as RFC 3986 (5.2.4)
// removes them: "/a/b/../c/./d" gives "/a/c/d"; ".." never climbs above the
// root. Only '/' separates segments.
std::string RemoveDotSegments(const std::string& path);
