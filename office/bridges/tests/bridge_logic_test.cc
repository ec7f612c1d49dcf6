/*
 * Checks the logic of both bridges inside the test process, against a scripted office host in
 * place of the bus. HostModel holds the host's state, the member that is to fail and the calls
 * made. FakeAdapter hands out a new FakeApplication at each lookup, all working on the same model,
 * so a test arranges the model, runs an operation and then reads the model back. The clipboard
 * starts each test with a known text.
 */
#include <gtest/gtest.h>

#include "office/bridges/doc_bridge.h"
#include "office/bridges/mail_bridge.h"
#include "platform/ui/application.h"
#include "platform/ui/clipboard.h"

namespace office {
namespace {

// An office host in the test: one mail item and one word-processor
// selection, with every call noted.
struct HostModel {
    bool running = true;
    bool itemWindow = true;
    bool selection = true;
    std::string body = "Hola";
    // The number of the member that answers nothing; 0 matches none of the members the bridges
    // call.
    std::int32_t failingMember = 0;
    // One text for each call, as object:member and then the arguments, with texts in quotes: 4:100
    // 0 2147483647.
    std::vector<std::string> calls;
};

class FakeApplication : public OfficeApplication {
public:
    explicit FakeApplication(HostModel& model) : model_(model) {}
    OfficeObject Root() const override { return 1; }

    // Objects are numbered 1 for the application, 2 for the item window, 3 for the current item
    // and 4 for the selection. A call that matches no rule below counts as failed, so a wrong
    // member, object or kind of call shows up as an answer of 1.
    std::optional<MemberResult> Invoke(OfficeObject object, std::int32_t member, MemberCall call,
                                       const std::vector<MemberArgument>& arguments) override {
        std::string noted = std::to_string(object) + ":" + std::to_string(member);
        for (const MemberArgument& argument : arguments) {
            if (const auto* number = std::get_if<std::int32_t>(&argument))
                noted += " " + std::to_string(*number);
            else
                noted += " '" + std::get<std::string>(argument) + "'";
        }
        // Noted before the failure is decided, so that a failing call is the last one in the list.
        model_.calls.push_back(noted);
        if (member == model_.failingMember)
            return std::nullopt;
        // A closed item window is a successful call that answers object 0, unlike the failed call
        // above.
        if (object == 1 && member == 274 && call == MemberCall::kMethod)
            return MemberResult{model_.itemWindow ? 2 : 0};
        if (object == 2 && member == 8450 && call == MemberCall::kPropertyGet)
            return MemberResult{3};
        if (object == 3 && member == 37120 && call == MemberCall::kPropertyGet)
            return MemberResult{model_.body};
        if (object == 3 && member == 37120 && call == MemberCall::kPropertyPut) {
            model_.body = std::get<std::string>(arguments.at(0));
            // An empty result means done with nothing to return, which the caller must tell apart
            // from no result at all.
            return MemberResult{};
        }
        if (object == 1 && member == 5 && call == MemberCall::kPropertyGet)
            return MemberResult{model_.selection ? 4 : 0};
        // The selection accepts any method, so the tests check numbers and order through the noted
        // calls.
        if (object == 4 && call == MemberCall::kMethod)
            return MemberResult{};
        return std::nullopt;
    }

private:
    HostModel& model_;
};

class FakeAdapter : public OfficeHostAdapter {
public:
    explicit FakeAdapter(HostModel& model) : model_(model) {}
    std::unique_ptr<OfficeApplication> FindApplication(const std::string& progId) override {
        found.push_back(progId);
        if (!model_.running)
            return nullptr;
        return std::make_unique<FakeApplication>(model_);
    }
    std::vector<std::string> found;

private:
    HostModel& model_;
};

class BridgeLogicTest : public ::testing::Test {
protected:
    void SetUp() override { svl::Clipboard::CopyString("keep me"); }

    std::string Clipboard() const { return svl::Clipboard::PasteString().Bytes(); }

    svl::Application application_;
    // Must stay ahead of adapter_, which keeps a reference to it.
    HostModel model_;
    FakeAdapter adapter_{model_};
};

TEST_F(BridgeLogicTest, MailItemReadyWhenTheBodyHoldsText) {
    EXPECT_EQ(MailItemReady(adapter_), 0);
    EXPECT_EQ(adapter_.found, std::vector<std::string>{"Outlook.Application.8"});
    // The way to the body goes from the application to the item window, to the current item, to
    // its text.
    EXPECT_EQ(model_.calls, (std::vector<std::string>{"1:274", "2:8450", "3:37120"}));
    model_.body.clear();
    EXPECT_EQ(MailItemReady(adapter_), 1);
    // The body is filled again so that the 1 can only come from the program not running.
    model_.running = false;
    model_.body = "Hola";
    EXPECT_EQ(MailItemReady(adapter_), 1);
}

TEST_F(BridgeLogicTest, MailCopyPutsTheBodyOnTheClipboard) {
    model_.body = "Adi\xF3s, se\xF1or \x80";
    EXPECT_EQ(MailCopyBody(adapter_), 0);
    EXPECT_EQ(Clipboard(), "Adi\xF3s, se\xF1or \x80");

    // An empty body is still a successful copy, and it replaces the text that was there.
    model_.body.clear();
    EXPECT_EQ(MailCopyBody(adapter_), 0);
    EXPECT_EQ(Clipboard(), "");
}

TEST_F(BridgeLogicTest, AFailedMailCopyLeavesTheUsersClipboardAlone) {
    struct Case {
        const char* name;
        void (*arrange)(HostModel&);
    };
    // Each case breaks the way to the body at a different link, and the clipboard must not be
    // touched until the body has been read.
    const Case cases[] = {
        {"no item window", [](HostModel& m) { m.itemWindow = false; }},
        {"not running", [](HostModel& m) { m.running = false; }},
        {"item window call fails", [](HostModel& m) { m.failingMember = 274; }},
        {"current item call fails", [](HostModel& m) { m.failingMember = 8450; }},
        {"body read fails", [](HostModel& m) { m.failingMember = 37120; }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A new model for each case keeps one failure from carrying over into the next.
        HostModel model;
        c.arrange(model);
        FakeAdapter adapter(model);
        EXPECT_EQ(MailCopyBody(adapter), 1);
        EXPECT_EQ(Clipboard(), "keep me");
    }
}

TEST_F(BridgeLogicTest, MailPasteSetsTheBodyFromTheClipboard) {
    // The literal is split because a hex escape takes in every hex digit after it, and the letter
    // a would be read as one.
    svl::Clipboard::CopyString("Buenos d\xED"
                               "as");
    EXPECT_EQ(MailPasteBody(adapter_), 0);
    EXPECT_EQ(model_.body, "Buenos d\xED"
                           "as");
    EXPECT_EQ(model_.calls.back(), "3:37120 'Buenos d\xED"
                                   "as'");

    // With nothing to paste the body must survive, not be set to an empty text.
    svl::Clipboard::CopyString("");
    EXPECT_EQ(MailPasteBody(adapter_), 1);
    EXPECT_EQ(model_.body, "Buenos d\xED"
                           "as");

    svl::Clipboard::CopyString("otra");
    model_.itemWindow = false;
    EXPECT_EQ(MailPasteBody(adapter_), 1);
    model_.itemWindow = true;
    // The way to the item now works and only the body's own member fails, so the old text stays.
    model_.failingMember = 37120;
    EXPECT_EQ(MailPasteBody(adapter_), 1);
    EXPECT_EQ(model_.body, "Buenos d\xED"
                           "as");
}

TEST_F(BridgeLogicTest, WordCallsItsSelectionMembersInOrder) {
    EXPECT_EQ(WordCopyAll(adapter_), 0);
    EXPECT_EQ(adapter_.found, std::vector<std::string>{"Word.Application.8"});
    // The selection is fetched first, then its three methods run in this order; each later
    // operation fetches it anew.
    EXPECT_EQ(model_.calls,
              (std::vector<std::string>{"1:5", "4:100 0 2147483647", "4:65535", "4:120"}));
    model_.calls.clear();
    EXPECT_EQ(WordCopySelection(adapter_), 0);
    EXPECT_EQ(model_.calls, (std::vector<std::string>{"1:5", "4:120"}));
    model_.calls.clear();
    EXPECT_EQ(WordPaste(adapter_), 0);
    EXPECT_EQ(model_.calls, (std::vector<std::string>{"1:5", "4:121"}));
}

TEST_F(BridgeLogicTest, AWordCallThatFailsStopsTheRestAndAnswersOne) {
    // The second of the three methods fails, so 120 must not be called and nothing is copied.
    model_.failingMember = 65535;
    EXPECT_EQ(WordCopyAll(adapter_), 1);
    EXPECT_EQ(model_.calls, (std::vector<std::string>{"1:5", "4:100 0 2147483647", "4:65535"}));

    model_.failingMember = 120;
    EXPECT_EQ(WordCopySelection(adapter_), 1);
    model_.failingMember = 5;
    EXPECT_EQ(WordPaste(adapter_), 1);

    model_.failingMember = 0;
    // Here the selection member succeeds but answers object 0, which must count as a failure just
    // like the failed call above.
    model_.selection = false;
    EXPECT_EQ(WordCopySelection(adapter_), 1);
    model_.selection = true;
    model_.running = false;
    EXPECT_EQ(WordCopyAll(adapter_), 1);
    EXPECT_EQ(WordCopySelection(adapter_), 1);
    EXPECT_EQ(WordPaste(adapter_), 1);
}

} // namespace
} // namespace office
