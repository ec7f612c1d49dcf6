/*
 * Feeds short series of code lists and texts through one InlineElements and compares the whole
 * markup. Written plays the part of the page writer: it applies a list, opens what waits when text
 * follows, adds the text, and ends the document after the last step. The cases cover misnested,
 * repeated, empty and lost elements.
 */
#include "filters/html_writer/inline_elements.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// Code lists, each followed by the text that follows it.
struct Step {
    std::string codes;
    // Empty when the next list follows at once; waiting elements then stay unwritten unless the
    // codes themselves bring content.
    std::string text;
};

// The markup and text written for `steps`, up to the end of the document.
std::string Written(const std::vector<Step>& steps) {
    // An anchor's number is its index here: "cH1n0001" opens the link and "cH1n0002" the named
    // anchor. With no second argument, line breaks are CR LF.
    InlineElements elements({"", "<a href=\"1\">", "<a name=\"2\">"});
    std::string out;
    // The elements object lives across the steps, so a tag opened in one list can be closed in a
    // later one; the code list is new each time.
    for (const Step& step : steps) {
        CMdfCodeList codes;
        codes.Parse(CDynString(step.codes.c_str()));
        elements.Apply(codes, out);
        if (!step.text.empty()) {
            // Has to come between Apply and the text: an opening code only puts its element in
            // waiting, and without this call the text would land before its tag.
            elements.OpenWaiting(out);
            out += step.text;
        }
    }
    elements.EndDocument(out);
    return out;
}

// Whatever order the codes of a translation come in, no element is closed
// that is not open, and no element crosses another.
TEST(InlineElementsTest, WritesTagsWellNested) {
    const struct {
        const char* what;
        // A formatting code beside the "cL" that gives the same format adds no tag: "ca1l1" with
        // character code 15 yields STRONG alone, while "ca1l1" by itself yields B.
        std::vector<Step> steps;
        // A line break is not content: "cB1" comes out before the waiting B. A BR tag is content
        // and would open it.
        std::string html;
    } cases[] = {
        {"the end of a tag before its start",
         {{"<cL1n0001n0000>", "casa "},
          {"<ca1l1><cL1n0001n0001>", "peque\xF1"
                                     "a"},
          {"<ca1l0><cL1n0001n0000>", "."}},
         "casa <B>peque\xF1"
         "a</B>."},
        {"the outer tag named again after the inner one ends",
         {{"<ca1l1><cb1l1><cL1n0002n0001>", "gato "},
          {"<cb1l0><cL1n0001n0001>", "negro "},
          {"<ca1l0><cL1n0001n0000>", "duerme."}},
         "<B><I>gato </I>negro </B>duerme."},
        {"an outer tag closed inside an inner one",
         {{"<ca1l1><cL1n0001n0001>", "x "},
          {"<cb1l1><cL1n0002n0001>", "y"},
          {"<ca1l0><cL1n0001n0000>", " z"},
          {"<cb1l0><cL1n0002n0000>", ""}},
         "<B>x <I>y</I></B><I> z</I>"},
        {"a link that a tag ends inside",
         {{"<ca1l1><cL1n0001n0001>", "a "},
          {"<cH1n0001>", "b"},
          {"<ca1l0><cL1n0001n0000>", " c"},
          {"<cH1n0000><cH0n0001><cH0n0000>", ""}},
         "<B>a <a href=\"1\">b</a></B><a href=\"1\"> c</a>"},
        {"a link ending after the start of a raised tag that holds another",
         {{"<cH1n0001>", "escuela"},
          {"<ci1v+00000001><cL1n0005n0001><cH1n0002><cH1n0000><cH0n0002><cH0n0000>"
           "<ci1v+00000000><cL1n0005n0000>",
           ""}},
         "<a href=\"1\">escuela</a><SUP><a name=\"2\"></a></SUP>"},
        {"a new link ends the one open",
         {{"<cH1n0001>", "a"}, {"<cH1n0002>", "b"}},
         "<a href=\"1\">a</a><a name=\"2\">b</a>"},
        {"a tag named again while open",
         {{"<cL1n0001n0001>", "a"}, {"<cL1n0001n0001>", "b"}, {"<cL1n0001n0000>", "c"}},
         "<B>ab</B>c"},
        {"formatting codes without the tag's name",
         {{"<ca1l1>", "x"},
          {"<ca1l0><ci1v+00000001>", "2"},
          {"<ci1v+00000002>", "3"},
          {"<ci1v+00000000>", "y"}},
         "<B>x</B><SUP>2</SUP><SUB>3</SUB>y"},
        {"a formatting code and the tag that gives it",
         {{"<ca1l1><cL1n0015n0001>", "x"}, {"<ca1l0><cL1n0015n0000>", "y"}},
         "<STRONG>x</STRONG>y"},
        {"an element with nothing in it",
         {{"<ca1l1><cL1n0001n0001><ca1l0><cL1n0001n0000>", "x"}},
         "x"},
        {"an anchor with nothing in it",
         {{"<cH1n0002><cH1n0000><cH0n0002><cH0n0000>", "x"}},
         "<a name=\"2\"></a>x"},
        {"an anchor whose start was lost",
         {{"", "x"}, {"<cH1n0000><cH0n0001><cH0n0000>", " y"}},
         "x<a href=\"1\">[&lt;A&gt;]</a><!-- needs to be relinked --> y"},
        {"an anchor still open at the end",
         {{"<cb1l1><cL1n0002n0001><cH1n0001><ca1l1><cL1n0001n0001>", "x"}},
         "<I><a href=\"1\"><B>x</B></a>"},
        {"line breaks and BR tags",
         {{"<ca1l1><cL1n0001n0001><cB1>", "x"}, {"<cp1>", "y"}, {"<ca1l0><cL1n0001n0000>", ""}},
         "\r\n<B>x<BR>y</B>"},
    };
    for (const auto& c : cases) {
        // A mismatch is reported with the case's description and the remaining cases still run.
        EXPECT_EQ(Written(c.steps), c.html) << c.what;
    }
}

} // namespace
