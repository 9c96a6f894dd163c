// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/DocumentFetch.h"
#include "platform/ErrorCodes.h"
#include "platform/XmlDocument.h"
#include "support/TestFiles.h"

#include <QTemporaryDir>
#include <QFile>
#include <gtest/gtest.h>

using platform::XmlDocument;
using platform::XmlNode;

namespace {

// The namespace URIs for the building test: rdf for the root and its attribute, RSS 0.90 for the
// channel and its children.
const char* kRdfNs = "http://www.w3.org/1999/02/22-rdf-syntax-ns#";
const char* kRss090Ns = "http://my.netscape.com/rdf/simple/0.9/";

// The helper ignores loadXml's result, so tests that need a clean parse check parseError
// themselves. The document lives on the heap, so its address stays fixed for the ownerDocument
// checks.
std::unique_ptr<XmlDocument> parsed(const QByteArray& xml)
{
    auto doc = std::make_unique<XmlDocument>();
    doc->loadXml(xml);
    return doc;
}

TEST(XmlSelection, MatchesNamesAsWrittenIgnoringNamespaces)
{
    // The default namespace covers channel and title, yet the paths below use plain "channel" and
    // "title". Matching goes by the names as written, not by namespace.
    auto doc = parsed(R"(<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#"
                            xmlns="http://purl.org/rss/1.0/">
        <channel rdf:about="http://a/"><title>One</title><title>Two</title></channel>
        <item><title>I</title></item>
        <channel><title>Three</title></channel>
      </rdf:RDF>)");
    ASSERT_EQ(doc->parseError().errorCode, 0);
    EXPECT_EQ(doc->documentElement().nodeName(), "rdf:RDF");

    // From the document, the first step of the path matches the root element itself by its written
    // name, including the prefix.
    const QList<XmlNode> channels = doc->selectNodes(u"rdf:RDF/channel");
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels[0].selectSingleNode(u"title").text(), "One");
    EXPECT_EQ(channels[0].attributeNode(u"rdf:about").text(), "http://a/");
    // A step that starts with "@" selects an attribute rather than a child element.
    EXPECT_EQ(channels[0].selectSingleNode(u"@rdf:about").nodeName(), "rdf:about");
    EXPECT_TRUE(channels[0].attributeNode(u"about").isNull()) << "the prefix is part of the name";
    // The local part alone ("RDF") does not match a root written "rdf:RDF".
    EXPECT_TRUE(doc->selectNodes(u"RDF/channel").isEmpty());
    EXPECT_TRUE(doc->selectSingleNode(u"rdf:RDF/Channel").isNull()) << "names match with case";
    // From the root element, the path counts the titles of both channels: two in the first and one
    // in the second, so three. The title under item is not counted.
    EXPECT_EQ(doc->documentElement().selectNodes(u"channel/title").size(), 3);
    EXPECT_EQ(channels[0].ownerDocument(), doc.get());
}

// U+FEFF may open a name; a root written so is not an rss element.
TEST(XmlSelection, NamesKeepALeadingZeroWidthNoBreakSpace)
{
    // The three bytes after "<" are the UTF-8 form of U+FEFF, and the parser keeps the character
    // as the first character of the name.
    auto doc = parsed("<\xEF\xBB\xBFrss/>");
    ASSERT_EQ(doc->parseError().errorCode, 0);
    EXPECT_EQ(doc->documentElement().nodeName(), QString(QChar(0xFEFF)) + "rss");
    // The name has no prefix, so the local name is the whole name.
    EXPECT_EQ(doc->documentElement().localName(), doc->documentElement().nodeName());
}

TEST(XmlSelection, TextCoversTheWholeSubtree)
{
    // text() joins the text of every descendant in document order: "one " + "two" + " three".
    auto doc = parsed("<a><b>one <i>two</i> three</b></a>");
    EXPECT_EQ(doc->documentElement().selectSingleNode(u"b").text(), "one two three");
}

TEST(XmlBuilding, CreatesNamespacedNodesAndWritesThemTidily)
{
    XmlDocument doc;
    // Created nodes belong to the document but are not placed until setDocumentElement,
    // appendChild or insertBefore puts them in the tree.
    XmlNode root = doc.createElement("rdf:RDF", kRdfNs);
    doc.setDocumentElement(root);
    XmlNode channel = doc.createElement("channel", kRss090Ns);
    XmlNode about = doc.createAttribute("rdf:about", kRdfNs);
    // The "&" must be escaped in the written attribute and restored when the file is read back.
    about.setText("file:///feeds/a&b.xml");
    channel.setAttributeNode(about);
    XmlNode title = doc.createElement("title", kRss090Ns);
    title.setText("Fish & <Chips>");
    channel.appendChild(title);
    XmlNode date = doc.createElement("lastBuildDate", kRss090Ns);
    // insertBefore puts the date ahead of the title, although the date was created later.
    channel.insertBefore(date, title);
    root.appendChild(channel);

    const QByteArray bytes = doc.toBytes();
    // Several nodes share each namespace, yet each declaration appears once in the output.
    EXPECT_EQ(bytes.count("xmlns:rdf="), 1) << bytes.constData();
    EXPECT_EQ(bytes.count("xmlns=\""), 1) << bytes.constData();
    EXPECT_TRUE(bytes.contains("Fish &amp; &lt;Chips&gt;")) << bytes.constData();

    // Reading the written bytes back checks that escaping and namespaces survive a round trip.
    auto back = parsed(bytes);
    const XmlNode readChannel = back->selectSingleNode(u"rdf:RDF/channel");
    ASSERT_FALSE(readChannel.isNull()) << bytes.constData();
    EXPECT_EQ(readChannel.attributeNode(u"rdf:about").text(), "file:///feeds/a&b.xml");
    EXPECT_EQ(readChannel.selectSingleNode(u"title").text(), "Fish & <Chips>");
    const QList<XmlNode> children = readChannel.selectNodes(u"lastBuildDate");
    ASSERT_EQ(children.size(), 1);
    EXPECT_TRUE(bytes.indexOf("<lastBuildDate") < bytes.indexOf("<title>"));
}

TEST(XmlBuilding, SetTextReplacesContentAndAttributeValues)
{
    auto doc = parsed(R"(<a x="1"><b>old <c/></b></a>)");
    XmlNode b = doc->documentElement().selectSingleNode(u"b");
    b.setText("new");
    EXPECT_EQ(b.text(), "new");
    EXPECT_TRUE(b.selectSingleNode(u"c").isNull());
    XmlNode x = doc->documentElement().attributeNode(u"x");
    x.setText("2 & 3");
    EXPECT_EQ(doc->documentElement().attributeNode(u"x").text(), "2 & 3");
}

TEST(XmlLoading, RefusesEmptyLocationsAndUnsupportedSchemes)
{
    // The cases are blank input, ftp, script and mail schemes, and a Windows drive path. Each is
    // refused before any fetch starts, so start() returns false and no error code is set.
    for (const char* location : {"", "   ", "ftp://example.org/feed.xml", "javascript:alert(1)",
                                 "mailto:someone@example.org", "C:\\feeds\\a.xml"}) {
        platform::DocumentFetch fetch;
        EXPECT_FALSE(fetch.start(QString::fromUtf8(location))) << location;
        EXPECT_EQ(fetch.error().errorCode, 0) << location;
        EXPECT_TRUE(fetch.bytes().isEmpty());
    }
}

TEST(XmlLoading, FetchesLocalPathsAndFileAddressesAtOnce)
{
    QTemporaryDir dir;
    const QByteArray feed = "<rss><channel><title>Local</title></channel></rss>";
    const QString path = testsupport::writeFile(dir.path(), "feed.xml", feed);

    // A plain path and a file: address both read at once, without waiting. url() reports both as
    // the file: form.
    for (const QString& location : {path, QUrl::fromLocalFile(path).toString()}) {
        platform::DocumentFetch fetch;
        ASSERT_TRUE(fetch.start(location)) << location.toStdString();
        EXPECT_TRUE(fetch.isComplete());
        EXPECT_EQ(fetch.error().errorCode, 0);
        EXPECT_EQ(fetch.bytes(), feed);
        EXPECT_EQ(fetch.url(), QUrl::fromLocalFile(path).toString());
    }
}

TEST(XmlLoading, AMissingFileCompletesWithAFileError)
{
    platform::DocumentFetch fetch;
    // A missing local file still counts as a started fetch, unlike the refused locations above. It
    // completes at once with a file error that names the path.
    ASSERT_TRUE(fetch.start("/nonexistent/feed.xml"));
    EXPECT_TRUE(fetch.isComplete());
    EXPECT_EQ(fetch.error().errorCode, platform::errc::FileError);
    EXPECT_TRUE(fetch.error().reason.contains("/nonexistent/feed.xml"));

    XmlDocument doc;
    // The program's own loading reports the same error code through parseError().
    EXPECT_FALSE(doc.loadFile("/nonexistent/own.xml"));
    EXPECT_EQ(doc.parseError().errorCode, platform::errc::FileError);
}

// The transfer cap is the transfer's: a feed file over it is refused, while
// the program's own files of the same size read whole.
TEST(XmlLoading, OnlyFetchedFilesAreHeldToTheTransferCap)
{
    QTemporaryDir dir;
    platform::FetchLimits limits;
    limits.maxBytes = 1024;
    // The document is 4096 x's between tags, 4107 bytes in all, about four times the 1024-byte
    // cap.
    const QByteArray big = "<day>" + QByteArray(4096, 'x') + "</day>";
    const QString path = testsupport::writeFile(dir.path(), "big.xml", big);

    platform::DocumentFetch fetch(limits);
    ASSERT_TRUE(fetch.start(path));
    EXPECT_EQ(fetch.error().errorCode, platform::errc::TooLarge);
    EXPECT_TRUE(fetch.bytes().isEmpty());

    XmlDocument own;
    // loadFile is not held to the fetch limits, so the same file loads whole and its text is all
    // 4096 characters.
    EXPECT_TRUE(own.loadFile(path)) << own.parseError().reason.toStdString();
    EXPECT_EQ(own.documentElement().text().size(), 4096);
}

// A file that gives no size, or grows while it is read, is still held to the cap.
TEST(XmlLoading, AnEndlessFileStopsAtTheTransferCap)
{
    platform::FetchLimits limits;
    limits.maxBytes = 1024;
    platform::DocumentFetch fetch(limits);
    // /dev/zero never ends, so the fetch can only stop by counting the bytes as it reads them.
    ASSERT_TRUE(fetch.start("/dev/zero"));
    EXPECT_EQ(fetch.error().errorCode, platform::errc::TooLarge);
    EXPECT_TRUE(fetch.bytes().isEmpty());
}

TEST(XmlLoading, MalformedXmlGivesLibxmlErrorWithReasonAndSourceLine)
{
    XmlDocument doc;
    // The </channel> on the third line closes <title>, which is an error. The second argument is
    // the name reported as error.url.
    EXPECT_FALSE(doc.loadXml("<rss>\n<channel>\n<title>x</channel></rss>", "test:malformed"));
    const auto& error = doc.parseError();
    EXPECT_GT(error.errorCode, 0);
    EXPECT_EQ(error.url, "test:malformed");
    EXPECT_FALSE(error.reason.isEmpty());
    // srcText holds the whole source line where the error was found, here the third line.
    EXPECT_EQ(error.srcText, "<title>x</channel></rss>");
    // A failed load leaves no document element.
    EXPECT_TRUE(doc.documentElement().isNull());
}

TEST(XmlSaving, ReplacesTheFileAndLeavesItWholeWhenASaveFails)
{
    QTemporaryDir dir;
    auto doc = parsed("<a>1</a>");
    const QString path = dir.filePath("out.xml");
    ASSERT_TRUE(doc->save(path));
    auto again = parsed("<a>2</a>");
    // A second save over an existing file replaces its content.
    ASSERT_TRUE(again->save(path));
    XmlDocument read;
    ASSERT_TRUE(read.loadFile(path));
    EXPECT_EQ(read.documentElement().text(), "2");

    // The atomic save writes beside the target under a longer name first; at
    // the longest name a file may have, that cannot be created, even by root.
    const QString longPath = testsupport::writeFile(dir.path(), QString(250, 'n') + ".xml", "old bytes");
    EXPECT_FALSE(doc->save(longPath));
    // When the save fails, the target keeps its old bytes.
    EXPECT_EQ(testsupport::readFile(longPath), "old bytes");

    // save does not create missing folders, and a failed save leaves nothing behind.
    EXPECT_FALSE(doc->save(dir.filePath("missing/out.xml")));
    EXPECT_FALSE(QFile::exists(dir.filePath("missing")));
}

TEST(XmlTransform, AppliesAStyleSheet)
{
    auto input = parsed("<list><n>a</n><n>b</n></list>");
    // The style sheet writes an <out> element with one <v> for each <n> in the input.
    auto sheet = parsed(R"(<xsl:stylesheet version="1.0" xmlns:xsl="http://www.w3.org/1999/XSL/Transform">
        <xsl:template match="/"><out><xsl:for-each select="list/n"><v><xsl:value-of select="."/></v></xsl:for-each></out></xsl:template>
      </xsl:stylesheet>)");
    XmlDocument output;
    ASSERT_TRUE(input->transformNodeToObject(*sheet, output));
    EXPECT_EQ(output.parseError().errorCode, 0);
    EXPECT_EQ(output.selectNodes(u"out/v").size(), 2);
    // The output's root element belongs to the output document, not to the input or the sheet.
    EXPECT_EQ(output.documentElement().ownerDocument(), &output);
}

TEST(XmlTransform, AnInvalidStyleSheetLeavesTheOutputEmptyWithAnError)
{
    auto input = parsed("<list/>");
    // A document that is not an XSLT style sheet makes the transform fail. The output is left
    // empty with TransformFailed.
    auto sheet = parsed("<notASheet/>");
    XmlDocument output;
    EXPECT_FALSE(input->transformNodeToObject(*sheet, output));
    EXPECT_EQ(output.parseError().errorCode, platform::errc::TransformFailed);
    EXPECT_TRUE(output.documentElement().isNull());
}

} // namespace
