/*
 * Translates between two ways of marking a mnemonic letter, '~' and '&'. ReadMarks is the one
 * parser of the '~' form: it splits a text into plain and marked characters, and three of the
 * functions differ only in what they do with each. TildeMnemonics reads the '&' form with a loop
 * of its own.
 */
#include "platform/ui/mnemonic.h"

namespace svl {
namespace {

constexpr QChar kMark = u'~';

// Calls `plain` with each character shown and `marked` with the character
// after a single mark.
template <typename Plain, typename Marked>
void ReadMarks(const QString& text, Plain plain, Marked marked) {
    for (qsizetype i = 0; i < text.size(); ++i) {
        // A mark at the very end has no letter to mark and counts as plain text.
        if (text[i] != kMark || i + 1 == text.size()) {
            plain(text[i]);
        } else if (text[i + 1] == kMark) {
            plain(kMark);
            ++i;
        } else {
            marked(text[++i]);
        }
    }
}

} // namespace

QString ToolkitMnemonics(const QString& text) {
    QString shown;
    ReadMarks(
        text,
        [&](QChar c) {
            shown += c;
            if (c == u'&')
                shown += c;
        },
        [&](QChar c) {
            // A marked '&' can lead nowhere: it stays a plain one.
            shown += c == u'&' ? QStringLiteral("&&") : QString(u'&') + c;
        });
    return shown;
}

// Doubles each '~' so that it reads back as text, turns "&&" into one '&' and a single '&' into a
// mark: "A&&B ~&C" becomes "A&B ~~~C".
QString TildeMnemonics(const QString& text) {
    QString marked;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == kMark) {
            marked += QStringLiteral("~~");
        } else if (text[i] != u'&' || i + 1 == text.size()) {
            marked += text[i];
        } else if (text[++i] == u'&') {
            marked += u'&';
        } else {
            marked += kMark;
            marked += text[i];
        }
    }
    return marked;
}

QString WithoutMnemonics(const QString& text) {
    QString shown;
    ReadMarks(
        text, [&](QChar c) { shown += c; }, [&](QChar c) { shown += c; });
    return shown;
}

QString MnemonicLetter(const QString& text) {
    QString letter;
    ReadMarks(
        text, [](QChar) {},
        [&](QChar c) {
            // Only the first marked letter counts: "~A~b" gives "a".
            if (letter.isEmpty())
                letter = QString(c).toLower();
        });
    return letter;
}

} // namespace svl
