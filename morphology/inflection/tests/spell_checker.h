#pragma once

#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>

#include "platform/tests/temp_directory.h"

// The words of `words` (UTF-8) that the spelling dictionary `dictionary`
// ("en_US", "es_ES") does not know, as the hunspell program lists them: it
// runs once for the whole set. `ran` is false when the program could not be
// run (it comes with scripts/install-packages).
inline std::set<std::string> MisspeltWords(const std::set<std::string>& words,
                                           const std::string& dictionary, bool& ran) {
    TempDirectory work;
    const std::string input = work.Path() + "/words.txt";
    const std::string output = work.Path() + "/misspelt.txt";
    {
        std::ofstream out(input, std::ios::binary);
        for (const std::string& word : words) {
            out << word << '\n';
        }
    }
    const pid_t child = ::fork();
    if (child == 0) {
        ::dup2(::open(input.c_str(), O_RDONLY), 0);
        ::dup2(::open(output.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0600), 1);
        ::execlp("hunspell", "hunspell", "-i", "utf-8", "-d", dictionary.c_str(), "-l",
                 static_cast<char*>(nullptr));
        ::_exit(127);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    ran = WIFEXITED(status) && WEXITSTATUS(status) == 0;
    std::set<std::string> misspelt;
    std::ifstream in(output, std::ios::binary);
    std::string word;
    while (std::getline(in, word)) {
        misspelt.insert(word);
    }
    return misspelt;
}
