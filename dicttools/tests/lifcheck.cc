// lifcheck: what the LIF reader makes of each line of a LIF file, for the
// tests and for developers.
//
//   lifcheck [--filter] FILE
//
// Prints one line per line of FILE: its number, then "accepted" with the
// sense's fields, "rejected" with the reason, or "empty" for a skipped
// line; then the headword count, and a note when the file looks like
// UTF-8. --filter takes only nouns, verbs, adjectives and adverbs, and no
// verb phrases. The file name is UTF-8; the fields, Windows-1252 in the
// file, are printed in UTF-8. Exit status 0 when the file was read to its
// end, 1 when it could not be opened or read, 2 for wrong arguments.
#include <cstdio>
#include <cstring>
#include <string>

#include "core/file_area.h"
#include "dicttools/lif_headwords.h"
#include "dicttools/lif_importer.h"
#include "platform/file_system.h"
#include "platform/system_name.h"

namespace {

std::string Shown(const CDynString& text) {
    return platform::SystemText(std::string(text.GetStr(), text.GetLength()));
}

void PrintSense(unsigned long number, const CEntryHandle& sense) {
    std::printf("%lu: accepted\troot=%s\tphrase=%s\ttranslation=%s\tpos=%u\tattributes=%s"
                "\tcomment=%s\ttag=%u\torigin=%s\ttime=%ld\n",
                number, Shown(sense.GetRoot()).c_str(), Shown(sense.GetNoteText()).c_str(),
                Shown(sense.GetAltText()).c_str(), static_cast<unsigned>(sense.GetPartOfSpeech()),
                Shown(sense.GetAttrSpecs().ToString()).c_str(), Shown(sense.GetFormText()).c_str(),
                static_cast<unsigned>(sense.GetTag()), Shown(sense.GetExText()).c_str(),
                static_cast<long>(sense.GetExNumber2()));
}

} // namespace

int main(int argc, char** argv) {
    const bool filter = argc > 1 && std::strcmp(argv[1], "--filter") == 0;
    if (argc != (filter ? 3 : 2)) {
        std::fprintf(stderr, "usage: lifcheck [--filter] FILE\n");
        return 2;
    }
    InitFileAreas(CDynString(platform::CurrentDirectory().c_str()));
    const std::string name = platform::EngineName(argv[argc - 1]);
    LifImporter importer;
    if (!importer.OpenLif(AREA_AS_GIVEN, CDynString(name.c_str()))) {
        std::fprintf(stderr, "lifcheck: cannot open %s\n", argv[argc - 1]);
        return 1;
    }
    LifHeadwords headwords(CLexEntryBase::kNoLanguage, CLexEntryBase::kNoLanguage);
    CSimpleWordRef finished;
    unsigned long count = 0;
    unsigned long number = 0;
    for (;;) {
        const LifRecord record = importer.ReadRecord(filter);
        ++number;
        switch (record.kind) {
        case LifLineKind::kSense:
            PrintSense(number, record.sense);
            if (headwords.Add(record.sense, finished).finished) {
                ++count;
            }
            continue;
        case LifLineKind::kRejected:
            std::printf("%lu: rejected\t%s\n", number, LifRejectionText(record.rejection));
            continue;
        case LifLineKind::kEmpty:
            std::printf("%lu: empty\n", number);
            continue;
        case LifLineKind::kEnd:
            break;
        case LifLineKind::kReadError:
            std::fprintf(stderr, "lifcheck: cannot read %s after line %lu\n", argv[argc - 1],
                         number - 1);
            return 1;
        }
        break;
    }
    if (headwords.Finish(finished)) {
        ++count;
    }
    std::printf("%lu headwords\n", count);
    if (importer.LooksLikeUtf8()) {
        std::printf("%s\n", kLifUtf8Notice);
    }
    return 0;
}
