// The dictionary benchmark: builds dictionaries of synthetic headwords
// through edit batches, then looks up a text's words in one dictionary and in
// a list of three, with and without look-up sessions, and measures a second
// process reading while this one reads or writes. Prints the figures; see
// bench/README.md for the goals.
//
//     bench_dictionary [directory]
//
// The files are made in `directory` (which must exist), else in a new
// directory under $TMPDIR or /tmp, removed at the end.

#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "bench/dictionary_bench_data.h"
#include "core/dyn_string.h"
#include "core/lang_string.h"
#include "core/language_table.h"
#include "dictionary/dictionary_list.h"
#include "dictionary/edit_batch.h"
#include "dictionary/entry_forms.h"
#include "dictionary/entry_list.h"
#include "dictionary/isam_dictionary.h"
#include "dictionary/look_up_session.h"
#include "model/simple_word_ref.h"
#include "model/tagged_pair_list.h"
#include "model/tagged_text_list.h"
#include "platform/child_process.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr std::int32_t kSource = kLangEnglish;
constexpr std::int32_t kTarget = kLangSpanish;
constexpr std::uint32_t kGeneralHeadwords = 30000;
constexpr std::uint32_t kUserHeadwords = 3000;
// With 20 words to a sentence, a text of 20,000 words is read as 1,000 sentences, so a pass with
// sessions opens and closes 1,000 of them.
constexpr std::uint32_t kTextWords = 20000;
constexpr std::uint32_t kSentenceWords = 20;
// Headwords loaded one edit at a time, without a batch, for comparison.
constexpr std::uint32_t kSingleEdits = 300;
// The child's reading and the parent's work both run for this long, so that they overlap for
// nearly the whole measurement.
constexpr double kConcurrentSeconds = 1.5;
constexpr std::uint32_t kEditsPerBatch = 1000;

double SecondsSince(Clock::time_point start) {
    return std::chrono::duration<double>(Clock::now() - start).count();
}

// Forms are stored under keys made here and text words are looked up by keys made here. Both sides
// must go on using the same function and language, or recorded forms would no longer be found.
CDynString Key(const std::string& text) {
    return MakeEntryKey(CDynString(text.c_str()), kSource);
}

// A failed open does not show in the returned pointer, which is never null; the caller has to ask
// GetStatus.
std::unique_ptr<CIsamDictionary> OpenDictionary(const std::string& path, std::int32_t mode) {
    return std::make_unique<CIsamDictionary>(kSource, kTarget, CDynString(path.c_str()), mode,
                                             CDynString("benchmark"));
}

// Appends `headword` with its readings and forms; the writer's status.
std::int32_t AppendHeadword(CDictionary& dictionary, const BenchHeadword& headword,
                            const char* meaning) {
    CEntryList entries(LangIdOfLanguage(kSource), LangIdOfLanguage(kTarget));
    for (std::uint8_t i = 0; i < headword.readings; ++i) {
        CEntryForms record;
        record.SetForm1(headword.root.c_str());
        // A headword with two readings gets parts of speech 1 and 2, so its two records differ
        // although they share the root and the meaning text.
        record.SetPartOfSpeech(static_cast<std::uint8_t>(1 + i));
        record.SetForm2((std::string(meaning) + "-" + headword.root).c_str());
        entries.GetEntryFormsList()->Add(record);
    }
    CTaggedPairList forms;
    std::int32_t number = 1;
    for (const std::string& form : headword.forms) {
        // The form goes in as a key but the root as plain text, which is why WordLookUp::Run turns
        // the text it gets back into a key before looking up the root. Numbers start at 1, so two
        // forms are numbered 1 and 2.
        forms.Append(CTaggedTextPair{number++, 1, 0, Key(form), CDynString(headword.root.c_str())});
    }
    return dictionary.AppendEntry(0, headword.root.c_str(), &entries, forms);
}

// Makes the dictionary `path` holding `headwords` through one edit batch;
// answers the headwords loaded per second, 0 on a failure.
double Build(const std::string& path, const std::vector<BenchHeadword>& headwords,
             const char* meaning) {
    const auto dictionary = OpenDictionary(path, CIsamDictionary::kCreate);
    if (dictionary->GetStatus() != 0) {
        std::fprintf(stderr, "cannot create %s: status %d\n", path.c_str(),
                     dictionary->GetStatus());
        return 0;
    }
    const Clock::time_point start = Clock::now();
    // Declared after the dictionary and therefore destroyed before it on each way out, including
    // the early returns that never reach Finish.
    CEditBatch batch(*dictionary);
    for (const BenchHeadword& headword : headwords) {
        if (const std::int32_t status = AppendHeadword(*dictionary, headword, meaning)) {
            std::fprintf(stderr, "loading %s failed: status %d\n", path.c_str(), status);
            return 0;
        }
    }
    // The commit lies inside the timed stretch, so the rate covers writing the batch out and not
    // just queueing the edits.
    if (const std::int32_t status = batch.Finish()) {
        std::fprintf(stderr, "committing %s failed: status %d\n", path.c_str(), status);
        return 0;
    }
    return static_cast<double>(headwords.size()) / SecondsSince(start);
}

// Appends headwords one edit (one commit) at a time; per second.
double SingleEdits(const std::string& path, const std::vector<BenchHeadword>& headwords) {
    // The dictionary is created before the clock starts, so the figure covers the edits alone and
    // can be set beside the one from Build.
    const auto dictionary = OpenDictionary(path, CIsamDictionary::kCreate);
    const Clock::time_point start = Clock::now();
    for (const BenchHeadword& headword : headwords) {
        AppendHeadword(*dictionary, headword, "single");
    }
    return static_cast<double>(headwords.size()) / SecondsSince(start);
}

// What word analysis asks of a dictionary for one word of a text: its
// entries, its recorded forms and the entries of each form's root.
class WordLookUp {
public:
    // False when the dictionary reported an error.
    bool Run(CDictionary& dictionary, const std::string& word) {
        // The entries found are not examined, since only the work of finding them is measured. The
        // status is taken once, after the last look-up, so a word adds at most one to the callers'
        // error counts however many look-ups it needed.
        const CDynString key = Key(word);
        dictionary.FindEntry(key, &entries_);
        forms_.Clear();
        if (dictionary.GetForms(key, forms_)) {
            for (std::uint32_t i = 0; i < forms_.GetCount(); ++i) {
                dictionary.FindEntry(MakeEntryKey(forms_.GetAt(i).text, kSource), &roots_);
            }
        }
        return dictionary.TakeStatus() == 0;
    }

private:
    // The result objects live as long as the WordLookUp, and the callers make one for a whole
    // pass, so constructing them is not part of the cost of each word.
    CSimpleWordRef entries_;
    CSimpleWordRef roots_;
    CTaggedTextList forms_;
};

// Looks up every word of `text` once; with `sessions`, one look-up session
// per sentence. Words per second; errors are counted into `errors`.
double ReadText(CDictionary& dictionary, const std::vector<std::string>& text, bool sessions,
                std::uint64_t& errors) {
    WordLookUp lookUp;
    const Clock::time_point start = Clock::now();
    for (std::size_t first = 0; first < text.size(); first += kSentenceWords) {
        const std::size_t end = std::min<std::size_t>(first + kSentenceWords, text.size());
        // Declared inside the loop so that the session ends with its sentence, before the next one
        // is opened. It stays null without `sessions`, and the words are then looked up directly.
        std::unique_ptr<CLookUpSession> session;
        if (sessions) {
            session = std::make_unique<CLookUpSession>(dictionary);
        }
        for (std::size_t i = first; i < end; ++i) {
            errors += lookUp.Run(dictionary, text[i]) ? 0 : 1;
        }
    }
    return static_cast<double>(text.size()) / SecondsSince(start);
}

// Reads the text over and over for `seconds`, with sessions; words per
// second.
double ReadFor(CDictionary& dictionary, const std::vector<std::string>& text, double seconds,
               std::uint64_t& errors) {
    WordLookUp lookUp;
    std::uint64_t words = 0;
    const Clock::time_point start = Clock::now();
    // The time is checked between sentences and never inside one, so a run overshoots by at most
    // about a sentence. The outer loop starts the text again when it is used up before the time
    // is.
    while (SecondsSince(start) < seconds) {
        for (std::size_t first = 0; first < text.size() && SecondsSince(start) < seconds;
             first += kSentenceWords) {
            // Nothing calls the session by name; its lifetime is what matters, and it must span
            // the inner loop.
            const CLookUpSession session(dictionary);
            const std::size_t end = std::min<std::size_t>(first + kSentenceWords, text.size());
            for (std::size_t i = first; i < end; ++i) {
                errors += lookUp.Run(dictionary, text[i]) ? 0 : 1;
            }
            words += end - first;
        }
    }
    // Divides by the time really spent rather than by `seconds`, because the last sentence may end
    // after the limit.
    return static_cast<double>(words) / SecondsSince(start);
}

// Changes random headwords for `seconds`, committing every `perCommit`
// edits: one each as the dictionary editor saves them, or many through an
// edit batch as a tool loads them; edits per second.
double WriteFor(CIsamDictionary& dictionary, const std::vector<BenchHeadword>& headwords,
                double seconds, std::uint32_t perCommit, std::uint64_t& errors) {
    // The fixed seed makes each run pick the same sequence of headwords, so the batched and the
    // single-commit runs differ in how they commit and not in what they edit. `headwords` must not
    // be empty, as its size is the divisor below.
    std::mt19937 random(7);
    std::uint64_t edits = 0;
    std::unique_ptr<CEditBatch> batch;
    const Clock::time_point start = Clock::now();
    while (SecondsSince(start) < seconds) {
        // With `perCommit` 1000, edit 0 opens the first batch, and edit 1000 finishes it and opens
        // the second. With 1 no batch is ever made and each store stands alone.
        if (perCommit > 1 && edits % perCommit == 0) {
            if (batch != nullptr) {
                errors += batch->Finish() == 0 ? 0 : 1;
            }
            // Finish has to come before this line: the assignment constructs the new batch first
            // and destroys the old one afterwards, so both objects exist for a moment.
            batch = std::make_unique<CEditBatch>(dictionary);
        }
        const BenchHeadword& headword = headwords[random() % headwords.size()];
        const CDynString root(headword.root.c_str());
        // The entry is fetched for update, so each round must reach the StoreEntryAndRelease below
        // that ends the update; do not add a `continue` between them.
        CEntryList entries = dictionary.GetEntryFormsForUpdate(0, root);
        CEntryDataArray& records = *entries.GetEntryFormsList();
        for (std::uint32_t i = 0; i < records.GetCount(); ++i) {
            CEntryForms record = records.GetAt(i);
            // The edit number makes the text different from one edit to the next within a run, so
            // a headword picked twice is changed again and not stored as it was.
            record.SetForm2(("edited-" + std::to_string(edits)).c_str());
            records.SetAtGrow(i, record);
        }
        CTaggedPairList none;
        CTaggedPairList removed;
        errors += dictionary.StoreEntryAndRelease(0, root, &entries, none, removed) == 0 ? 0 : 1;
        ++edits;
    }
    // The last batch is usually a partial one: after 2,500 edits in batches of 1000, the third
    // still holds 500. It is finished before the rate is worked out, so its commit is counted too.
    if (batch != nullptr) {
        errors += batch->Finish() == 0 ? 0 : 1;
    }
    return static_cast<double>(edits) / SecondsSince(start);
}

// Runs `read` in a child process while this one runs `work` for as long;
// answers the child's words per second (negative when the child failed).
double ReaderBeside(const std::function<double()>& read, const std::function<void()>& work) {
    // `go` carries one byte that releases the child, `result` brings one double back. The child's
    // memory is a copy after the fork, so the pipe is the only way its figure reaches this
    // process.
    int go[2];
    int result[2];
    if (::pipe(go) != 0 || ::pipe(result) != 0) {
        return -1;
    }
    const pid_t child = ::fork();
    // The child waits for the byte so that both sides start together; the pipe keeps the byte if
    // the parent writes first. It leaves through _exit, so that output buffered before the fork is
    // not printed twice and the clean-up in main does not run in the child.
    if (child == 0) {
        char start;
        (void)!::read(go[0], &start, 1);
        const double speed = read();
        (void)!::write(result[1], &speed, sizeof speed);
        ::_exit(0);
    }
    (void)!::write(go[1], "x", 1);
    work();
    double speed = -1;
    // The fork's result is tested first, because without a child nobody would write and the read
    // would never return. The child does not have to wait for `work` to end, since a double fits
    // into the pipe's buffer.
    if (child < 0 || ::read(result[0], &speed, sizeof speed) != sizeof speed) {
        speed = -1;
    }
    int status = 0;
    // The child is reaped here. After a failed fork `child` is -1, which waitpid would take to
    // mean any child, hence the test.
    if (child > 0) {
        ::waitpid(child, &status, 0);
    }
    for (int descriptor : {go[0], go[1], result[0], result[1]}) {
        ::close(descriptor);
    }
    return speed;
}

void Print(const char* what, double value, const char* unit) {
    std::printf("  %-52s %12.0f %s\n", what, value, unit);
}

} // namespace

int main(int argc, char** argv) {
    std::string directory;
    bool made = false;
    if (argc > 1) {
        directory = argv[1];
    } else {
        const char* temporary = std::getenv("TMPDIR");
        // mkdtemp overwrites the six X's in place, so it needs a writable buffer and not a
        // literal; afterwards `pattern` holds the real name.
        std::string pattern =
            std::string(temporary != nullptr ? temporary : "/tmp") + "/lvbenchXXXXXX";
        if (::mkdtemp(pattern.data()) == nullptr) {
            std::fprintf(stderr, "cannot make a directory under %s\n", pattern.c_str());
            return 1;
        }
        directory = pattern;
        made = true;
    }
    const std::string general = directory + "/ENGEN";
    const std::string user = directory + "/ENUSER";
    const std::string custom = directory + "/ENCUST";
    const std::string single = directory + "/ENSINGLE";

    const std::vector<BenchHeadword> headwords = MakeHeadwords(kGeneralHeadwords, 1);
    // Another seed gives other words than the general ones, apart from chance matches. As the text
    // is drawn from the general headwords alone, this dictionary mostly adds misses to the
    // look-ups in the list.
    const std::vector<BenchHeadword> userWords = MakeHeadwords(kUserHeadwords, 2);
    // The customization redefines one general headword in thirty.
    std::vector<BenchHeadword> customWords;
    // Takes positions 0, 30, 60 and so on, which makes 1,000 of the 30,000. Position 0 is the most
    // frequent word, so the text meets redefined headwords often.
    for (std::size_t i = 0; i < headwords.size(); i += 30) {
        customWords.push_back(headwords[i]);
    }
    std::uint32_t kinds[3];
    const std::vector<std::string> text = MakeText(headwords, kTextWords, 3, kinds);
    std::size_t forms = 0;
    for (const BenchHeadword& headword : headwords) {
        forms += headword.forms.size();
    }

    std::printf("Dictionary benchmark: %u headwords with %zu forms; a text of %u words "
                "(%u headwords, %u forms, %u unknown), sentences of %u words\n",
                kGeneralHeadwords, forms, kTextWords, kinds[0], kinds[1], kinds[2], kSentenceWords);

    std::printf("Loading\n");
    const double loadRate = Build(general, headwords, "general");
    Print("bulk load through an edit batch", loadRate, "headwords/s");
    // The test short-circuits: after a failed build the following ones are not tried. Build has
    // already printed the reason.
    if (loadRate == 0 || Build(user, userWords, "user") == 0 ||
        Build(custom, customWords, "custom") == 0) {
        return 1;
    }
    // kSingleEdits must not exceed kUserHeadwords, or the end iterator would run past the list.
    const std::vector<BenchHeadword> singles(userWords.begin(), userWords.begin() + kSingleEdits);
    Print("one edit (one commit) at a time", SingleEdits(single, singles), "headwords/s");

    std::printf("Opening\n");
    {
        constexpr int kOpens = 20;
        // Each dictionary is destroyed within its round, so the figure includes closing. A total
        // of 0.01 s over 20 opens would print as 500 us.
        const Clock::time_point start = Clock::now();
        for (int i = 0; i < kOpens; ++i) {
            const auto dictionary = OpenDictionary(general, CIsamDictionary::kOpenExisting);
            if (dictionary->GetStatus() != 0) {
                std::fprintf(stderr, "cannot open: status %d\n", dictionary->GetStatus());
                return 1;
            }
        }
        Print("open of the general dictionary", SecondsSince(start) / kOpens * 1e6, "us");
    }

    std::uint64_t errors = 0;
    std::printf("Looking up (words/s; each word: its entries, its forms, its roots' entries)\n");
    {
        // The four passes share one dictionary object and their order matters: only the first
        // meets it unused, and the pass without the read cache comes last because the setting
        // stays in force.
        const auto dictionary = OpenDictionary(general, CIsamDictionary::kOpenExisting);
        Print("one dictionary, no session, first pass", ReadText(*dictionary, text, false, errors),
              "words/s");
        Print("one dictionary, no session, again", ReadText(*dictionary, text, false, errors),
              "words/s");
        Print("one dictionary, a session per sentence", ReadText(*dictionary, text, true, errors),
              "words/s");
        dictionary->SetReadCacheSize(0);
        Print("one dictionary, sessions, no read cache", ReadText(*dictionary, text, true, errors),
              "words/s");
    }
    {
        CDictionaryList list(kSource, kTarget);
        // release() gives up the pointer, so nothing in this function deletes these dictionaries.
        list.Add(OpenDictionary(general, CIsamDictionary::kOpenExisting).release(), "ENGEN", 0);
        list.Add(OpenDictionary(user, CIsamDictionary::kOpenExisting).release(), "ENUSER", 0);
        list.Add(OpenDictionary(custom, CIsamDictionary::kOpenExisting).release(), "ENCUST", 0);
        Print("list of three, no session", ReadText(list, text, false, errors), "words/s");
        Print("list of three, a session per sentence", ReadText(list, text, true, errors),
              "words/s");
    }

    std::printf("Two processes (the second reads with sessions for %.1f s)\n", kConcurrentSeconds);
    // The dictionary is opened inside the lambda, hence after the fork, so the two processes never
    // share one open dictionary. Errors counted in the child would be lost with it, so they are
    // turned into the negative speed that means failure.
    const auto readInChild = [&] {
        const auto dictionary = OpenDictionary(general, CIsamDictionary::kOpenExisting);
        std::uint64_t childErrors = 0;
        const double speed = ReadFor(*dictionary, text, kConcurrentSeconds, childErrors);
        return childErrors == 0 ? speed : -1.0;
    };
    Print("second process alone", ReaderBeside(readInChild, [] {}), "words/s");
    Print("second process while the first reads",
          ReaderBeside(readInChild,
                       [&] {
                           const auto dictionary =
                               OpenDictionary(general, CIsamDictionary::kOpenExisting);
                           ReadFor(*dictionary, text, kConcurrentSeconds, errors);
                       }),
          "words/s");
    // Set by the writer while ReaderBeside runs, so it may be printed only in a statement after
    // that call.
    double editRate = 0;
    const auto writeInParent = [&](std::uint32_t perCommit) {
        // `perCommit` is captured by value because the outer lambda's parameter is gone by the
        // time ReaderBeside calls the inner one; the rest are locals of main and outlive it. The
        // writers change the general dictionary, so these runs come after all those that only
        // read.
        return [&, perCommit] {
            const auto dictionary = OpenDictionary(general, CIsamDictionary::kOpenExisting);
            editRate = WriteFor(*dictionary, headwords, kConcurrentSeconds, perCommit, errors);
        };
    };
    Print("second process while the first loads (batches of 1000)",
          ReaderBeside(readInChild, writeInParent(kEditsPerBatch)), "words/s");
    Print("  edits of the first meanwhile", editRate, "edits/s");
    Print("second process while the first edits (a commit each)",
          ReaderBeside(readInChild, writeInParent(1)), "words/s");
    Print("  edits of the first meanwhile", editRate, "edits/s");

    std::printf("Memory\n");
    Print("peak resident memory", static_cast<double>(platform::PeakResidentKilobytes()), "KiB");
    if (errors != 0) {
        std::printf("errors reported by the dictionaries: %llu\n",
                    static_cast<unsigned long long>(errors));
    }
    if (made) {
        // With the error code remove_all reports a failure without throwing, so a directory that
        // cannot be removed does not change the exit status.
        std::error_code ignored;
        std::filesystem::remove_all(directory, ignored);
    }
    return errors == 0 ? 0 : 1;
}
