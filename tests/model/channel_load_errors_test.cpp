// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/clsNewsChannel.h"
#include "platform/ErrorCodes.h"
#include "support/LoopbackServer.h"

#include <QUrl>
#include <gtest/gtest.h>

using model::clsNewsChannel;
using model::NewsError;
using modeltest::errorFrom;
using modeltest::fixture;

namespace {

// The model breaks the lines of every recorded error description with CR LF, so each expected text
// below is built from this constant rather than from a bare line feed.
const QString crlf = "\r\n";

// Loads the location on a fresh channel that lives only inside the lambda, so no state carries
// from one call to the next. It returns whatever error errorFrom captured. The bool that Load
// returns is dropped here; tests that need it call Load themselves.
std::optional<NewsError> loadError(const QString& location)
{
    return errorFrom([&] {
        clsNewsChannel channel;
        channel.Load(location, 1);
    });
}

// ASSERT_TRUE returns from this helper only, not from the calling test, so the remaining checks
// are skipped for that case alone. Every load error, whatever stage failed, must name
// NewsChannel.Load as its source.
void expectError(const std::optional<NewsError>& error, int number, const QString& description)
{
    ASSERT_TRUE(error) << "no error raised";
    EXPECT_EQ(error->number(), number);
    EXPECT_EQ(error->description().toStdString(), description.toStdString());
    EXPECT_EQ(error->source(), "NewsChannel.Load");
}

TEST(ChannelLoadErrors, MalformedOrUnreachableDocumentsGiveTheLoadError)
{
    // The server lives for the whole test, so each URL built from it below stays reachable until
    // the test ends.
    testsupport::LoopbackServer server;
    testsupport::Response missing;
    missing.status = 404;
    server.route("/gone.xml", missing);
    // Both are local paths; absent names a file the fixtures do not hold, so reading it fails with
    // the system's own message.
    const QString malformed = fixture("feeds/malformed.xml");
    const QString absent = fixture("feeds/no-such-file.xml");

    // libxml2's last word on the file: XML_ERR_TAG_NOT_FINISHED, past its last line.
    expectError(loadError(malformed), 77,
                "Failed to load document" + crlf + QUrl::fromLocalFile(malformed).toString() + crlf + crlf
                    + "Premature end of data in tag rss line 2 (line 11, column 1)" + crlf);
    // HTTP and file failures carry platform error codes, while the parser's failure above keeps
    // the parser's own number. Each description reads heading, location, blank line, cause, and
    // ends in CR LF. A local file is named as a file URL in the second line, but the file error at
    // the end quotes the plain path.
    expectError(loadError(server.urlText("/gone.xml")), platform::errc::HttpStatus,
                "Failed to load document" + crlf + server.urlText("/gone.xml") + crlf + crlf
                    + "HTTP status 404 Not Found" + crlf);
    expectError(loadError(absent), platform::errc::FileError,
                "Failed to load document" + crlf + QUrl::fromLocalFile(absent).toString() + crlf + crlf
                    + "Cannot read the file " + absent + ": No such file or directory" + crlf);
}

TEST(ChannelLoadErrors, RefusedLocationsGiveTheEmptyDocumentError)
{
    // The empty string and the two schemes other than HTTP are refused before any fetch. The text
    // is the location after a single CR LF, with no blank line and no closing break, unlike the
    // load errors above.
    for (const QString location : {"", "ftp://example.org/feed.xml", "gopher://example.org/"}) {
        SCOPED_TRACE(location.toStdString());
        expectError(loadError(location), -1, "The document is empty." + crlf + location);
    }
}

// For fixtures that parse but yield no channel; each must give the -1 error with its full fixture
// path after one CR LF.
void expectNoChannelsError(const QStringList& fixtures)
{
    for (const QString& name : fixtures) {
        const QString location = fixture(name);
        SCOPED_TRACE(location.toStdString());
        expectError(loadError(location), -1, "The document does not contain any channels." + crlf + location);
    }
}

// Each of these fixtures is read as XML, but its root is not taken as a feed, so the load reaches
// the channel search and finds nothing.
TEST(ChannelLoadErrors, UnknownRootNamesGiveTheNoChannelsError)
{
    // A root "feed" is Atom only in one of Atom's namespaces.
    expectNoChannelsError({"feeds/atom_foreign.xml", "feeds/atom_no_ns.xml", "feeds/RSS_upper.xml"});
}

TEST(ChannelLoadErrors, AMissingStyleSheetFailsEveryFeedOfItsDialect)
{
    // The folder with no sheets lasts until the end of the test. Every load below then runs
    // without a style sheet and gives the no-channels error, not a transform error.
    modeltest::ProgramFolderWithSheets noSheets({});
    expectNoChannelsError({"feeds/rss20.xml", "feeds/rss10.xml", "feeds/scriptingnews.xml", "feeds/moreover.xml",
                           "feeds/atom.xml"});
}

TEST(ChannelLoadErrors, AStyleSheetThatFailsGivesTheParseError)
{
    modeltest::ProgramFolderWithSheets folder({});
    // The RSS 2.0 fixture is expected to go through the sheet named rss091.xsl. Replacing only
    // that sheet with one whose single template terminates through xsl:message is enough to make
    // its transform fail.
    modeltest::writeFile(folder.xslFolder(), "rss091.xsl",
                         "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                         "<xsl:template match='/'><xsl:message terminate='yes'>no</xsl:message>"
                         "</xsl:template></xsl:stylesheet>");

    const auto error = loadError(fixture("feeds/rss20.xml"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), platform::errc::TransformFailed);
    // Only the heading is pinned, since the rest of the text comes from the XSLT processor.
    EXPECT_TRUE(error->description().startsWith("Failed to parse document" + crlf))
        << error->description().toStdString();
    EXPECT_EQ(error->source(), "NewsChannel.Load");
}

TEST(ChannelLoadErrors, ANormalisedDocumentWithoutChannelsIsFalseWithoutAnError)
{
    QTemporaryDir dir;
    // The root is recognised and well-formed but holds no channel element, which is not an error:
    // Load returns false and records nothing.
    const QString location = modeltest::writeFile(dir.path(), "bare.xml", "<rss version='2.0'/>");
    clsNewsChannel channel;
    // It starts true so that the check below shows Load itself returned false.
    bool loaded = true;
    EXPECT_FALSE(errorFrom([&] { loaded = channel.Load(location, 1); }));
    EXPECT_FALSE(loaded);
}

// The parser's messages break lines with a bare line feed and may quote a
// NUL from the document; what the model records uses CR LF only.
TEST(ChannelLoadErrors, DescriptionsBreakLinesWithCrLfAndHoldNoNul)
{
    // The first feed declares UTF-8 but holds the single byte 0xE9, which is not valid UTF-8. The
    // second uses an explicit length so that the embedded NUL and everything after it stay in the
    // bytes; a plain char pointer would stop at the NUL.
    const QByteArray feeds[] = {
        QByteArray("<?xml version='1.0' encoding='UTF-8'?>\n<rss><title>Caf\xe9</title></rss>"),
        QByteArray("<rss><title>a\0b</title></rss>", 30),
    };
    for (const QByteArray& feed : feeds) {
        const auto error = errorFrom([&] {
            clsNewsChannel channel;
            channel.LoadFromBytes(feed, "memory:feed", 1);
        });
        ASSERT_TRUE(error);
        const QString description = error->description();
        SCOPED_TRACE(description.toStdString());
        // LoadFromBytes shows its second argument where a fetched load shows the location.
        EXPECT_TRUE(description.startsWith("Failed to load document\r\nmemory:feed\r\n\r\n"));
        EXPECT_FALSE(description.contains(QChar(0)));
        // Every CR LF pair is removed first, so any CR or LF still present is a lone break the
        // model did not convert.
        QString unbroken = description;
        unbroken.remove(crlf);
        EXPECT_FALSE(unbroken.contains('\n') || unbroken.contains('\r'));
    }
    // The first feed is loaded again to check that the parser's encoding message, whose own line
    // break was a bare LF, now reads with CR LF.
    const auto encoding = errorFrom([&] {
        clsNewsChannel channel;
        channel.LoadFromBytes(feeds[0], "memory:feed", 1);
    });
    EXPECT_TRUE(encoding->description().contains("indicate encoding !\r\nBytes: 0xE9"))
        << encoding->description().toStdString();
}

TEST(ChannelLoadErrors, AWebPageGivesTheWebPageErrorWithTheFeedsItNames)
{
    testsupport::LoopbackServer server;
    // The page names two feeds: one by a path relative to /blog/, the other by a path from the
    // host root.
    const QByteArray blog = "<!DOCTYPE html><html><head>"
                            "<link rel=alternate type=application/rss+xml href=feed.xml>"
                            "<link rel=alternate type=application/atom+xml href=/atom.xml>"
                            "</head><body>Hello</body></html>";
    server.serve("/blog/", blog, "text/html; charset=utf-8");
    // /moved redirects to /blog/. The error still names /moved as the location, but the relative
    // feed.xml resolves against /blog/; otherwise it would come out as /feed.xml.
    server.redirect("/moved", "/blog/");
    // Named a page by its root alone, whatever the server calls it.
    server.serve("/plain", "<HTML><body><p>No feeds here", "text/plain");
    // Not even markup, but the server calls it HTML.
    server.serve("/words", "Service unavailable", "text/html");

    // feed.xml against /blog/ gives /blog/feed.xml, and /atom.xml stays at the root. The feeds are
    // listed one per CR LF line, in page order.
    const QString feeds = server.urlText("/blog/feed.xml") + crlf + server.urlText("/atom.xml");
    for (const QString path : {"/blog/", "/moved"}) {
        const QString location = server.urlText(path);
        SCOPED_TRACE(path.toStdString());
        expectError(loadError(location), -1, "This is a web page, not a feed." + crlf + location + crlf + feeds);
    }
    // Both are judged to be web pages but name no feed link, so the description ends in a fixed
    // sentence instead of a list.
    for (const QString path : {"/plain", "/words"}) {
        const QString location = server.urlText(path);
        SCOPED_TRACE(path.toStdString());
        expectError(loadError(location), -1,
                    "This is a web page, not a feed." + crlf + location + crlf + "The page names no feed.");
    }
}

TEST(ChannelLoadErrors, AFeedServedAsHtmlStillLoads)
{
    testsupport::LoopbackServer server;
    // The server's text/html type does not stop the load; the XML body decides it.
    server.serve("/feed", "<?xml version=\"1.0\"?><rss version=\"2.0\"><channel><title>T</title>"
                          "<item><title>One</title></item></channel></rss>",
                 "text/html");
    clsNewsChannel channel;
    EXPECT_TRUE(channel.Load(server.urlText("/feed"), 1));
    EXPECT_EQ(channel.Title(), "T");
}

} // namespace
