#pragma once

#include <array>
#include <cstdint>

#include "core/dyn_string.h"
#include "documents/services/option_set.h"
#include "platform/ui/geometry.h"

class CBufferedFile;
class TranslationSession;

// The settings file's name.
constexpr char kConfigFileName[] = "LVWIN.CFG";
// The message of a settings file that cannot be saved; '%' is its name.
constexpr std::uint16_t kConfigSaveFailedString = 15575;

// The workbench's settings, kept in "LVWIN.CFG": the translation options of
// every installed language pair (an option set of kind 1), the five most
// recent files, the user's initials, the bell and detail switches, the
// sizes of six kinds of window with the screen size they were taken on,
// and a stored command line (kept, never run).
//
// The file: the option block, then "INITIALS:", "BELL_ON:", "DETAIL_ON:",
// the seven sizes ("INFL_WIN_SIZE:", "DICT_WIN_SIZE:", "CONV_WIN_SIZE:",
// "RULE_WIN_SIZE:", "PROJ_WIN_SIZE:", "APPL_WIN_SIZE:", and
// "XYFULL_SCRN_SIZE" without a colon, each width "x" height), "CMDLINE:"
// when there is one, and one "MRU_File:" line per recent file, oldest
// first. Every line is written scrambled (documents/services/
// option_lines.h); plain lines are read as well.
class ConfigFile : public OptionSet {
public:
    static constexpr std::int32_t kRecentFileCount = 5;
    static constexpr std::uint32_t kInitialsLength = 3;

    // Where the file lives: `fileName` (engine text) is read and written;
    // `fallbackName`, when not empty, is read instead while `fileName` does
    // not exist. `session` lists the installed pairs; it may be null.
    ConfigFile(CDynString fileName, CDynString fallbackName, TranslationSession* session);
    // Defaults, one empty entry, no file.
    ConfigFile();
    ConfigFile(const ConfigFile&) = delete;

    // Reads the file (a missing file leaves the defaults), then rebuilds
    // the entries: one per installed pair, in the session's order, taking
    // the stored options and dictionaries of the entry that is the same
    // pair, else the engine's defaults.
    void Load();
    // Writes the whole file beside the old one and puts it in its place,
    // so that a failed save leaves the old file whole. The first save of a
    // run that fails shows message 15575 with the file's name; false when
    // it failed.
    bool Save();
    // Saves, then drops the command line, the recent files and the entries.
    void Close();
    // Copies options (same kind), bell, initials, detail, the six window
    // sizes and the command line, and adds the other's recent files oldest
    // first on top of its own; not the full-screen size.
    ConfigFile& operator=(const ConfigFile& other);

    // The path made absolute becomes the most recent file: a path equal
    // (case ignored) to slot 0 changes nothing; one equal to a later slot
    // moves from there to the top; else the oldest is dropped when five
    // are held. Saves unless `noSave`, and not when nothing changed.
    void AddRecentFile(const CDynString& path, bool noSave = false);
    // Removes the first slot equal (case ignored) to the path made
    // absolute; saves in any case. An empty path changes nothing.
    void RemoveRecentFile(const CDynString& path);
    // Slot `index` (0 the most recent); empty outside 0 to 4.
    CDynString GetRecentFile(std::int32_t index) const;

    bool IsBellOn() const { return bell_; }
    void SetBellOn(bool on) { bell_ = on; }
    bool IsDetailOn() const { return detail_; }
    void SetDetailOn(bool on) { detail_ = on; }
    CDynString GetInitials() const { return initials_; }
    // Keeps the first three characters.
    void SetInitials(const CDynString& initials);
    CDynString GetCommandLine() const { return command_line_; }
    void SetCommandLine(const CDynString& commandLine) { command_line_ = commandLine; }

    // The window sizes, 0 by 0 when none is stored. The setters take the
    // size packed as the windows hand it over: width in the low 16 bits,
    // height in the high 16 bits.
    enum WindowKind : std::int32_t {
        kInflectionWindow,
        kDictionaryWindow,
        kConversionWindow,
        kRuleWindow,
        kProjectWindow,
        kApplicationWindow,
        kWindowKindCount,
    };
    svl::Size GetWindowSize(WindowKind kind) const;
    void SetWindowSize(WindowKind kind, std::uint32_t packedSize);
    void SetApplicationWindowSize(std::uint32_t size) { SetWindowSize(kApplicationWindow, size); }
    void SetProjectWindowSize(std::uint32_t size) { SetWindowSize(kProjectWindow, size); }
    void SetDictionaryWindowSize(std::uint32_t size) { SetWindowSize(kDictionaryWindow, size); }
    void SetInflectionWindowSize(std::uint32_t size) { SetWindowSize(kInflectionWindow, size); }
    void SetRuleWindowSize(std::uint32_t size) { SetWindowSize(kRuleWindow, size); }
    svl::Size GetFullScreenSize() const { return full_screen_; }
    void SetFullScreenSize(std::int16_t width, std::int16_t height);
    // The six window sizes back to 0 by 0 (not the full-screen size).
    void ResetWindowSizes();

    const CDynString& GetFileName() const { return file_name_; }

protected:
    void ParseSetting(const ConfigKeyMatch& line) override;
    // The session's pair `k`.
    LanguagePairRef PairOfEntry(std::int32_t k) const override;

private:
    // Reads the file's lines after the option block.
    void ReadSettings(CBufferedFile& file);
    // One entry per installed pair (the session's order, in English).
    void RebuildEntries();
    bool WriteLines(CBufferedFile& file) const;
    // Adds without saving; true when the list changed.
    bool PutRecentFile(const CDynString& path);

    CDynString file_name_;
    CDynString fallback_name_;
    TranslationSession* session_ = nullptr;
    std::array<CDynString, kRecentFileCount> recent_;
    bool bell_ = false;
    CDynString initials_;
    bool detail_ = false;
    std::array<svl::Size, kWindowKindCount> sizes_{};
    svl::Size full_screen_;
    CDynString command_line_;
    bool save_failure_shown_ = false;
};
