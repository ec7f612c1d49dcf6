/*
 * Checks that text crosses the toolkit's clipboard as Unicode while the layer's own strings stay
 * Windows-1252 bytes, reading one side after writing the other.
 */
#include "platform/ui/clipboard.h"

#include <gtest/gtest.h>

#include <QClipboard>
#include <QGuiApplication>
#include <QMimeData>

#include "platform/ui/application.h"

namespace {

class ClipboardTest : public ::testing::Test {
protected:
    svl::Application application_;
};

TEST_F(ClipboardTest, TextCrossesAsUnicodeBothWays) {
    svl::Clipboard::CopyString(svl::String("ni\xF1o \x80"));
    EXPECT_EQ(QGuiApplication::clipboard()->text(), QString::fromUtf8("ni\xC3\xB1o \xE2\x82\xAC"));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "ni\xF1o \x80");
    // The length counts Windows-1252 bytes: six here, where the same text takes nine in UTF-8.
    EXPECT_EQ(svl::Clipboard::GetDataLen(), 6u);

    // Characters Windows-1252 lacks come back as '?'.
    QGuiApplication::clipboard()->setText(QString::fromUtf8("a\xC3\xB1o \xD0\xB6"));
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "a\xF1o ?");
}

TEST_F(ClipboardTest, AClipboardWithoutTextGivesNothing) {
    auto* data = new QMimeData;
    data->setData("application/octet-stream", QByteArray("abc"));
    // The clipboard takes ownership of the data, so the test must not delete it.
    QGuiApplication::clipboard()->setMimeData(data);
    EXPECT_EQ(svl::Clipboard::PasteString().Bytes(), "");
    EXPECT_EQ(svl::Clipboard::GetDataLen(), 0u);
}

} // namespace
