#pragma once

#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "office/word_link/command_buffer.h"

// A stand-in for a word processor that offers the add-in interface: one
// document (Windows-1252 text) with a selection, Word-like sentences, the
// dialog field 304, a menu bar in a chosen interface language and the name
// of that language. It answers the commands of the add-in's link and logs
// every command it is given.
//
// Its model of the numbered commands: 0x8117 selects the sentence holding
// the selection's start; 0xC001 with a count n moves to the start of the
// n-1th sentence after the one holding the character before the
// selection's end (answering -1 unless the selection started at the
// document's end), 0xC005 to the end of the sentence after the selection's
// end (answering -1 when it moved); both extend the selection when their
// extend operand is 1; 0x81DC answers
// 1 when the selection starts at the document's end; 0x80B6 answers -1 for
// an empty selection (the run then takes no sentence); 0xC011 goes to the
// document's end. A sentence runs to its last '.', '!' or '?' or to a
// paragraph mark '\r', with the blanks and cell marks (7) after it.
namespace fakeword {

struct FakeMenuItem {
    std::string text;
    std::string macro; // empty for a separator or one of the host's items
};

struct FakeMenu {
    std::string text;
    std::vector<FakeMenuItem> items;
};

class FakeWordHost {
public:
    // English menus and interface name "English (US)".
    FakeWordHost();

    // "English (US)", "Español", "Français", "Deutsch", "Italiano",
    // "Português (BR)" (Windows-1252 names): that name and menus in that
    // language; another name comes with the English menus.
    void SetInterfaceLanguage(const std::string& name);
    void SetDocument(const std::string& text, std::int32_t start = 0, std::int32_t end = 0);

    std::int16_t Dispatch(std::int16_t command, std::int16_t options, std::int16_t count,
                          std::uint8_t* operands, std::uint8_t* result);

    // Each command a line: its number (hexadecimal when its top bit is set),
    // "/options" when not 0, and its operands: numbers, quoted texts,
    // "#field=value" for a field set and "#field?" for a field read.
    const std::vector<std::string>& Log() const { return log_; }
    void ClearLog() { log_.clear(); }
    // The menu bar, a line per menu and an indented line per item (the
    // macro in brackets).
    std::string MenuDump() const;

    std::string document;
    std::int32_t selection_start = 0;
    std::int32_t selection_end = 0;
    std::string interface_name;
    std::vector<FakeMenu> menus;
    std::set<std::string> macros;
    std::int16_t option_304 = 0;
    std::int16_t mode_809a = 1;
    bool menu_count_fails = false;
    bool steps_never_move = false;

private:
    struct Sentence {
        std::int32_t start;
        std::int32_t end;
    };
    std::vector<Sentence> Sentences() const;
    std::size_t SentenceHolding(std::int32_t position) const;
    std::int16_t Step(std::int32_t target, bool extend);
    FakeMenu* FindMenu(const std::string& text);
    std::int16_t MenuDialog(const std::vector<word::DecodedOperand>& fields);
    std::int16_t ItemDialog(const std::vector<word::DecodedOperand>& fields);

    std::vector<std::string> log_;
};

// The host of the running program, whose wdCommandDispatch the program
// exports (fake_word_dispatch.cc).
FakeWordHost& TheFakeWordHost();

} // namespace fakeword
