#pragma once

#include "core/wide_string.h"
#include "platform/ui/mfc/dialog.h"

class TranslationContext;

// What Accept puts in place of a sentence: the alternative translation when
// it is not empty, else the proposed one, else the original sentence
// itself (two empty fields never replace a sentence by nothing). When the
// original ends in '.', '!' or '?' (trailing blanks aside) and the accepted
// text ends in none of them, the accepted text, trimmed, gets a '.'.
CWideString AcceptedText(const CWideString& original, const CWideString& proposed,
                         const CWideString& alternative);

// The post-edit dialog (114), modeless, in which the user checks each
// translated sentence of a run: Skip keeps the sentence, Accept takes the
// proposed or alternative translation, Auto lets the run go on without
// post-editing, Stop ends the run. Alt+a, Alt+k, Alt+s and Alt+u do the
// same.
class PosteditDialog : public mfc::CDialog {
public:
    // Commands the run sends.
    static constexpr int kTranslating = 1054;  // status "translating"
    static constexpr int kReady = 1055;        // the result shown, ready for editing
    static constexpr int kNextSentence = 1056; // counter up, the source shown
    static constexpr int kClearFields = 1057;  // fields emptied
    static constexpr int kKeyCommand = 1058;   // an Alt key: 'a', 'k', 's' or 'u'

    static constexpr int kSkip = 1025;
    static constexpr int kAccept = 1026;
    static constexpr int kAuto = 1028;

    explicit PosteditDialog(TranslationContext& context);

    // Shows the dialog with the counter at 0.
    void Open();
    void Close();
    // One of the run's commands; `character` for kKeyCommand.
    void Send(int command, char character = 0);

    // Shows the translation and waits, the program's windows answering,
    // until the user chose; 2 when the run was stopped meanwhile, else 0.
    int Wait();

    bool OnCommand(int id, int code) override;
    bool OnSysChar(char character) override;
    int SentenceCount() const { return sentences_; }

protected:
    bool OnInitDialog() override;

private:
    void SetStatus(int text);
    void EmptyFields();
    void Finish();

    TranslationContext& context_;
    int sentences_ = 0;
    // A translation is shown: Skip and Accept take effect only then, never
    // on a click that was waiting while the sentence was translated.
    bool choosing_ = false;
};
