// A stand-in for the filter selector, built for the conversion tests as
// "libfltsel32.so". Plain text becomes an MDF file of format "AS", one
// paragraph per line. An MDF file of format "AS" becomes plain text, one
// line per paragraph. An MDF file of format "XX" fails half-way: it leaves
// a partial target and answers 562, as a filter that breaks down would. An
// MDF file of any other format is copied unchanged, so that the tests see
// what the document wrote.

#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

namespace {

constexpr int kSourceNotOpened = 513;
constexpr int kFilterMissing = 562;
constexpr int kTargetNotMade = 568;

bool ReadWhole(const char* path, std::string& content) {
    std::ifstream in(path, std::ios::binary);
    if (!in) {
        return false;
    }
    content.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
    return true;
}

bool WriteWhole(const char* path, const std::string& content) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << content;
    return static_cast<bool>(out);
}

std::string Escaped(const std::string& line) {
    std::string text;
    for (const char c : line) {
        if (c == '\\' || c == '<' || c == '>') {
            const int code = static_cast<unsigned char>(c);
            text += '\\';
            text += static_cast<char>('0' + code / 100);
            text += static_cast<char>('0' + code / 10 % 10);
            text += static_cast<char>('0' + code % 10);
        } else {
            text += c;
        }
    }
    return text;
}

std::string TextToMdf(const std::string& content) {
    std::string mdf = "<dx0s\"MDF file\"><da0s\"AS\">";
    std::istringstream lines(content);
    std::string line;
    while (std::getline(lines, line)) {
        if (!line.empty() && line.back() == '\r') {
            line.pop_back();
        }
        mdf += "<pa1n1024>" + Escaped(line);
    }
    return mdf;
}

bool IsDigit(char c) {
    return c >= '0' && c <= '9';
}

// The text of the paragraphs, a line each, codes dropped and escapes
// decoded.
std::string MdfToText(const std::string& mdf) {
    std::string text;
    bool inParagraph = false;
    for (std::size_t i = 0; i < mdf.size(); ++i) {
        if (mdf[i] == '<') {
            const std::size_t end = mdf.find('>', i);
            if (end == std::string::npos) {
                break;
            }
            if (mdf.compare(i, 3, "<pa") == 0) {
                if (inParagraph) {
                    text += '\n';
                }
                inParagraph = true;
            }
            i = end;
        } else if (mdf[i] == '\\' && i + 3 < mdf.size() && IsDigit(mdf[i + 1]) &&
                   IsDigit(mdf[i + 2]) && IsDigit(mdf[i + 3])) {
            text += static_cast<char>(
                ((mdf[i + 1] - '0') * 100 + (mdf[i + 2] - '0') * 10 + (mdf[i + 3] - '0')) % 256);
            i += 3;
        } else {
            text += mdf[i];
        }
    }
    if (inParagraph) {
        text += '\n';
    }
    return text;
}

// The two letters of the format that the "da0" code names; empty when
// there is none.
std::string FormatOf(const std::string& mdf) {
    const std::size_t name = mdf.find("<da0s\"");
    return name == std::string::npos ? std::string() : mdf.substr(name + 6, 2);
}

} // namespace

extern "C" __attribute__((visibility("default"))) int MDFConvert(const char* source,
                                                                 const char* target) {
    std::string content;
    if (!ReadWhole(source, content)) {
        return kSourceNotOpened;
    }
    std::string converted;
    if (content.compare(0, 4, "<dx0") != 0) {
        converted = TextToMdf(content);
    } else if (FormatOf(content) == "AS") {
        converted = MdfToText(content);
    } else if (FormatOf(content) == "XX") {
        WriteWhole(target, content.substr(0, content.size() / 2));
        return kFilterMissing;
    } else {
        converted = content;
    }
    return WriteWhole(target, converted) ? 0 : kTargetNotMade;
}
