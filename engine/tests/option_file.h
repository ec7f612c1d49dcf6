#pragma once

#include <string>
#include <utility>
#include <vector>

#include "core/dyn_string.h"
#include "core/file_area.h"
#include "core/option_set.h"
#include "core/option_settings.h"
#include "platform/tests/temp_directory.h"

// An option-definition file of options with English names only, each
// defaulting to its first value.
struct OptionDefinition {
    std::string name;
    std::vector<std::string> values;
};

inline std::string OptionFileText(const std::vector<OptionDefinition>& options) {
    std::string text = "OptionFile\r\n0\r\n0\r\n";
    for (const OptionDefinition& option : options) {
        text += "optionDescription:\r\noptionName:\r\n{\r\n" + option.name + "\r\n1000\r\n}\r\n";
        text += "optionValues:\r\n";
        for (const std::string& value : option.values) {
            text += "group\r\n{\r\n" + value + "\r\n1000\r\n}\r\n";
        }
        text += "end\r\ndefaultIndex:\r\n0\r\n";
    }
    return text + "end\r\n";
}

// Writes the file `name` into the home directory (file area 0, which the
// caller has set to `home`) and loads it.
inline COptionSet WriteOptionSet(const TempDirectory& home, const char* name,
                                 const std::vector<OptionDefinition>& options) {
    home.Write(name, OptionFileText(options));
    return COptionSet(CDynString(name));
}

// Settings over the options with the given values chosen by name.
inline COptionSettings Chosen(const COptionSet& set,
                              const std::vector<std::pair<std::string, std::string>>& choices) {
    COptionSettings settings(set, 1000);
    for (const auto& [option, value] : choices) {
        settings.SetChoiceByName(option.c_str(), value.c_str());
    }
    return settings;
}
