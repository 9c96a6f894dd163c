// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// The embedded browser's page with feed markup in the template: nothing in
// it runs, navigates or reaches a local file; clicked web links are followed.
// Every case runs twice: with the template as shipped, and with a template
// stripped of its policy element, so that the page's own rules are shown to
// hold without the policy's help.

#include "platform/Folders.h"
#include "platform/web/BodyScript.h"
#include "platform/web/LockedPage.h"
#include "platform/web/NewsProfile.h"
#include "platform/web/TemplateScheme.h"
#include "support/DesktopDoubles.h"
#include "support/LoopbackServer.h"
#include "support/QtPrinting.h"
#include "support/TestFiles.h"
#include "support/WebProbe.h"

#include <QPointer>
#include <QRegularExpression>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>
#include <QWebEngineView>

#include <gtest/gtest.h>

namespace {

using namespace testsupport;
using platform::web::isTemplateUrl;

// Long enough for a refused navigation or a stray request to show itself.
constexpr int kSettleMs = 800;

// The shipped template, and its copy with the Content-Security-Policy meta element removed.
enum class Template { WithPolicy, WithoutPolicy };

// Google Test calls this to show the parameter in failure messages.
void PrintTo(Template t, std::ostream* out)
{
    *out << (t == Template::WithPolicy ? "template with its policy" : "template without a policy");
}

// The view, server, opener and page are static and shared by every case of both parameters; SetUp
// only swaps the page when the parameter's profile differs from the one shown.
class LockedPageTest : public ::testing::TestWithParam<Template> {
protected:
    static void SetUpTestSuite()
    {
        // The user data must be redirected before showPagesOf below makes the first profile.
        useTemporaryUserData();
        // The stripped copy lives on the heap until TearDownTestSuite, so it outlasts every case.
        bareProgramFolder = new QTemporaryDir;
        const QString shipped = QStringLiteral(HEADLINER_PROGRAM_DIR "/templates/");
        QString bare = QString::fromUtf8(readFile(shipped + "default.htm"));
        // Only the meta element, up to its first closing bracket, is removed; the rest of the
        // template stays as shipped.
        bare.remove(QRegularExpression("<meta http-equiv=\"Content-Security-Policy\"[^>]*>"));
        writeFile(bareProgramFolder->path() + "/templates", "default.htm", bare.toUtf8());
        // The style sheet sits beside the stripped template too, so TemplateLoadsItsOwnStyleSheet
        // can hold for both parameters.
        writeFile(bareProgramFolder->path() + "/templates", "default.css", readFile(shipped + "default.css"));
        server = new LoopbackServer;
        opener = new RecordingBrowser;
        view = new QWebEngineView;
        // The view gets a LockedPage of the shipped folders before it is shown.
        showPagesOf(QStringLiteral(HEADLINER_PROGRAM_DIR));
        view->resize(800, 600);
        view->show();
        // Every case clicks into the view, which needs it exposed on screen.
        ASSERT_TRUE(QTest::qWaitForWindowExposed(view));
    }

    static void TearDownTestSuite()
    {
        // The page is the view's child and was given opener, so the view and its page go before
        // opener.
        delete view;
        delete server;
        delete opener;
        delete bareProgramFolder;
    }

    void SetUp() override
    {
        // The openings are cleared so each case sees only the addresses its own clicks sent out.
        opener->opened.clear();
        showPagesOf(GetParam() == Template::WithPolicy ? QStringLiteral(HEADLINER_PROGRAM_DIR)
                                                       : bareProgramFolder->path());
    }

    // The view shows a page in the profile that serves the templates beside
    // `programFolder`.
    static void showPagesOf(const QString& programFolder)
    {
        QWebEngineProfile* profile =
            platform::web::newsProfile(platform::Folders::besideProgramFolder(programFolder));
        // When newsProfile hands back the profile already shown, the page is kept.
        if (profile == shownProfile)
            return;
        shownProfile = profile;
        // The old page is deleted only after setPage put the new one in, so the view never holds a
        // deleted page; a null pointer makes the delete do nothing.
        QPointer<QWebEnginePage> old = pageShown;
        // The view parents the page, so deleting the view also deletes the last page.
        pageShown = new platform::web::LockedPage(profile, opener, view);
        view->setPage(pageShown);
        delete old.data();
    }

    // A fresh template with `html` as its body.
    static void showContent(const QString& html)
    {
        // The spy exists before load() so a quick loadFinished is not missed.
        QSignalSpy loaded(view, &QWebEngineView::loadFinished);
        view->load(platform::web::templateUrl());
        // The load must finish within 15 seconds and its loadFinished argument must say it
        // succeeded before the body is replaced.
        ASSERT_TRUE(loaded.wait(15000));
        ASSERT_TRUE(loaded.last().at(0).toBool());
        // The replacement script must evaluate to true; a timeout gives an invalid value, which
        // stops the case.
        ASSERT_TRUE(evaluate(view->page(), platform::web::replaceBodyScript(html)).toBool());
    }

    // Uses evaluate's default timeout of 5000 ms.
    static QVariant eval(const QString& script) { return evaluate(view->page(), script); }

    // What the hostile markup below would write if any of it ran.
    static QString marker() { return eval("document.documentElement.getAttribute('data-ran')").toString(); }

    static inline LoopbackServer* server = nullptr;
    static inline RecordingBrowser* opener = nullptr;
    static inline QWebEngineView* view = nullptr;
    static inline QTemporaryDir* bareProgramFolder = nullptr;
    static inline QWebEngineProfile* shownProfile = nullptr;
    // A QPointer reads null once its page has been deleted, so showPagesOf never deletes a page
    // twice.
    static inline QPointer<QWebEnginePage> pageShown;
};

// Each hostile element puts its own name into %1, so a non-empty marker tells which element ran.
const QString kSetMarker = QStringLiteral("document.documentElement.setAttribute('data-ran','%1')");

QString hostileMarkup()
{
    // Each element tries another way to run script: a failing image load, an SVG load, a details
    // toggle, an inline script, a script in a srcdoc frame that calls its parent, a javascript:
    // link and a hover handler; the last two need the test's mouse.
    return QStringLiteral("<img id=broken src=x onerror=\"%1\">").arg(kSetMarker.arg("img"))
        + QStringLiteral("<svg onload=\"%1\"></svg>").arg(kSetMarker.arg("svg"))
        + QStringLiteral("<details open ontoggle=\"%1\"><summary>s</summary>d</details>")
              .arg(kSetMarker.arg("details"))
        + QStringLiteral("<script>%1</script>").arg(kSetMarker.arg("script"))
        + QStringLiteral("<iframe srcdoc=\"<script>parent.%1</script>\"></iframe>")
              .arg(kSetMarker.arg("iframe"))
        + QStringLiteral("<a id=js href=\"javascript:%1\">js</a>").arg(kSetMarker.arg("javascript-link"))
        + QStringLiteral("<div id=hover onmouseover=\"%1\">hover</div>").arg(kSetMarker.arg("mouseover"));
}

// Each case runs once per template, and the lambda's name ends the case name, e.g.
// Templates/LockedPageTest.HostileMarkupRunsNothing/WithPolicy.
INSTANTIATE_TEST_SUITE_P(Templates, LockedPageTest,
                         ::testing::Values(Template::WithPolicy, Template::WithoutPolicy),
                         [](const auto& info) {
                             return info.param == Template::WithPolicy ? "WithPolicy" : "WithoutPolicy";
                         });

TEST_P(LockedPageTest, TemplateLoadsItsOwnStyleSheet)
{
    showContent("<p>news</p>");
    // default.css narrows the body; the policy lets the template's own sheet in.
    EXPECT_EQ(eval("getComputedStyle(document.body).maxWidth").toString(), "690px");
    // The same markup read back shows the body was replaced without anything added or rewritten.
    EXPECT_EQ(eval("document.body.innerHTML").toString(), "<p>news</p>");
}

TEST_P(LockedPageTest, HostileMarkupRunsNothing)
{
    showContent(hostileMarkup());
    // A finished broken image has fired its error, so onerror had its chance before the marker is
    // read.
    ASSERT_TRUE(QTest::qWaitFor([] { return eval("document.getElementById('broken').complete").toBool(); }, 3000));
    // clickElement moves the mouse before clicking, so these two clicks fire both the javascript:
    // link and the hover handler.
    ASSERT_TRUE(clickElement(view, "#js"));
    ASSERT_TRUE(clickElement(view, "#hover"));
    QTest::qWait(kSettleMs);
    // A null attribute converts to an empty string, so an empty marker means no element set
    // data-ran.
    EXPECT_EQ(marker(), QString());
    // The view still showing the template shows the javascript: link did not navigate.
    EXPECT_TRUE(isTemplateUrl(view->url()));
}

TEST_P(LockedPageTest, MetaRefreshGoesNowhere)
{
    // One web address on the loopback server and one local file, each refreshed to with no delay.
    const QString targets[] = {server->urlText("/refresh"), QStringLiteral("file:///etc/hostname")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        showContent(QStringLiteral("<meta http-equiv=\"refresh\" content=\"0;url=%1\">news").arg(target));
        QTest::qWait(kSettleMs);
        EXPECT_TRUE(isTemplateUrl(view->url()));
        // The body text alone is still "news", so no other page replaced it.
        EXPECT_EQ(eval("document.body.textContent").toString(), "news");
    }
    // No request at the server shows the refresh was never even tried, not just refused after the
    // fetch.
    EXPECT_EQ(server->requestCount("/refresh"), 0);
}

TEST_P(LockedPageTest, FormsSendNothing)
{
    // A GET form aimed at the loopback server; sending it would request /form with the field q=1.
    showContent(QStringLiteral("<form action=\"%1\" method=get><input name=q value=1>"
                               "<button id=send type=submit>Send</button></form>")
                    .arg(server->urlText("/form")));
    ASSERT_TRUE(clickElement(view, "#send"));
    QTest::qWait(kSettleMs);
    // Counting at the server catches a sent form even if the view ended up back on the template.
    EXPECT_EQ(server->requestCount("/form"), 0);
    EXPECT_TRUE(isTemplateUrl(view->url()));
}

TEST_P(LockedPageTest, WebPicturesLoadLocalPicturesDoNot)
{
    QTemporaryDir folder;
    // The same picture is written to a local file and served over HTTP, so only the scheme differs
    // between the two images.
    const QString localPicture = writeFile(folder.path(), "local.png", pngPicture());
    server->serve("/picture.png", pngPicture(), "image/png");
    showContent(QStringLiteral("<img id=web src=\"%1\"><img id=local src=\"%2\">")
                    .arg(server->urlText("/picture.png"), QUrl::fromLocalFile(localPicture).toString()));
    // Width 8 means the web picture was fetched and decoded; EXPECT lets the local check still
    // run.
    EXPECT_TRUE(QTest::qWaitFor([] { return eval("document.getElementById('web').naturalWidth").toInt() == 8; }, 5000));
    ASSERT_TRUE(QTest::qWaitFor([] { return eval("document.getElementById('local').complete").toBool(); }, 3000));
    // A finished image of width 0 means the local file gave no picture.
    EXPECT_EQ(eval("document.getElementById('local').naturalWidth").toInt(), 0);
}

TEST_P(LockedPageTest, ClickedWebLinkIsFollowedWithScriptAndTheTemplateComesBackWithout)
{
    // The served page titles itself from its own script, which shows that script runs on web pages
    // the user goes to.
    server->serve("/page", "<html><body><script>document.title = 'script ran';</script></body></html>",
                  "text/html");
    showContent(QStringLiteral("<a id=go href=\"%1\">go</a>").arg(server->urlText("/page")));
    // The spy exists before the click, so the load the click starts is recorded.
    QSignalSpy loaded(view, &QWebEngineView::loadFinished);
    ASSERT_TRUE(clickElement(view, "#go"));
    ASSERT_TRUE(loaded.wait(5000));
    // The view itself left the template for the served address.
    EXPECT_EQ(view->url(), server->url("/page"));
    EXPECT_TRUE(QTest::qWaitFor([] { return view->title() == "script ran"; }, 3000));

    // Back in the template, the page's script is off again.
    showContent(QStringLiteral("<img id=broken src=x onerror=\"%1\">").arg(kSetMarker.arg("img")));
    // As in HostileMarkupRunsNothing, the error must have fired before the marker is read.
    ASSERT_TRUE(QTest::qWaitFor([] { return eval("document.getElementById('broken').complete").toBool(); }, 3000));
    // Another 200 ms gives a handler time to run, should the page's script still be on.
    QTest::qWait(200);
    EXPECT_EQ(marker(), QString());
}

TEST_P(LockedPageTest, ClicksOnOtherSchemesAreRefused)
{
    const QString targets[] = {QStringLiteral("file:///etc/hostname"),
                               QStringLiteral("data:text/html,<p>data</p>"),
                               QStringLiteral("ftp://127.0.0.1/file"),
                               QStringLiteral("headliner://templates/default.css")};
    for (const QString& target : targets) {
        SCOPED_TRACE(target.toStdString());
        showContent(QStringLiteral("<a id=go href=\"%1\">go</a>").arg(target));
        ASSERT_TRUE(clickElement(view, "#go"));
        QTest::qWait(kSettleMs);
        EXPECT_TRUE(isTemplateUrl(view->url()));
        // The text still being "go" shows the view loaded none of them.
        EXPECT_EQ(eval("document.body.textContent").toString(), "go");
    }
}

TEST_P(LockedPageTest, NewWindowLinksOpenWebAddressesInTheDefaultBrowser)
{
    // Two links for a new window, one to a web address and one to a local file.
    showContent(QStringLiteral("<a id=web target=_blank href=\"%1\">web</a><br>"
                               "<a id=file target=_blank href=\"file:///etc/hostname\">file</a>")
                    .arg(server->urlText("/elsewhere")));
    ASSERT_TRUE(clickElement(view, "#web"));
    ASSERT_TRUE(clickElement(view, "#file"));
    QTest::qWait(kSettleMs);
    // Only the web address reaches the recording browser; the file link is dropped.
    EXPECT_EQ(opener->opened, QList<QUrl>{server->url("/elsewhere")});
    // The address is handed on, not fetched, so the server sees no request.
    EXPECT_EQ(server->requestCount("/elsewhere"), 0);
    EXPECT_TRUE(isTemplateUrl(view->url()));
}

} // namespace
