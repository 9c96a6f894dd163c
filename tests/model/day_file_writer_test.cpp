// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/DayFileWriter.h"
#include "model/clsNews.h"
#include "platform/XmlDocument.h"

#include <QBuffer>
#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using model::clsNews;
using model::clsNewsChannel;
using model::clsNewsItem;
using modeltest::fixture;

namespace {

// The day file is written straight from the news; the document tree it
// replaces stays the measure of every byte.
class DayFileWriter : public ::testing::Test {
protected:
    // As text, so that a difference shows as a diff of lines.
    std::string written() const
    {
        // The write-only buffer collects writeDayFile's output in memory. EXPECT is used rather
        // than ASSERT because gtest's ASSERT macros compile only in functions returning void.
        QBuffer buffer;
        buffer.open(QIODevice::WriteOnly);
        EXPECT_TRUE(model::writeDayFile(news.Channels(), buffer));
        return buffer.data().toStdString();
    }

    // Gives the reference output: the news is built into a document tree, saved to a file in the
    // temporary folder and read back as bytes.
    std::string throughTheTree() const
    {
        const QString path = dir.filePath("tree.xml");
        EXPECT_TRUE(news.Serialize()->save(path));
        return modeltest::readFile(path).toStdString();
    }

    // Wraps the shared helper so that a test can also give the channel HTTP validators; by default
    // the channel has none.
    clsNewsChannel& addChannel(const QString& location, const QStringList& fields,
                               const platform::HttpValidators& validators = {})
    {
        clsNewsChannel& channel = modeltest::addChannel(news, location, fields);
        channel.setValidators(validators);
        return channel;
    }

    QTemporaryDir dir;
    clsNews news;
};

TEST_F(DayFileWriter, RealFeedsAreWrittenAsTheTreeWroteThem)
{
    auto locations = std::make_shared<model::LocationCollection>();
    // Each fixture is listed under its own path as both key and location.
    for (const char* name : {"feeds/rss20.xml", "feeds/empty_channel.xml", "feeds/two_channels.xml",
                             "feeds/rss10.xml", "feeds/rss20_podcast.xml", "feeds/atom_enclosures.xml",
                             "feeds/atom_text_types.xml", "feeds/scriptingnews.xml", "feeds/rss091.xml"})
        locations->add(fixture(name), fixture(name));
    news.setLocations(locations);
    ASSERT_TRUE(news.LoadAllChannels());
    // Only the first channel gets validators, so one output holds channels both with and without
    // them.
    news.Channels().begin()->get()->setValidators({QStringLiteral("\"v1\""), QStringLiteral("Tue, 30 May 2006")});
    EXPECT_EQ(written(), throughTheTree());
}

TEST_F(DayFileWriter, NoNewsIsTheRootAlone)
{
    // With no channel added, both writers must give the same document holding only its root.
    EXPECT_EQ(written(), throughTheTree());
}

// Every text a feed can bring, in every place the day file keeps one.
TEST_F(DayFileWriter, HostileTextsAreEscapedAndDroppedAsTheTreeDid)
{
    // The texts cover empty, XML's special characters (including text that already looks escaped),
    // line breaks and tabs, control characters XML 1.0 cannot hold, non-ASCII letters and a
    // character beyond U+FFFF, unpaired surrogates, the noncharacters U+FFFE and U+FFFF, and outer
    // spaces.
    const QStringList texts = {
        QString(),
        QStringLiteral("plain"),
        QStringLiteral("a & b < c > d \"q\" 'a' ]]> &amp; &#13; &lt;p&gt;"),
        QStringLiteral("line\nbreak\r\nand\ttab\rreturn"),
        QStringLiteral("control \x01\x08\x0b\x0c\x1f dropped"),
        QStringLiteral("\x01\x02"),  // nothing left: an element without text
        QStringLiteral("Gr\u00fc\u00dfe \u20ac \u65e5\u672c \U0001F600 \uFEFFbom"),
        QString(QChar(0xD800)) + QStringLiteral("lone surrogates") + QChar(0xDC00),
        QStringLiteral("not characters \uFFFE\uFFFF"),
        QStringLiteral("  spaces kept  "),
    };
    // n counts the channels from 1 and keeps each location distinct, even when the text is empty.
    int n = 0;
    for (const QString& text : texts) {
        ++n;
        // The text also goes into the location, beside & and quotes in the query, so escaping in
        // the rdf:about attribute is compared too.
        const QString location = QStringLiteral("http://h.example/%1?a=1&b=\"%2\"").arg(n).arg(text);
        // Every other channel carries validators: our namespace then sits on
        // the channel, not on each element of the items.
        const platform::HttpValidators validators =
            n % 2 ? platform::HttpValidators{text, text} : platform::HttpValidators{};
        clsNewsChannel& channel = addChannel(location, {text, text, text, text}, validators);
        clsNewsItem item;
        item.setTitle(text);
        item.setURL(text);
        item.setDescription(text);
        item.setGuid(text);
        item.setDate(text);
        // Each item gets two enclosures: one made wholly of the text, and one with a fixed URL and
        // an empty middle field.
        item.setEnclosures({{text, text, text}, {QStringLiteral("http://h.example/a.mp3"), {}, text}});
        channel.Items().push_back(item);
        // An item with every field empty checks that both writers handle empty elements alike.
        channel.Items().push_back(clsNewsItem());
    }
    // A last channel with no fields and no items closes the list.
    addChannel(QStringLiteral("http://h.example/no-items"), {});
    EXPECT_EQ(written(), throughTheTree());
}

TEST_F(DayFileWriter, TheSavedFileIsWhatWasWrittenForTheUserOnly)
{
    addChannel(QStringLiteral("http://h.example/"), {QStringLiteral("date"), QStringLiteral("title")});
    const QString path = dir.filePath("xml/rss.xml");
    // The fresh temporary folder has no xml folder, so TrySave has to make it before writing.
    ASSERT_TRUE(news.TrySave(path, 1));
    EXPECT_EQ(modeltest::readFile(path).toStdString(), written());
    // Every group and other permission bit; the file's permissions masked with them must come out
    // empty, leaving access to the owner alone.
    const auto others = QFileDevice::ReadGroup | QFileDevice::WriteGroup | QFileDevice::ExeGroup
        | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    EXPECT_EQ(QFile::permissions(path) & others, QFileDevice::Permissions());

}

} // namespace
