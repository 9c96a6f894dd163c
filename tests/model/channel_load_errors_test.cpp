#include "ModelTestSupport.h"

#include "model/clsNewsChannel.h"
#include "platform/ErrorCodes.h"
#include "platform/XmlDocument.h"
#include "support/LoopbackServer.h"

#include <gtest/gtest.h>

using model::clsNewsChannel;
using model::NewsError;
using modeltest::errorFrom;
using modeltest::fixture;

namespace {

const QString crlf = "\r\n";

std::optional<NewsError> loadError(const QString& location)
{
    return errorFrom([&] {
        clsNewsChannel channel;
        channel.Load(location, 1);
    });
}

void expectError(const std::optional<NewsError>& error, int number, const QString& description)
{
    ASSERT_TRUE(error) << "no error raised";
    EXPECT_EQ(error->number(), number);
    EXPECT_EQ(error->description(), description);
    EXPECT_EQ(error->source(), "NewsChannel.Load");
}

// The load error carries the XML layer's own record of the failure.
QString describedLoadFailure(const QString& location, int& number)
{
    platform::XmlDocument doc;
    doc.load(location);
    const platform::XmlParseError& e = doc.parseError();
    number = e.errorCode;
    return "Failed to load document" + crlf + e.url + crlf + crlf + e.reason + crlf + e.srcText;
}

TEST(ChannelLoadErrors, MalformedOrUnreachableDocumentsGiveTheLoadError)
{
    testsupport::LoopbackServer server;
    testsupport::Response missing;
    missing.status = 404;
    server.route("/gone.xml", missing);
    const QString locations[] = {fixture("feeds/malformed.xml"), server.urlText("/gone.xml"),
                                 fixture("feeds/no-such-file.xml")};
    for (const QString& location : locations) {
        SCOPED_TRACE(location.toStdString());
        int number = 0;
        const QString description = describedLoadFailure(location, number);
        EXPECT_NE(number, 0);
        expectError(loadError(location), number, description);
    }
    int malformedNumber = 0;
    describedLoadFailure(fixture("feeds/malformed.xml"), malformedNumber);
    EXPECT_GT(malformedNumber, 0);  // libxml2's own error number
}

TEST(ChannelLoadErrors, RefusedLocationsGiveTheEmptyDocumentError)
{
    for (const QString location : {"", "ftp://example.org/feed.xml", "gopher://example.org/"}) {
        SCOPED_TRACE(location.toStdString());
        expectError(loadError(location), -1, "The document is empty." + crlf + location);
    }
}

void expectNoChannelsError(const QStringList& fixtures)
{
    for (const QString& name : fixtures) {
        const QString location = fixture(name);
        SCOPED_TRACE(location.toStdString());
        expectError(loadError(location), -1, "The document does not contain any channels." + crlf + location);
    }
}

TEST(ChannelLoadErrors, UnknownRootNamesGiveTheNoChannelsError)
{
    expectNoChannelsError({"feeds/atom.xml", "feeds/RSS_upper.xml"});
}

TEST(ChannelLoadErrors, AMissingStyleSheetFailsEveryFeedOfItsDialect)
{
    modeltest::ProgramFolderWithSheets noSheets({});
    expectNoChannelsError({"feeds/rss20.xml", "feeds/rss10.xml", "feeds/scriptingnews.xml", "feeds/moreover.xml"});
}

TEST(ChannelLoadErrors, AStyleSheetThatFailsGivesTheParseError)
{
    modeltest::ProgramFolderWithSheets folder({});
    modeltest::writeFile(folder.xslFolder(), "rss091.xsl",
                         "<xsl:stylesheet version='1.0' xmlns:xsl='http://www.w3.org/1999/XSL/Transform'>"
                         "<xsl:template match='/'><xsl:message terminate='yes'>no</xsl:message>"
                         "</xsl:template></xsl:stylesheet>");

    const auto error = loadError(fixture("feeds/rss20.xml"));
    ASSERT_TRUE(error);
    EXPECT_EQ(error->number(), platform::errc::TransformFailed);
    EXPECT_TRUE(error->description().startsWith("Failed to parse document" + crlf))
        << error->description().toStdString();
    EXPECT_EQ(error->source(), "NewsChannel.Load");
}

TEST(ChannelLoadErrors, ANormalisedDocumentWithoutChannelsIsFalseWithoutAnError)
{
    QTemporaryDir dir;
    const QString location = modeltest::writeFile(dir.path(), "bare.xml", "<rss version='2.0'/>");
    clsNewsChannel channel;
    bool loaded = true;
    EXPECT_FALSE(errorFrom([&] { loaded = channel.Load(location, 1); }));
    EXPECT_FALSE(loaded);
}

} // namespace
