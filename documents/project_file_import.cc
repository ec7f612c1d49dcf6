// Taking a project of the older text form into a current project.

#include "documents/vm_list_doc.h"
#include "documents/vm_list_mdf.h"

namespace {

// The mark that opens and closes a run of the older texts that is left out.
constexpr char kHiddenRunMark = static_cast<char>(170);
// The older texts' mark of a line end.
constexpr char kLineEndMark = 31;
// The most characters a converted text takes.
constexpr std::uint32_t kMostConvertedChars = 32000;
// The paragraph code of a sentence that opens a paragraph.
constexpr const char* kParagraphCode = "<pa1n1024>";

// Appends `text` to `result`, leaving out every run from one character 170
// to the next (both included), and puts a line feed behind every carriage
// return that no line feed follows and behind every character 31. Stops
// once `result` holds kMostConvertedChars characters.
void ConvertLegacyText(const CDynString& text, CDynString& result) {
    const std::uint32_t length = text.GetLength();
    for (std::uint32_t i = 0; i < length && result.GetLength() < kMostConvertedChars; ++i) {
        const char c = text.CharAt(i);
        if (c == kHiddenRunMark) {
            std::uint32_t end = i + 1;
            while (end < length && text.CharAt(end) != kHiddenRunMark) {
                ++end;
            }
            if (end < length) {
                i = end;
                continue;
            }
        }
        result.AppendChar(c);
        if ((c == '\r' && text.CharAt(i + 1) != '\n') || c == kLineEndMark) {
            result.AppendChar('\n');
        }
    }
}

bool EndsWithLineFeed(const CDynString& text) {
    return text.GetLength() > 0 && text.CharAt(text.GetLength() - 1) == '\n';
}

} // namespace

bool CVmListMDF::ImportListDoc(const CDynString& name) {
    CVmListDoc list;
    if (!list.Read(name)) {
        SetErrorOnce(list.ClearError());
        return false;
    }
    std::int32_t index = GetCount() > 0 ? GetCount() - 1 : 0;
    bool opens_paragraph = true;
    for (CProjectSentence* sentence = list.First() ? list.Current() : nullptr; sentence != nullptr;
         sentence = list.NextSentence()) {
        if (index >= GetCount() && !Append(CProjectSentence())) {
            SetErrorOnce(kDocumentNoSentence);
            return false;
        }
        CDynString source = opens_paragraph ? CDynString(kParagraphCode) : CDynString();
        ConvertLegacyText(sentence->source, source);
        opens_paragraph = EndsWithLineFeed(source);
        if (opens_paragraph) {
            source.TrimLeft('\n');
            source.TrimRight('\n');
            source.TrimLeft('\r');
            source.TrimRight('\r');
        }
        source.ConvertCharset(0, 1);
        CDynString qa_text;
        ConvertLegacyText(sentence->qa_text, qa_text);
        qa_text.ConvertCharset(0, 1);
        if (!SetSentenceText(kTextSource, index, source) ||
            !SetSentenceText(kTextQa, index, qa_text)) {
            SetErrorOnce(kDocumentNoSentence);
            return false;
        }
        ++index;
    }
    return !HasError();
}
