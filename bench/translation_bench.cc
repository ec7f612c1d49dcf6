// Translation through lvtrans, the engine's own interface in a fresh
// process, as a user runs it:
//
//   bench_translation [--from en --to es] [text file]
//
// The direction is English to Spanish unless "--from" and "--to" name
// another (their language codes, as lvtrans takes them); the text is
// bench/text/everyday.<source>.txt unless a file is named.
//
// Prints the words per second of translating the text one line per
// Translate call on one processor, the start-up time of a fresh process
// translating one sentence (the median of several runs) with its peak
// resident memory, and the peak resident memory of the long run. Then the
// time and memory of one line that is one sentence of the text's first
// 1,000 words, and of 10,000, and the ratio of their times: a sentence
// should cost what its length costs, so the ratio should stay near 10. The
// figures are printed beside their goals, never checked.

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "bench/scratch_directory.h"
#include "platform/child_process.h"

namespace {

constexpr int kStartUpRuns = 9;
constexpr int kTextRuns = 3;
constexpr long kShortLineWords = 1000;
constexpr long kLongLineWords = 10000;

// The direction translated and the sentence of the start-up runs, in its
// source language.
struct Direction {
    std::string from = "en";
    std::string to = "es";

    std::string StartUpSentence() const {
        if (from == "fr") {
            return "Le chat noir dort dans la petite maison.\n";
        }
        if (from == "de") {
            return "Die schwarze Katze schl\xC3\xA4"
                   "ft im kleinen Haus.\n";
        }
        if (from == "pt") {
            return "O gato preto dorme na casa pequena.\n";
        }
        if (from == "it") {
            return "Il gatto nero dorme nella piccola casa.\n";
        }
        if (from == "es") {
            return "El gato negro duerme en la casa peque\xC3\xB1"
                   "a.\n";
        }
        return "The black cat sleeps in the small house.\n";
    }
};

// Blank-separated pieces that hold a letter.
long CountWords(const std::string& path) {
    std::ifstream in(path);
    long words = 0;
    std::string piece;
    while (in >> piece) {
        if (std::any_of(piece.begin(), piece.end(),
                        [](unsigned char c) { return std::isalpha(c) != 0 || c >= 0x80; })) {
            ++words;
        }
    }
    return words;
}

// The first `count` words of the text at `path` written to `line` as one
// line and one sentence: without the marks that end sentences, and with a
// period at its end. False when the text has fewer words.
bool WriteOneSentence(const std::string& path, long count, const std::string& line) {
    std::ifstream in(path);
    std::ofstream out(line);
    std::string piece;
    long words = 0;
    while (words < count && in >> piece) {
        std::erase_if(piece, [](char c) { return c == '.' || c == '!' || c == '?'; });
        if (piece.empty()) {
            continue;
        }
        out << (words == 0 ? "" : " ") << piece;
        ++words;
    }
    out << ".\n";
    return words == count;
}

bool Translate(const Direction& direction, const std::string& input, const std::string& output,
               platform::ChildRun& run) {
    const std::string program = std::string(LV_RUN_DIR) + "/lvtrans";
    if (!platform::RunMeasured(program, {"--from", direction.from, "--to", direction.to, input},
                               output, run)) {
        std::fprintf(stderr, "cannot start %s\n", program.c_str());
        return false;
    }
    if (run.exitStatus != 0) {
        std::fprintf(stderr, "lvtrans exited with %d on %s (figures still given)\n", run.exitStatus,
                     input.c_str());
    }
    return true;
}

} // namespace

int main(int argc, char** argv) {
    Direction direction;
    std::string text;
    for (int i = 1; i < argc; ++i) {
        const std::string argument = argv[i];
        if ((argument == "--from" || argument == "--to") && i + 1 < argc) {
            (argument == "--from" ? direction.from : direction.to) = argv[++i];
        } else if (text.empty() && !argument.starts_with("--")) {
            text = argument;
        } else {
            std::fprintf(stderr, "usage: bench_translation [--from en --to es] [text file]\n");
            return 2;
        }
    }
    if (text.empty()) {
        text = std::string(LV_SOURCE_DIR) + "/bench/text/everyday." + direction.from + ".txt";
    }
    const long words = CountWords(text);
    if (words == 0) {
        std::fprintf(stderr, "no words in %s\n", text.c_str());
        return 1;
    }
    // A directory of this run's own: benchmarks that run at the same time
    // must not write each other's files.
    const ScratchDirectory scratch("bench_translation_");
    if (scratch.path.empty()) {
        std::fprintf(stderr, "no scratch directory could be made\n");
        return 1;
    }
    const std::filesystem::path work = scratch.path;
    const std::string sentence = (work / "bench_translation_sentence.txt").string();
    const std::string output = (work / "bench_translation_output.txt").string();
    std::ofstream(sentence) << direction.StartUpSentence();

    std::vector<double> startUps;
    long startUpPeak = 0;
    platform::ChildRun run;
    for (int i = 0; i < kStartUpRuns; ++i) {
        if (!Translate(direction, sentence, output, run)) {
            return 1;
        }
        startUps.push_back(run.seconds);
        startUpPeak = std::max(startUpPeak, run.peakResidentKilobytes);
    }
    std::sort(startUps.begin(), startUps.end());
    const double startUp = startUps[startUps.size() / 2];

    double best = 0;
    long peak = 0;
    for (int i = 0; i < kTextRuns; ++i) {
        if (!Translate(direction, text, output, run)) {
            return 1;
        }
        if (best == 0 || run.seconds < best) {
            best = run.seconds;
        }
        peak = std::max(peak, run.peakResidentKilobytes);
    }
    const double translating = std::max(best - startUp, 1e-9);

    // One sentence of each length: the best of the runs, less the start-up.
    std::vector<double> lineSeconds;
    std::vector<long> linePeaks;
    for (const long count : {kShortLineWords, kLongLineWords}) {
        const std::string line = (work / "bench_translation_line.txt").string();
        if (!WriteOneSentence(text, count, line)) {
            std::fprintf(stderr, "fewer than %ld words in %s\n", count, text.c_str());
            return 1;
        }
        double lineBest = 0;
        long linePeak = 0;
        for (int i = 0; i < kTextRuns; ++i) {
            if (!Translate(direction, line, output, run)) {
                return 1;
            }
            if (lineBest == 0 || run.seconds < lineBest) {
                lineBest = run.seconds;
            }
            linePeak = std::max(linePeak, run.peakResidentKilobytes);
        }
        std::filesystem::remove(line);
        lineSeconds.push_back(std::max(lineBest - startUp, 1e-9));
        linePeaks.push_back(linePeak);
    }
    std::printf("%s to %s, text: %s, %ld words\n", direction.from.c_str(), direction.to.c_str(),
                text.c_str(), words);
    std::printf("%-52s %12.0f words/s  (goal 40000)\n", "translation, one line per call, one core",
                static_cast<double>(words) / translating);
    std::printf("%-52s %12.1f ms       (goal < 25)\n",
                "start-up and one sentence, fresh process (median)", startUp * 1000);
    std::printf("%-52s %12ld KiB      (goal < 20480)\n",
                "peak resident memory, start-up and one sentence", startUpPeak);
    std::printf("%-52s %12ld KiB      (goal < 20480)\n",
                "peak resident memory translating the text", peak);
    std::printf("%-52s %12.1f ms, %ld KiB\n", "one sentence of 1,000 words on one line",
                lineSeconds[0] * 1000, linePeaks[0]);
    std::printf("%-52s %12.1f ms, %ld KiB\n", "one sentence of 10,000 words on one line",
                lineSeconds[1] * 1000, linePeaks[1]);
    std::printf("%-52s %12.1f        (goal near 10)\n", "time ratio, 10,000 words to 1,000",
                lineSeconds[1] / lineSeconds[0]);
    return 0;
}
