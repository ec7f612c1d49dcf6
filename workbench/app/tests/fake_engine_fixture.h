#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/language_table.h"
#include "documents/project_document.h"
#include "engine/interface/tests/engine_interface_stub.h"
#include "workbench/app/tests/project_window_fixture.h"

// A fake engine for the project window's tests, and the fixture that puts
// a project on it in front of the workbench.

using Texts = std::vector<std::string>;

// An engine of interface level 2 that "translates" a sentence by putting
// "Oración" in place of its first word ("Frase 3." becomes "Oración 3."),
// counting its sentences and calling its progress callback once a
// sentence, after the test's hook. Its sessions translate English into
// Spanish.
class SentenceEngine : public CEngineInterfaceStub {
public:
    std::int32_t APILevel() override { return level; }
    std::int32_t NewSession() override { return 1; }
    std::int32_t Duplicate(std::int32_t) override { return 1; }
    std::int32_t SessionSourceLang(std::int32_t) override { return LangIdOfLanguage(kLangEnglish); }
    std::int32_t SessionTargetLang(std::int32_t) override { return LangIdOfLanguage(kLangSpanish); }
    void SetProgressCallback(TranslationProgressFn function, void* argument) override {
        progress_ = function;
        argument_ = argument;
        if (function != nullptr)
            ++callbacks_installed;
    }
    void SetSentence(std::int32_t, const CStringPairList& input, const CSentenceRecordRef&,
                     const CNodeRef&) override {
        words_.clear();
        for (std::uint32_t k = 0; k < input.GetCount(); ++k)
            words_.push_back(input.GetFirst(k).GetStr());
    }
    std::int32_t TranslateSentence(std::int32_t) override {
        ++translated;
        if (during_sentence)
            during_sentence(translated);
        if (progress_ != nullptr)
            progress_(argument_);
        return refuse ? 0 : 1;
    }
    // A refused sentence leaves its error for the host.
    std::int32_t Error(std::int32_t) override { return refuse ? kRefusedError : 0; }
    void GetTranslatedSentence(std::int32_t, CStringPairList& output) override {
        for (std::size_t k = 0; k < words_.size(); ++k)
            output.AddPair(k == 0 ? "Oraci\xF3n" : words_[k].c_str(), CDynString());
    }
    // Below level 2: the plain text with "Texto" for its first word.
    CWideString Translate(std::int32_t, const CWideString& text) override {
        ++translated;
        const std::string plain = WideToDynString(text).GetStr();
        return DynToWideString(CDynString(("Texto" + plain.substr(plain.find(' '))).c_str()));
    }

    // What BeginDebugTranslation answers (0: the run begins).
    std::int32_t BeginDebugTranslation(std::int32_t) override { return debug_begin_answer; }
    std::int32_t debug_begin_answer = 0;
    // Called with the count of sentences translated so far, the one in
    // progress included.
    std::function<void(int)> during_sentence;
    std::int32_t level = 2;
    // Every sentence refused with kRefusedError.
    bool refuse = false;
    static constexpr std::int32_t kRefusedError = 11;
    int translated = 0;
    int callbacks_installed = 0;

private:
    Texts words_;
    TranslationProgressFn progress_ = nullptr;
    void* argument_ = nullptr;
};

// "Frase 1." to "Frase `count`.".
inline Texts Numbered(int count) {
    Texts texts;
    for (int k = 1; k <= count; ++k)
        texts.push_back("Frase " + std::to_string(k) + ".");
    return texts;
}

inline std::string Translated(int number) {
    return "Oraci\xF3n " + std::to_string(number) + ".";
}

class FakeEngineFixture : public ProjectWindowFixture {
protected:
    // A project window over the sentences (each a paragraph; translations
    // by sentence number where given) with its pair on the fake engine, in
    // front of the workbench, for `step`. The window is then closed without
    // saving.
    void RunOnFake(const Texts& sentences, const std::vector<std::pair<int, std::string>>& done,
                   const std::function<void(ProjectWindow&, WorkbenchApplication&)>& step,
                   const std::vector<std::string>& arguments = {}) {
        Run(
            [&](WorkbenchApplication& application, MainWindow& window) {
                engine_.translated = 0;
                auto document = std::make_unique<CProjectDocument>();
                first_ = document->GetCount();
                for (const std::string& text : sentences)
                    ASSERT_TRUE(document->AppendSentence(("<pa1n1024>" + text).c_str()));
                for (const auto& [number, text] : done)
                    ASSERT_TRUE(document->SetSentenceText(kTextTranslation, Sentence(number),
                                                          text.c_str()));
                auto* project = static_cast<ProjectWindow*>(MakeProjectWindow(
                    window, LanguagePairRef(&engine_, engine_.NewSession()), std::move(document)));
                ASSERT_NE(project, nullptr);
                application.Reschedule();
                step(*project, application);
                project->GetDocument().SetModified(false);
            },
            arguments);
    }

    // The document's index of the test's sentence `number` (from 1).
    std::int32_t Sentence(int number) const { return first_ + number - 1; }

    // The translation, or the source, of each of the test's sentences and
    // those after them, without codes.
    Texts Translations(ProjectWindow& project) const {
        return TextsOf(project, &CProjectSentence::translation);
    }
    Texts Sources(ProjectWindow& project) const {
        return TextsOf(project, &CProjectSentence::source);
    }

    Texts TextsOf(ProjectWindow& project, CDynString CProjectSentence::*text) const {
        CProjectDocument& document = project.GetDocument();
        Texts texts;
        for (std::int32_t k = first_; k < document.GetCount(); ++k) {
            EXPECT_TRUE(document.Seek(k));
            texts.push_back(TextWithoutCodes(document.Current()->*text).GetStr());
        }
        return texts;
    }

    SentenceEngine engine_;
    // The index of the first sentence the test gave: a new document holds
    // sentences of its own before it.
    std::int32_t first_ = 0;
};
