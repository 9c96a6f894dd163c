// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/Folders.h"
#include "platform/web/PagePolicy.h"
#include "reader/ExternalBrowser.h"
#include "support/DesktopDoubles.h"
#include "support/QtPrinting.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

using testsupport::readFile;
using testsupport::writeFile;

// The mode a page file must end up with: read and write for the owner, nothing for group or
// others.
constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;
// The mode bits, without Qt's "this user" view of them.
constexpr QFileDevice::Permissions kOwnerGroupOther(0x7077);

// Each test starts with a style sheet in the program folder's templates, as shipped.
struct ExternalBrowserTest : ::testing::Test {
    void SetUp() override { writeFile(programFolder.path() + "/templates", "default.css", "body {}"); }

    QString besideProgram(const QString& name) const { return programFolder.path() + "/templates/" + name; }
    QString perUser(const QString& name) const { return userFolder.path() + "/templates/" + name; }

    QTemporaryDir programFolder;
    QTemporaryDir userFolder;
    // The double records the addresses it is asked to open and launches nothing.
    testsupport::RecordingBrowser opener;
    // A program folder that takes files is the data folder too.
    reader::ExternalBrowser browser{opener, platform::Folders(programFolder.path(), programFolder.path())};
};

TEST_F(ExternalBrowserTest, AddressGoesToTheBrowserAsItIs)
{
    // An address goes straight to the browser, and no page file is written.
    browser.ShowInExternalBrowser("https://example.invalid/a?b=c#d");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl("https://example.invalid/a?b=c#d")});
    EXPECT_FALSE(QFile::exists(besideProgram("tmp.htm")));
}

TEST_F(ExternalBrowserTest, ContentIsWrittenAsAPolicedUtf8PageAndOpened)
{
    // Content is wrapped into a page unchanged, markup included. The page adds a UTF-8 charset
    // declaration, the page policy element and a link to default.css.
    browser.ShowInExternalBrowser(QStringLiteral("Grüße ✓ <script>x()</script>"));
    const QByteArray expected = "<html><head><meta charset=\"utf-8\"/>"
        + platform::web::pagePolicyMetaElement().toUtf8()
        + "<link rel=\"stylesheet\" href=\"default.css\"/></head><body>"
        + QStringLiteral("Grüße ✓ <script>x()</script>").toUtf8() + "</body></html>\r\n";
    EXPECT_EQ(readFile(besideProgram("tmp.htm")), expected);
    // The mask keeps only owner, group and other bits, so Qt's separate bits for the current user
    // do not affect the comparison.
    EXPECT_EQ(QFileInfo(besideProgram("tmp.htm")).permissions() & kOwnerGroupOther, kOwnerOnly);
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(besideProgram("tmp.htm"))});
}

TEST_F(ExternalBrowserTest, EachPageReplacesTheLastOne)
{
    // An old, longer page that others may read stands in the way. The new page must replace it
    // whole, leaving no old bytes at the end, and reset the mode to owner-only.
    writeFile(programFolder.path() + "/templates", "tmp.htm", QByteArray(5000, 'x'));
    QFile::setPermissions(besideProgram("tmp.htm"), kOwnerOnly | QFileDevice::ReadOther);
    browser.ShowInExternalBrowser("second");
    // pageFileBytes gives the exact bytes that a page for the same content is written with.
    EXPECT_EQ(readFile(besideProgram("tmp.htm")), reader::ExternalBrowser::pageFileBytes("second"));
    EXPECT_EQ(QFileInfo(besideProgram("tmp.htm")).permissions() & kOwnerGroupOther, kOwnerOnly);
}

TEST_F(ExternalBrowserTest, DataFolderApartFromTheProgramTakesThePageAndACopyOfTheStyleSheet)
{
    // A data folder apart from the program folder takes the page, plus a copy of the style sheet
    // so that the page's relative link resolves there.
    reader::ExternalBrowser browser(opener, platform::Folders(programFolder.path(), userFolder.path()));
    browser.ShowInExternalBrowser("one");
    // Nothing is written beside the program when the data folder lies elsewhere.
    EXPECT_FALSE(QFile::exists(besideProgram("tmp.htm")));
    EXPECT_EQ(readFile(perUser("tmp.htm")), reader::ExternalBrowser::pageFileBytes("one"));
    EXPECT_EQ(readFile(perUser("default.css")), "body {}");
    EXPECT_EQ(opener.opened, QList<QUrl>{QUrl::fromLocalFile(perUser("tmp.htm"))});

    // The style sheet is copied once: the user's own edits stay.
    writeFile(userFolder.path() + "/templates", "default.css", "body { color: red }");
    // The second page finds a style sheet already in the data folder, so it does not copy the
    // program's one again.
    browser.ShowInExternalBrowser("two");
    EXPECT_EQ(readFile(perUser("default.css")), "body { color: red }");
    EXPECT_EQ(readFile(perUser("tmp.htm")), reader::ExternalBrowser::pageFileBytes("two"));
}

TEST(PagePolicy, TemplateCarriesTheSamePolicyElement)
{
    // The shipped page template is found from the fixtures folder the build passes in. It must
    // carry the same policy element that generated pages get.
    const QByteArray shipped = readFile(HEADLINER_FIXTURES_DIR "/../../templates/default.htm");
    ASSERT_FALSE(shipped.isEmpty());
    EXPECT_TRUE(shipped.contains(platform::web::pagePolicyMetaElement().toUtf8()));
}

} // namespace
