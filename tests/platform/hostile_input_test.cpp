// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ErrorCodes.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlDocument.h"
#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using platform::XmlDocument;
namespace errc = platform::errc;

namespace {

// Ten entities, each after the first holding ten references to the one before, so lol9 would
// expand to 10^9 copies of 'lol', about 3 GB from under a kilobyte of input.
QByteArray billionLaughs()
{
    QByteArray xml = "<?xml version=\"1.0\"?>\n<!DOCTYPE rss [\n<!ENTITY lol0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        xml += "<!ENTITY lol" + QByteArray::number(i) + " \"";
        for (int j = 0; j < 10; ++j)
            xml += "&lol" + QByteArray::number(i - 1) + ";";
        xml += "\">\n";
    }
    return xml + "]>\n<rss><channel><title>&lol9;</title></channel></rss>";
}

// One 20000-character entity used 20000 times: about 120 KB of input that would expand to 400
// million characters.
QByteArray quadraticBlowup()
{
    QByteArray xml = "<!DOCTYPE rss [<!ENTITY big \"" + QByteArray(20000, 'a') + "\">]>\n<rss><channel><title>";
    for (int i = 0; i < 20000; ++i)
        xml += "&big;";
    return xml + "</title></channel></rss>";
}

// count attributes named a0, a1 and so on, all on the single channel element.
QByteArray manyAttributes(int count)
{
    QByteArray xml = "<rss><channel";
    for (int i = 0; i < count; ++i)
        xml += " a" + QByteArray::number(i) + "=\"v\"";
    return xml + "/></rss>";
}

struct Refusal {
    const char* name;
    QByteArray xml;
    int expectedCode;
    // Matched as a substring of the reported reason.
    const char* reasonContains;
};

class RefusedDocuments : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedDocuments, FailFastWithAClearReason)
{
    const Refusal& refusal = GetParam();
    XmlDocument doc;
    QElapsedTimer clock;
    clock.start();
    EXPECT_FALSE(doc.loadXml(refusal.xml, "test:hostile"));
    // Two seconds bounds the refusal itself, so a check that runs only after full expansion fails
    // here.
    EXPECT_LT(clock.elapsed(), 2000) << "refusing must not cost the parse it avoids";
    EXPECT_EQ(doc.parseError().errorCode, refusal.expectedCode);
    EXPECT_TRUE(doc.parseError().reason.contains(QString::fromUtf8(refusal.reasonContains)))
        << doc.parseError().reason.toStdString();
    // A refused load leaves no tree behind.
    EXPECT_TRUE(doc.documentElement().isNull());
}

// The expected reasons name the entity referred to, lol0 and a, so a value that refers to another
// entity is refused even when it is as small as '&a;&a;'. The last argument names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Hostile, RefusedDocuments,
    ::testing::Values(
        Refusal{"BillionLaughs", billionLaughs(), errc::HostileDocument, "refers to the entity 'lol0'"},
        Refusal{"QuadraticBlowup", quadraticBlowup(), errc::HostileDocument, "20000 characters long"},
        Refusal{"ParameterEntityNesting",
                "<!DOCTYPE r [<!ENTITY a \"x\"><!ENTITY b \"&a;&a;\">]><r/>", errc::HostileDocument,
                "refers to the entity 'a'"},
        Refusal{"FiftyThousandAttributes", manyAttributes(50000), errc::TooComplex, "50000 attributes"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileInput, ShortPlainEntityDeclarationsAreKept)
{
    XmlDocument doc;
    // Character references and the predefined &amp; inside entity values are accepted and
    // expanded.
    ASSERT_TRUE(doc.loadXml("<!DOCTYPE rss [<!ENTITY nbsp \"&#160;\"><!ENTITY firm \"Smith &amp; Sons\">]>"
                            "<rss><channel><title>A&nbsp;B by &firm;</title></channel></rss>"))
        << doc.parseError().reason.toStdString();
    EXPECT_EQ(doc.selectSingleNode(u"rss/channel/title").text(), QString::fromUtf8("A\u00a0B by Smith & Sons"));
    // The same document object loads again, and 200 attributes pass where 50000 were refused.
    EXPECT_TRUE(doc.loadXml(manyAttributes(200))) << "ordinary attribute counts parse";
}

TEST(HostileInput, ExternalEntitiesAreNeverRead)
{
    QTemporaryDir dir;
    const QString secretPath = testsupport::writeFile(dir.path(), "secret.txt", "TOP-SECRET");

    const QByteArray xml = "<!DOCTYPE rss [<!ENTITY leak SYSTEM \"" + QUrl::fromLocalFile(secretPath).toEncoded()
                           + "\">]><rss><channel><title>x&leak;y</title></channel></rss>";
    XmlDocument doc;
    // The result is not checked: refusing the document and leaving the entity unread both pass, as
    // long as the file's text appears nowhere.
    doc.loadXml(xml);
    EXPECT_FALSE(doc.toBytes().contains("TOP-SECRET"));
    EXPECT_FALSE(doc.selectSingleNode(u"rss/channel/title").text().contains("TOP-SECRET"));
}

TEST(HostileInput, ExternalDtdsAndParameterEntitiesMakeNoRequest)
{
    testsupport::LoopbackServer server;
    server.serve("/evil.dtd", "<!ENTITY x \"from the network\">", "application/xml-dtd");
    const QByteArray dtd = server.url("/evil.dtd").toEncoded();
    // Both an external DTD subset and an external parameter entity are tried, each pointing at the
    // loopback server.
    for (const QByteArray& xml :
         {"<!DOCTYPE rss SYSTEM \"" + dtd + "\"><rss><channel><title>t</title></channel></rss>",
          "<!DOCTYPE rss [<!ENTITY % ext SYSTEM \"" + dtd + "\"> %ext;]><rss><channel><title>t</title></channel></rss>"}) {
        XmlDocument doc;
        doc.loadXml(xml);
        EXPECT_FALSE(doc.toBytes().contains("from the network"));
    }
    // Let a request that was wrongly started reach the server before counting.
    QElapsedTimer settle;
    settle.start();
    while (settle.elapsed() < 100)
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    // Zero requests shows that neither form reached out, even where the served text would not have
    // shown up in the document.
    EXPECT_EQ(server.requestCount(), 0);
}

// A public doctype naming a remote DTD, in the form RSS 0.91 feeds carry it.
const char* const kNetscapeDoctype =
    "<!DOCTYPE rss PUBLIC \"-//Netscape Communications//DTD RSS 0.91//EN\"\n"
    " \"http://my.netscape.com/publish/formats/rss-0.91.dtd\">\n";

TEST(HostileInput, UndeclaredHtmlEntitiesParseOfflineWithTheirCharacters)
{
    const QByteArray body = "<rss version=\"0.91\"><channel><title>Caf&eacute;&nbsp;&copy; &amp; &mdash;</title>"
                            "<item><title>&hellip;</title></item></channel></rss>";
    const QString expected = QString::fromUtf8("Caf\u00e9\u00a0\u00a9 & \u2014");
    // The body is tried bare and behind that doctype; both must parse without fetching anything
    // and give the same characters.
    for (const QByteArray& xml : {body, QByteArray(kNetscapeDoctype) + body}) {
        XmlDocument doc;
        ASSERT_TRUE(doc.loadXml(xml)) << doc.parseError().reason.toStdString();
        EXPECT_EQ(doc.selectSingleNode(u"rss/channel/title").text(), expected);

        // The characters survive normalisation by the program's own sheet.
        XmlDocument sheet;
        // besideProgram finds the program's own rss091.xsl, and the transform must carry the
        // characters through to its output.
        ASSERT_TRUE(sheet.loadFile(platform::besideProgram("xsl/rss091.xsl")));
        XmlDocument output;
        ASSERT_TRUE(doc.transformNodeToObject(sheet, output)) << output.parseError().reason.toStdString();
        EXPECT_EQ(output.documentElement().selectSingleNode(u"channel/title").text(), expected);
    }
    XmlDocument inAttribute;
    ASSERT_TRUE(inAttribute.loadXml("<rss note=\"Caf&eacute; &amp; &copy;\"><![CDATA[&eacute;]]></rss>"));
    // Entities in attribute values are resolved too, but CDATA content is taken literally.
    EXPECT_EQ(inAttribute.documentElement().attributeNode(u"note").text(), QString::fromUtf8("Caf\u00e9 & \u00a9"));
    EXPECT_EQ(inAttribute.documentElement().text(), "&eacute;") << "CDATA stays literal";

    XmlDocument unknown;
    // A name that is neither declared nor a known HTML entity still fails the load with a positive
    // error code.
    EXPECT_FALSE(unknown.loadXml("<rss><title>&notAnEntity;</title></rss>"));
    EXPECT_GT(unknown.parseError().errorCode, 0);
}

// Whether an entity in an attribute is the document's own or an HTML one is
// decided by the declarations the document really makes.
TEST(HostileInput, DeclaredEntitiesInAttributesAreTheDocumentsOwn)
{
    struct Case {
        const char* name;
        QByteArray doctype;
        QString note;
    };
    // A real declaration in the internal subset overrides the HTML meaning, whatever blanks or
    // line breaks separate its parts. A mention inside a comment or inside another entity's value
    // does not, and neither does a parameter entity of the same name.
    const Case cases[] = {
        {"undeclared", "", QString::fromUtf8("\u00e9")},
        {"declared with two blanks", "<!DOCTYPE rss [<!ENTITY  eacute  \"E\">]>", "E"},
        {"declared on a line of its own", "<!DOCTYPE rss [\n<!ENTITY\teacute\n\"E\">\n]>", "E"},
        {"only mentioned in a comment", "<!DOCTYPE rss [<!-- <!ENTITY eacute \"E\"> -->]>",
         QString::fromUtf8("\u00e9")},
        {"only mentioned in another entity's text", "<!DOCTYPE rss [<!ENTITY x \"<!ENTITY eacute\">]>",
         QString::fromUtf8("\u00e9")},
        {"a parameter entity of that name", "<!DOCTYPE rss [<!ENTITY % eacute \"E\">]>",
         QString::fromUtf8("\u00e9")},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        XmlDocument doc;
        ASSERT_TRUE(doc.loadXml(c.doctype + "<rss note=\"&eacute;&eacute;\"/>")) << doc.parseError().reason.toStdString();
        // Two references in the attribute check that every occurrence, not just the first, gets
        // the same meaning.
        EXPECT_EQ(doc.documentElement().attributeNode(u"note").text(), c.note + c.note);
    }
}

TEST(HostileInput, StyleSheetsCannotReadOrWriteFiles)
{
    QTemporaryDir dir;
    const QString secretPath = testsupport::writeFile(dir.path(), "secret.xml", "<secret>TOP-SECRET</secret>");
    const QByteArray secretUrl = QUrl::fromLocalFile(secretPath).toEncoded();
    const QByteArray writtenUrl = QUrl::fromLocalFile(dir.filePath("written.xml")).toEncoded();

    // document() asks for the secret file by its file address.
    const QByteArray readingSheet =
        "<xsl:stylesheet version=\"1.0\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><out><xsl:value-of select=\"document('" + secretUrl + "')\"/></out>"
        "</xsl:template></xsl:stylesheet>";
    // xsl:document asks to write a new file into the temporary folder.
    const QByteArray writingSheet =
        "<xsl:stylesheet version=\"1.1\" xmlns:xsl=\"http://www.w3.org/1999/XSL/Transform\">"
        "<xsl:template match=\"/\"><xsl:document href=\"" + writtenUrl + "\"><owned/></xsl:document><out/>"
        "</xsl:template></xsl:stylesheet>";

    for (const QByteArray& sheetXml : {readingSheet, writingSheet}) {
        XmlDocument input;
        ASSERT_TRUE(input.loadXml("<rss/>"));
        XmlDocument sheet;
        ASSERT_TRUE(sheet.loadXml(sheetXml));
        XmlDocument output;
        // Each transform must fail outright with TransformFailed rather than produce output
        // without the file.
        EXPECT_FALSE(input.transformNodeToObject(sheet, output));
        EXPECT_EQ(output.parseError().errorCode, errc::TransformFailed);
        EXPECT_FALSE(output.toBytes().contains("TOP-SECRET"));
    }
    // The file the writing sheet names must not exist afterwards.
    EXPECT_FALSE(QFile::exists(dir.filePath("written.xml")));
}

TEST(HostileInput, AFeedsOwnStyleSheetInstructionIsIgnored)
{
    XmlDocument doc;
    // A processing instruction pointing a style sheet at a local file does not stop the load, and
    // the root stays rss.
    ASSERT_TRUE(doc.loadXml("<?xml-stylesheet type=\"text/xsl\" href=\"file:///etc/passwd\"?><rss><channel/></rss>"));
    EXPECT_EQ(doc.documentElement().nodeName(), "rss");
}

} // namespace
