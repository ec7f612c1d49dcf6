#pragma once

#include <vector>

#include "core/buffered_file.h"
#include "core/dyn_string.h"
#include "web/translate_page_options.h"

// Rewriting the addresses of a saved page before it is translated into the
// cache directory: relative links are made absolute against the page's
// address, so that the translated copy still reaches what the page linked
// to; frames that are translated too are redirected to reserved files of the
// page cache and entered in the options' frame table.

// How an attribute of the table is rewritten.
enum LinkKind : int {
    kLinkAddress = 0, // an address made absolute
    kLinkForm = 1,    // an address; a tag without it gains the page's address
    kLinkApplet = 2,  // an address; a tag without it gains the page's directory
    kLinkMeta = 3,    // watched for "MAIL FOLDER" only
};

struct LinkAttributeRow {
    const char* tag;
    const char* attribute;
    LinkKind kind;
};

// The attributes that hold addresses, in the order they are tried, ended by
// a row of null names. Names compare without regard to case.
extern const LinkAttributeRow LinkAttributeTable[9];

// Copies the page from `input` to `output` (open buffered files, binary
// mode), rewriting every tag with RewriteTag: links against `base_address`,
// the page's own address, or the address of a <BASE HREF> met on the way;
// frames are fetched only as the page's own address allows
// (MayTranslateFrame). Text between tags is copied unchanged, and so is a
// tag whose quoted value holds a line break. Flushes both files and closes
// neither. False when either file is missing or in error, when no "HTML",
// "HEAD", "TITLE" or "BODY" tag ends within the first 4,096 characters (or
// in a shorter page), or when a tag grows beyond 16,384 characters; the
// frames the page entered are then taken out of the frame table again and
// their reservations dropped.
bool RewritePage(CBufferedFile* input, CBufferedFile* output, const CDynString& base_address,
                 TranslatePageOptions& options);

// Rewrites one tag `tag` ("<…>") against `base_address` by the first row of
// LinkAttributeTable that applies; sets `text_tag` for the tags "HTML",
// "HEAD", "TITLE" and "BODY". A rewritten attribute takes the table's
// spelling and its value between double quotes (a double quote inside
// becomes "%22"), and the tag is written anew. A frame is redirected to a
// reserved cache file only when MayTranslateFrame allows it for
// `page_address`, the address of the page that holds the tag (which a
// <BASE HREF> does not change). A tag that does not parse stays as it was.
// True when a row applied.
bool RewriteTag(CDynString& tag, const CDynString& base_address, const CDynString& page_address,
                bool& text_tag, TranslatePageOptions& options);

// Whether the tag is a frame to translate: a FRAME tag, and with
// `mail_folder` set only one whose NAME is MESSAGE (as written, without
// regard to case).
bool IsFrameToTranslate(std::int32_t mail_folder, const CDynString& tag);

// Reserves a file of the page cache for the frame `frame_address` and
// enters the pair (frame address, the file's "file://" address) as the next
// frame of the options' current level: returns 1 with `local_address` the
// file's address. When the level is full (ten frames) or too deep (level 3),
// nothing is reserved: the result is 0 and `local_address` the address of
// the page "Too many frames." that the cache directory keeps for every such
// frame ("toomanyframes.htm", written when missing); frameIndex still
// counts the frame, up to 10. When no file can be reserved, or an address
// does not fit the table's 260 bytes, the result is 0 and `local_address`
// is the frame's own address.
int ReserveFramePage(const CDynString& frame_address, TranslatePageOptions& options,
                     CDynString& local_address);

// The paths of the local files of the frames that the options' frame table
// holds, in table order: the reservations to commit or drop with the page
// (CPageCache::CommitEntry, CPageCache::DropReservation).
std::vector<CDynString> FrameFiles(const TranslatePageOptions& options);
