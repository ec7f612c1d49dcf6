/*
 * Supplies the starting inputs for the document road: a selector byte followed by a document. Both
 * sample files are read before anything is put, so an empty one returns false with no seed
 * written. The bodies written out here rely on the opening text that the selector makes the reader
 * add in front.
 */
#include <string>

#include "fuzz/seed_writer.h"

namespace {

const std::filesystem::path kSamples = LV_SOURCE_DIR "/data/samples";

} // namespace

bool WriteDocumentRoadSeeds(SeedWriter& seeds) {
    const std::string letter = FileBytes(kSamples / "letter.en.rtf");
    const std::string text = FileBytes(kSamples / "first.en.txt");
    if (letter.empty() || text.empty()) {
        return false;
    }
    seeds.Put("document_road", "letter", '\0' + letter);
    seeds.Put("document_road", "text", '\0' + text);
    // The zero byte is built by count, since a literal starting with it would convert to an empty
    // string.
    seeds.Put("document_road", "unix_lines",
              std::string(1, '\0') + "The black cat sleeps in the small house and\nthe dog "
                                     "eats.\nMy sister lives in a small town.\n");
    // Selector 1 puts "{\rtf1 " in front, and the last brace here closes that group.
    seeds.Put("document_road", "rtf_body",
              "\1{\\b The black cat} sleeps.\\par The dog eats.{\\footnote The cat "
              "sleeps.}\\par\\trowd\\cellx3000\\cellx6000\\intbl The house is big.\\cell The dog "
              "eats.\\cell\\row\\pard \\u8594? The cat sleeps.\\par}");
    // Selector 2 supplies the opening html and body tags that the end of this text closes.
    seeds.Put("document_road", "html_body",
              "\2<h1>The garden</h1><p>The black cat sleeps in the <b>small</b> house.</p>"
              "<ul><li>The boys eat bread.</li><li>The girls sang a song.</li></ul>"
              "<p>My sister lives near <a href=\"https://example.org/\">our new school</a> "
              "&#8594; today.</p><table><tr><td>The dog eats.</td><td>The cat "
              "sleeps.</td></tr></table></body></html>");
    return true;
}
