// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/LoopbackServer.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QEventLoop>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Ends in a slash, so fixture names are joined by plain concatenation, e.g. feeds + "rss20.xml".
const QString feeds = testsupport::fixture("feeds/");

// exitCode stays -1 after a crash or when runTool gave up waiting.
struct ToolRun {
    int exitCode = -1;
    QByteArray out;
    QByteArray err;

    // Parses stdout as one JSON object. On a parse error the EXPECTs fail and the empty object
    // comes back, so later lookups fail instead of crashing.
    QJsonObject json() const
    {
        QJsonParseError error;
        const QJsonDocument doc = QJsonDocument::fromJson(out, &error);
        EXPECT_EQ(error.error, QJsonParseError::NoError) << out.toStdString();
        // Exactly one newline, and it is the last byte: the tool prints one line per run.
        EXPECT_TRUE(out.endsWith('\n') && out.count('\n') == 1) << "one object on one line";
        return doc.object();
    }
};

QByteArray readFixture(const QString& name)
{
    return testsupport::readFile(feeds + name);
}

// Runs headliner-news without blocking this thread: the loopback server
// answers from this thread's event loop.
ToolRun runTool(const QStringList& arguments)
{
    QProcess process;
    QEventLoop loop;
    // The loop ends on whichever happens first: the process finishing, a process error such as
    // failing to start, or the 30-second timer.
    QObject::connect(&process, &QProcess::finished, &loop, &QEventLoop::quit);
    QObject::connect(&process, &QProcess::errorOccurred, &loop, &QEventLoop::quit);
    QTimer::singleShot(30000, &loop, &QEventLoop::quit);
    process.start(QStringLiteral(HEADLINER_PROGRAM_DIR "/headliner-news"), arguments);
    loop.exec();
    ToolRun run;
    // Still running means the timer ended the loop; the process is killed, and run goes back with
    // -1 and empty output.
    if (process.state() != QProcess::NotRunning) {
        ADD_FAILURE() << "headliner-news did not finish";
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.exitCode = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1;
    run.out = process.readAllStandardOutput();
    run.err = process.readAllStandardError();
    return run;
}

TEST(ChannelVerb, PrintsTheChannelAsOneJsonObject)
{
    const ToolRun run = runTool({"channel", "--json", feeds + "rss20.xml"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    // Checked on the raw bytes because QJsonObject sorts its keys, so key order is lost once
    // parsed.
    EXPECT_TRUE(run.out.startsWith(R"({"ok":true,"channel":{"index":1,"path":"1/","location":)"))
        << "fields in their documented order: " << run.out.left(80).toStdString();
    EXPECT_EQ(run.out.count('\n'), 1) << "one object on one line";
    const QJsonObject json = run.json();
    EXPECT_EQ(json.value("ok"), true);
    const QJsonObject channel = json.value("channel").toObject();
    EXPECT_EQ(channel.value("index"), 1);
    EXPECT_EQ(channel.value("path"), "1/");
    // The location comes back exactly as it was given on the command line.
    EXPECT_EQ(channel.value("location"), feeds + "rss20.xml");
    EXPECT_EQ(channel.value("title"), "Orchard Row Bulletin");
    EXPECT_EQ(channel.value("link"), "http://orchard.example.com/");
    EXPECT_EQ(channel.value("description"), "Apples, pears and parish council minutes.");
    EXPECT_EQ(channel.value("changeDate"), "Tue, 07 Mar 2006 12:00:00 +0100");
    const QJsonArray items = channel.value("items").toArray();
    ASSERT_EQ(items.size(), 3);
    const QJsonObject first = items.at(0).toObject();
    EXPECT_EQ(first.value("index"), 1);
    // Item paths are the channel path followed by a 1-based item number, e.g. the third item is
    // "1/3".
    EXPECT_EQ(first.value("path"), "1/1");
    EXPECT_EQ(first.value("title"), "Cider press & barn dance on Friday");
    EXPECT_EQ(first.value("url"), "http://orchard.example.com/news/cider-press");
    // The description keeps its markup as text; the tool does not render it.
    EXPECT_EQ(first.value("description"), "<p>Bring a <b>jug</b> & a lantern.</p>");
    EXPECT_EQ(items.at(2).toObject().value("path"), "1/3");
}

TEST(ChannelVerb, LoadsEveryDialectOverHttp)
{
    testsupport::LoopbackServer server;
    // Each dialect fixture with the channel title it has to produce.
    const std::pair<const char*, const char*> dialects[] = {
        {"rss091.xml", "Café Tallow Gazette"},
        {"rss10.xml", "Kiln Street Pottery News"},
        {"scriptingnews.xml", "Bellfounders' Circular"},
        {"moreover.xml", "Village oddities news"},
    };
    for (const auto& [file, title] : dialects) {
        // Each file is served at its own path, and its URL has to come back unchanged as the
        // location.
        server.serve(QString("/") + file, readFixture(file));
        const QString url = server.urlText(QString("/") + file);
        const ToolRun run = runTool({"channel", "--json", url});
        EXPECT_EQ(run.exitCode, 0) << file << run.err.toStdString();
        const QJsonObject channel = run.json().value("channel").toObject();
        EXPECT_EQ(channel.value("title"), title) << file;
        EXPECT_EQ(channel.value("location"), url);
    }
}

TEST(ChannelVerb, FailuresAnswerOkFalse)
{
    QTemporaryDir dir;
    // An rss root with no channel inside, which is a different failure from unparsable XML.
    const QString bare = testsupport::writeFile(dir.path(), "bare.xml", "<rss version='2.0'/>");

    const ToolRun malformed = runTool({"channel", "--json", feeds + "malformed.xml"});
    EXPECT_EQ(malformed.exitCode, 1);
    const QJsonObject error = malformed.json().value("error").toObject();
    EXPECT_EQ(malformed.json().value("ok"), false);
    // The error number only has to be positive; its exact value is not pinned.
    EXPECT_GT(error.value("number").toInt(), 0);
    EXPECT_TRUE(error.value("description").toString().startsWith("Failed to load document\r\n"));
    EXPECT_EQ(error.value("source"), "NewsChannel.Load");

    const ToolRun noChannel = runTool({"channel", "--json", bare});
    EXPECT_EQ(noChannel.exitCode, 1);
    // Without a channel the answer is just ok:false, with no error object at all.
    EXPECT_EQ(noChannel.out, "{\"ok\":false}\n");
}

TEST(ChannelVerb, PlainOutputIsAnOutline)
{
    const ToolRun run = runTool({"channel", feeds + "empty_channel.xml"});
    EXPECT_EQ(run.exitCode, 0);
    // Plain output begins each channel with its path and title on one line.
    EXPECT_TRUE(run.out.startsWith("1/ Empty Bandstand\n")) << run.out.toStdString();
    EXPECT_TRUE(run.out.contains("http://bandstand.example.net/"));
}

// Each item's date and files follow its link; a length that is no number
// of bytes is left to --json.
TEST(ChannelVerb, TheOutlineShowsItemDatesAndEnclosures)
{
    // Items are indented by four spaces and their link, date and files by eight.
    const ToolRun run = runTool({"channel", feeds + "rss20_podcast.xml"});
    EXPECT_EQ(run.exitCode, 0);
    EXPECT_TRUE(run.out.contains("    1/1 Episode 2: the tenor\n"
                                 "        http://belfry.example.org/2\n"
                                 "        date: Mon, 20 Mar 2006 18:00:00 GMT\n"
                                 "        file: http://belfry.example.org/audio/2.mp3?from=feed&id=2 audio/mpeg "
                                 "(24986239 bytes)\n"
                                 "        file: http://belfry.example.org/video/2.mp4 video/mp4\n"))
        << run.out.toStdString();
    // A file with no type or length prints as its address alone.
    EXPECT_TRUE(run.out.contains("        file: http://belfry.example.org/audio/1.ogg\n")) << run.out.toStdString();
}

// Every feed and day-file fixture gives exactly the JSON recorded for it in
// fixtures/channel_json, down to the byte: the style sheets' fast paths and
// the streamed JSON must not change a result. There the fixtures folder is
// written FIXTURES/ and a present-date stamp "*".
TEST(ChannelVerb, EveryFixtureGivesItsRecordedJson)
{
    // The fixtures root; an empty name leaves only the folder.
    const QString root = testsupport::fixture(QString());
    // Matches every changeDate field, whatever date it holds.
    const QRegularExpression stamp(QStringLiteral(R"re("changeDate":"[^"]*")re"));
    for (const QString& folder : {QStringLiteral("feeds"), QStringLiteral("cache")}) {
        // Sorted by name so any failure reports in a stable order; an empty list fails, so a wrong
        // path cannot pass with nothing checked.
        const QStringList names = QDir(root + folder).entryList({QStringLiteral("*.xml")}, QDir::Files, QDir::Name);
        ASSERT_FALSE(names.isEmpty()) << folder.toStdString();
        for (const QString& name : names) {
            // completeBaseName drops only the last suffix, e.g. "rss20.xml" becomes
            // channel_json/feeds/rss20.json.
            const QString recorded = root + "channel_json/" + folder + "/" + QFileInfo(name).completeBaseName() + ".json";
            const QString expected = QString::fromUtf8(testsupport::readFile(recorded));
            ASSERT_FALSE(expected.isEmpty()) << "nothing recorded in " << recorded.toStdString();

            const ToolRun run = runTool({"channel", "--json", root + folder + "/" + name});
            // Replacing the absolute fixtures path keeps the recorded files independent of where
            // the source tree lives.
            QString actual = QString::fromUtf8(run.out).replace(root, QStringLiteral("FIXTURES/"));
            // Dates are blanked only where the record holds "*", so every other recorded date is
            // still compared exactly.
            if (expected.contains(QStringLiteral("\"changeDate\":\"*\"")))
                actual.replace(stamp, QStringLiteral("\"changeDate\":\"*\""));
            EXPECT_EQ(actual.toStdString(), expected.toStdString()) << (folder + "/" + name).toStdString();
        }
    }
}

TEST(Usage, WrongUsageExitsWithTwoAndAUsageLine)
{
    // Each case is wrong usage: a missing verb or location, too many locations, an unknown option,
    // an option without its value, or an option the verb does not accept.
    const QStringList cases[] = {
        {},
        {"frobnicate"},
        {"channel"},
        {"channel", "a.xml", "b.xml"},
        {"channel", "--bogus", "a.xml"},
        {"fetch"},
        {"fetch", "--json", "a.xml", "--cache"},
        {"cache"},
        {"opml"},
        {"opml", "--json", "a.xml"},
        {"fetch", "--opml"},
        {"discover"},
        {"discover", "a.html", "b.html"},
        {"discover", "--json", "a.html"},
    };
    for (const QStringList& arguments : cases) {
        const ToolRun run = runTool(arguments);
        EXPECT_EQ(run.exitCode, 2) << arguments.join(' ').toStdString();
        EXPECT_TRUE(run.err.startsWith("usage: headliner-news")) << run.err.toStdString();
        // Wrong usage writes nothing to stdout, so scripts that read stdout get no partial result.
        EXPECT_TRUE(run.out.isEmpty());
    }
}

TEST(Usage, HelpListsTheVerbs)
{
    const ToolRun run = runTool({"--help"});
    EXPECT_EQ(run.exitCode, 0);
    // Each verb's synopsis has to appear word for word.
    for (const char* verb : {"channel [--json] LOCATION",
                             "fetch [--json] [--cache FILE] [--ocs FILE] [--opml FILE] LOCATION...",
                             "cache [--json] [--find PHRASE] FILE", "opml LOCATION...", "discover LOCATION"})
        EXPECT_TRUE(run.out.contains(verb)) << verb;
}

// Bytes a terminal would act on: ESC, BEL, DEL, and C1 controls in UTF-8.
bool holdsControlBytes(const QByteArray& bytes)
{
    // The scan goes byte by byte over raw output; multi-byte UTF-8 text passes except for the C1
    // range.
    for (qsizetype i = 0; i < bytes.size(); ++i) {
        const auto byte = static_cast<unsigned char>(bytes.at(i));
        if (byte == 0x1b || byte == 0x07 || byte == 0x7f)
            return true;
        // U+0080 to U+009F are encoded as C2 80 to C2 9F, and continuation bytes are never below
        // 0x80, so "9F or less" catches exactly those, e.g. C2 9B. The bound check keeps a
        // trailing C2 from reading past the end.
        if (byte == 0xc2 && i + 1 < bytes.size() && static_cast<unsigned char>(bytes.at(i + 1)) <= 0x9f)
            return true;
    }
    return false;
}

// A hostile server: its feeds carry terminal control sequences (set the
// title, clear the screen, write the clipboard) where the tool prints them,
// in a parse error's source line and in a title. Whatever the verb, they
// come out visible and inert.
TEST(TerminalOutput, ControlSequencesFromOutsideComeOutVisible)
{
    // Escape-led sequences ended by BEL or by a final letter; the test only needs them to reach
    // output unchanged.
    const QByteArray sequences = "\x1b]0;TITLE\x07\x1b[2J\x1b]52;c;b3duZWQ=\x07";
    testsupport::LoopbackServer server;
    // Control characters in a UTF-8 feed are dropped before it is parsed; in
    // Shift_JIS they are left as they came and end in the parse error.
    server.serve("/broken.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<rss version=\"2.0\"><channel><title>Broken "
                                    + sequences + "</title></channel></rss>\n");
    // U+009B is CSI to a terminal; XML may carry it, and DEL, as they are.
    server.serve("/c1.xml", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<rss version=\"2.0\"><channel>"
                            "<title>Dark \xc2\x9b" "2J\x7f \\ slash</title><link>http://c1.example/</link>"
                            "<description>Over&#13;written</description>"
                            "<item><title>Item \xc2\x9d" "0;x\xc2\x9c</title></item></channel></rss>\n");
    const QString broken = server.urlText("/broken.xml");
    const QString c1 = server.urlText("/c1.xml");
    // The control sequences ride in the location itself, which the tool repeats in its error.
    const QString hostileLocation = server.urlText("/gone") + QString::fromLatin1(sequences);

    // An empty visibleInOut or visibleInErr expects nothing from that stream, since any text
    // contains the empty array.
    struct Case {
        QStringList arguments;
        QByteArray visibleInOut;
        QByteArray visibleInErr;
    };
    const Case cases[] = {
        {{"channel", broken}, {}, "Broken \\x1b]0;TITLE\\x07\\x1b[2J\\x1b]52;c;b3duZWQ=\\x07"},
        {{"fetch", broken}, {}, "Broken \\x1b]0;TITLE\\x07"},
        {{"fetch", "--json", broken}, {}, "Broken \\x1b]0;TITLE\\x07"},
        {{"channel", c1}, "1/ Dark \\x9b2J\\x7f \\\\ slash\n", {}},
        {{"fetch", c1}, "Item \\x9d0;x\\x9c\n", {}},
        // A carriage return alone would let a line overwrite what was printed.
        {{"channel", c1}, "description: Over\\x0dwritten\n", {}},
        {{"channel", "--json", c1}, "\"title\":\"Dark \\u009b2J\\u007f \\\\ slash\"", {}},
        // An outline's text is the title as it shows: controls are blanks there.
        {{"opml", c1}, "text=\"Dark 2J \\ slash\"", {}},
        {{"fetch", hostileLocation}, {}, "/gone\\x1b]0;TITLE\\x07"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.arguments.join(' ').toStdString());
        const ToolRun run = runTool(c.arguments);
        // Both streams are checked for every case, whichever one carries the text.
        EXPECT_FALSE(holdsControlBytes(run.out)) << run.out.toStdString();
        EXPECT_FALSE(holdsControlBytes(run.err)) << run.err.toStdString();
        EXPECT_TRUE(run.out.contains(c.visibleInOut)) << run.out.toStdString();
        EXPECT_TRUE(run.err.contains(c.visibleInErr)) << run.err.toStdString();
    }
}

TEST(TerminalOutput, OurOwnLayoutIsKept)
{
    // The model's multi-line errors end their lines with CR LF: the pair is
    // no control sequence and stays as it is.
    const ToolRun run = runTool({"channel", feeds + "malformed.xml"});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.contains("\nFailed to load document\r\n")) << run.err.toStdString();
    // CR LF is kept whole; a lone CR elsewhere would appear as \x0d.
    EXPECT_FALSE(run.err.contains("\\x0d"));
}

class FetchAndCache : public ::testing::Test {
protected:
    FetchAndCache()
    {
        // Built in the constructor, so every test and the Opml fixture below get both routes.
        server.serve("/rss20.xml", readFixture("rss20.xml"));
        testsupport::Response missing;
        // /gone.xml answers 404, which gives a location that always fails.
        missing.status = 404;
        server.route("/gone.xml", missing);
    }
    testsupport::LoopbackServer server;
    QTemporaryDir dir;
};

TEST_F(FetchAndCache, FetchReportsProgressFailuresAndWritesBothFormats)
{
    const QString good = server.urlText("/rss20.xml");
    const QString gone = server.urlText("/gone.xml");
    const QString local = feeds + "rss10.xml";
    // The xml folder does not exist yet, so fetch has to create it for both files.
    const QString cache = dir.filePath("xml/rss_053006.xml");
    const QString ocs = dir.filePath("xml/ocs_053006.xml");

    // Three locations: one loads over HTTP, one fails with 404, and one is a local file.
    const ToolRun fetch = runTool({"fetch", "--json", "--cache", cache, "--ocs", ocs, good, gone, local});

    // A single failure among the locations makes the whole run exit 1.
    EXPECT_EQ(fetch.exitCode, 1);
    const QString err = QString::fromUtf8(fetch.err);
    const qsizetype first = err.indexOf("[1/3] " + good + "\n");
    const qsizetype failure = err.indexOf("Failed to load document\r\n" + gone);
    const qsizetype third = err.indexOf("[3/3] " + local + "\n");
    // Progress lines are [index/total] followed by the location, written to stderr in argument
    // order.
    EXPECT_TRUE(first >= 0 && first < err.indexOf("[2/3] " + gone + "\n")) << fetch.err.toStdString();
    EXPECT_TRUE(failure > 0 && third > 0) << fetch.err.toStdString();

    const QJsonObject json = fetch.json();
    EXPECT_EQ(json.value("ok"), false);
    const QJsonArray channels = json.value("channels").toArray();
    // Only loaded channels are listed; the 404 appears under errors instead.
    ASSERT_EQ(channels.size(), 2);
    EXPECT_EQ(channels.at(0).toObject().value("location"), good);
    // The local file was the third location but is the second channel, so channel paths count
    // loaded channels, not arguments.
    EXPECT_EQ(channels.at(1).toObject().value("path"), "2/");
    const QJsonArray errors = json.value("errors").toArray();
    ASSERT_EQ(errors.size(), 1);
    const QJsonObject error = errors.at(0).toObject();
    EXPECT_EQ(error.value("location"), gone);
    EXPECT_NE(error.value("number").toInt(), 0);
    EXPECT_EQ(error.value("source"), "NewsChannel.Load");
    EXPECT_TRUE(error.value("description").toString().startsWith("Failed to load document\r\n"));

    const ToolRun reread = runTool({"cache", "--json", cache});
    EXPECT_EQ(reread.exitCode, 0) << reread.err.toStdString();
    EXPECT_EQ(reread.json().value("ok"), true);
    // Reading the cache back has to give the very channels that fetch printed, with no errors.
    EXPECT_EQ(reread.json().value("channels"), channels);
    EXPECT_EQ(reread.json().value("errors"), QJsonArray());

    QFile exported(ocs);
    ASSERT_TRUE(exported.open(QIODevice::ReadOnly));
    EXPECT_TRUE(exported.readAll().contains("<rdf:RDF"));

    // News and feed addresses are for the user's eyes only.
    const QFileDevice::Permissions othersMay = QFileDevice::ReadGroup | QFileDevice::WriteGroup
        | QFileDevice::ExeGroup | QFileDevice::ReadOther | QFileDevice::WriteOther | QFileDevice::ExeOther;
    // The checks cover both files and the folder fetch created for them.
    for (const QString& written : {cache, ocs, dir.filePath("xml")})
        EXPECT_FALSE(QFile::permissions(written) & othersMay) << written.toStdString();
}

TEST_F(FetchAndCache, FetchOfLocationsThatAllLoadSucceeds)
{
    const ToolRun run = runTool({"fetch", "--json", server.urlText("/rss20.xml"), feeds + "moreover.xml"});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    EXPECT_EQ(run.json().value("ok"), true);
    EXPECT_EQ(run.json().value("channels").toArray().size(), 2);
    EXPECT_EQ(run.json().value("errors"), QJsonArray());
}

TEST_F(FetchAndCache, FetchToAPathItCannotWriteSaysSoAndFails)
{
    // A plain file where the folder should be: nothing can be written below it.
    const QString blocker = testsupport::writeFile(dir.path(), "plain-file", "not a folder");
    // Both output options run into the same blocker, and each has to report its own target.
    for (const QString option : {"--cache", "--ocs"}) {
        SCOPED_TRACE(option.toStdString());
        const QString target = blocker + "/rss_053006.xml";
        const ToolRun run = runTool({"fetch", option, target, server.urlText("/rss20.xml")});
        EXPECT_EQ(run.exitCode, 1);
        EXPECT_TRUE(run.err.contains((target + ": cannot write the file\n").toUtf8())) << run.err.toStdString();
    }
}

TEST_F(FetchAndCache, CacheOfAMissingFileReportsTheRecord)
{
    const QString missing = dir.filePath("rss_010101.xml");
    const ToolRun run = runTool({"cache", "--json", missing});
    EXPECT_EQ(run.exitCode, 1);
    EXPECT_EQ(run.json().value("ok"), false);
    EXPECT_EQ(run.json().value("channels"), QJsonArray());
    const QJsonObject error = run.json().value("errors").toArray().at(0).toObject();
    // A missing cache file reports -1, not the loader's positive numbers.
    EXPECT_EQ(error.value("number"), -1);
    EXPECT_EQ(error.value("source"), "News.LoadFromCache");
    EXPECT_TRUE(error.value("description").toString().startsWith("Cannot load news from cache\r\n" + missing));
    EXPECT_TRUE(run.err.startsWith("Cannot load news from cache"));
}

// cache --find keeps what the news tree's find box would show.
TEST_F(FetchAndCache, CacheFindKeepsMatchingItemsAndWholeChannelsWhoseTitleMatches)
{
    // Two channels in one day file, used to show which items --find keeps.
    const QString day = testsupport::writeFile(dir.path(), "rss_010101.xml", R"(<?xml version="1.0" encoding="UTF-8"?>
<rdf:RDF xmlns:rdf="http://www.w3.org/1999/02/22-rdf-syntax-ns#">
  <channel xmlns="http://my.netscape.com/rdf/simple/0.9/" rdf:about="http://tinsmith.example.com/feed.xml">
    <title>Tinsmith's Almanac</title>
    <link>http://tinsmith.example.com/</link>
    <description>Solder and rivets.</description>
    <item><title>Copper gutters</title><link>http://t.example.com/1</link>
      <description>&lt;b&gt;Green&lt;/b&gt; is the new brown.</description></item>
    <item><title>Crème BRÛLÉE for roofers</title><link>http://t.example.com/2</link><description></description></item>
    <item><title>Rivet shortage eases</title><link>http://t.example.com/3</link><description></description></item>
  </channel>
  <channel xmlns="http://my.netscape.com/rdf/simple/0.9/" rdf:about="http://meadow.example.org/feed.xml">
    <title>Quiet Meadow Parish</title>
    <link>http://meadow.example.org/</link>
    <description>Rivets for the roof.</description>
    <item><title>Fête on Sunday</title><link>http://m.example.org/1</link><description></description></item>
    <item><title>Bells</title><link>http://m.example.org/2</link><description></description></item>
  </channel>
</rdf:RDF>
)");
    const struct {
        QString phrase;
        // Item paths in the order printed; channel numbering follows the file.
        QStringList paths;  // of the items printed, in order
    } cases[] = {
        {"green IS", {"1/1"}},              // the description as it reads, its markup left out
        {"b>green", {}},
        {"creme brulee", {"1/2"}},          // letter case and accents aside
        {"fete", {"2/1"}},
        {"MEADOW", {"2/1", "2/2"}},         // the channel's own title: all of its items
        {"rivet", {"1/3"}},                 // a channel's description does not bring its items
        {"gutters\nGreen", {}},
        {"nothing like it", {}},
    };
    for (const auto& each : cases) {
        SCOPED_TRACE(each.phrase.toStdString());
        const ToolRun run = runTool({"cache", "--json", "--find", each.phrase, day});
        EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
        QStringList printed;
        // Only channels that still hold items are expected in the output.
        for (const QJsonValue channel : run.json().value("channels").toArray()) {
            const QJsonArray items = channel.toObject().value("items").toArray();
            EXPECT_FALSE(items.isEmpty()) << "a channel without a match is left out";
            for (const QJsonValue item : items)
                printed << item.toObject().value("path").toString();
        }
        EXPECT_EQ(printed, each.paths);
    }

    const ToolRun outline = runTool({"cache", "--find", "fete", day});
    EXPECT_EQ(outline.exitCode, 0);
    // \xC3\xAA is the UTF-8 form of ê, so the title is printed as it is stored.
    EXPECT_TRUE(outline.out.contains("2/1 F\xC3\xAAte on Sunday")) << outline.out.toStdString();
    EXPECT_FALSE(outline.out.contains("Bells"));
    // --find with no phrase after it is wrong usage.
    EXPECT_EQ(runTool({"cache", "--find"}).exitCode, 2);
}

// OPML: the opml verb lists locations with their channels' titles, and
// fetch --opml takes its locations from such a list.
class Opml : public FetchAndCache {
protected:
    QString opmlFile(const QString& name, const QStringList& addresses)
    {
        // One outline per address, all inside one folder outline, so the importer has to look
        // below the top level.
        QByteArray body;
        for (const QString& address : addresses)
            body += "<outline text=\"feed\" xmlUrl=\"" + address.toUtf8() + "\"/>";
        return testsupport::writeFile(dir.path(), name,
                                      "<opml version=\"1.0\"><body><outline text=\"folder\">" + body
                                          + "</outline></body></opml>");
    }
};

TEST_F(Opml, ListsTheLocationsTitledByTheirChannelsAndFetchReadsTheListBack)
{
    const QString good = server.urlText("/rss20.xml");
    const QString gone = server.urlText("/gone.xml");

    const ToolRun listed = runTool({"opml", good, gone});
    EXPECT_EQ(listed.exitCode, 0) << listed.err.toStdString();
    // The opml verb exits 0 even when a location fails; the failure only goes to stderr.
    EXPECT_TRUE(listed.err.contains("Failed to load document")) << "the failure is told, the list still printed";
    EXPECT_TRUE(listed.out.startsWith("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<opml version=\"2.0\">"))
        << listed.out.toStdString();
    EXPECT_TRUE(listed.out.contains("text=\"Orchard Row Bulletin\" title=\"Orchard Row Bulletin\" xmlUrl=\""
                                    + good.toUtf8() + "\""));
    // A location that did not load is listed with its address as its text.
    EXPECT_TRUE(listed.out.contains("text=\"" + gone.toUtf8() + "\""));

    // The verb's own output is read back, so opml and fetch --opml have to agree on the format.
    const QString list = testsupport::writeFile(dir.path(), "list.opml", listed.out);
    const ToolRun fetched = runTool({"fetch", "--json", "--opml", list});
    EXPECT_EQ(fetched.exitCode, 1) << "one of the two still fails";
    EXPECT_TRUE(QString::fromUtf8(fetched.err).contains(list + ": 2 feeds added")) << fetched.err.toStdString();
    const QJsonObject json = fetched.json();
    const QJsonArray channels = json.value("channels").toArray();
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels.at(0).toObject().value("location"), good);
    EXPECT_EQ(json.value("errors").toArray().at(0).toObject().value("location"), gone);
}

TEST_F(Opml, FetchSkipsDuplicatesAndAddressesThatAreNotWebAddresses)
{
    const QString good = server.urlText("/rss20.xml");
    const QString local = feeds + "rss10.xml";
    // An upper-cased copy of the command-line address, a local file URL and a script URL: none of
    // them may be fetched.
    const QString list = opmlFile("mixed.opml", {good.toUpper(), "file://" + local, "javascript:alert(1)"});

    const ToolRun run = runTool({"fetch", "--json", "--opml", list, good});
    EXPECT_EQ(run.exitCode, 0) << run.err.toStdString();
    const QString err = QString::fromUtf8(run.err);
    // The list's address counts as already in the list even though --opml comes first, so
    // command-line locations are taken in before the list's entries are weighed; the upper-cased
    // copy counts as the same address.
    EXPECT_TRUE(err.contains(good.toUpper() + ": skipped, already in the list\n")) << run.err.toStdString();
    EXPECT_TRUE(err.contains("file://" + local + ": skipped, not an http or https address\n"));
    EXPECT_TRUE(err.contains("javascript:alert(1): skipped, not an http or https address\n"));
    EXPECT_TRUE(err.contains(list + ": 0 feeds added; 1 skipped as already in the list; "
                                    "2 skipped as not http or https addresses\n"));
    const QJsonArray channels = run.json().value("channels").toArray();
    ASSERT_EQ(channels.size(), 1);
    EXPECT_EQ(channels.at(0).toObject().value("location"), good);
    // The feed is requested once, so the duplicate caused no second download.
    EXPECT_EQ(server.requestCount("/rss20.xml"), 1);
}

TEST_F(Opml, FetchOfAFileThatIsNotOpmlFetchesNothing)
{
    const QString notOpml = testsupport::fixture("opml/not_opml.xml");
    const ToolRun run = runTool({"fetch", "--json", "--opml", notOpml, server.urlText("/rss20.xml")});

    EXPECT_EQ(run.exitCode, 1);
    EXPECT_TRUE(run.err.startsWith(notOpml.toUtf8() + " is not an OPML file")) << run.err.toStdString();
    const QJsonObject json = run.json();
    EXPECT_EQ(json.value("ok"), false);
    EXPECT_EQ(json.value("channels"), QJsonArray());
    const QJsonObject error = json.value("errors").toArray().at(0).toObject();
    EXPECT_EQ(error.value("location"), notOpml);
    EXPECT_EQ(error.value("number"), -1);
    EXPECT_EQ(error.value("source"), "Opml.Import");
    // Not a single request: a list that fails to import stops the command-line location from being
    // fetched too.
    EXPECT_EQ(server.requestCount(), 0);
}

class WebPages : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Two alternate links, one absolute and one relative; against /blog, "atom.xml" resolves
        // to /atom.xml.
        server.serve("/blog", "<html><head><title>Blog</title>"
                              "<link rel=\"alternate\" type=\"application/rss+xml\" href=\"/rss.xml\">"
                              "<link rel=\"alternate\" type=\"application/atom+xml\" href=\"atom.xml\">"
                              "</head><body>Hello</body></html>",
                     "text/html");
        server.serve("/bare", "<html><head><title>No feed</title></head></html>", "text/html");
        server.serve("/rss20.xml", readFixture("rss20.xml"));
    }

    // The text the tool gives for a page: a first line, the location, then each found feed, all
    // joined by CR LF.
    QString pageError(const QString& location, const QString& feedLines) const
    {
        return "This is a web page, not a feed.\r\n" + location + "\r\n" + feedLines;
    }

    testsupport::LoopbackServer server;
};

TEST_F(WebPages, ChannelAndFetchSayTheLocationIsAPageAndNameItsFeeds)
{
    const QString blog = server.urlText("/blog");
    // Feeds in the order the page links them; neither of them is served.
    const QString feedLines = server.urlText("/rss.xml") + "\r\n" + server.urlText("/atom.xml");

    const ToolRun channel = runTool({"channel", blog});
    EXPECT_EQ(channel.exitCode, 1);
    EXPECT_TRUE(QString::fromUtf8(channel.err).contains(pageError(blog, feedLines))) << channel.err.toStdString();
    EXPECT_FALSE(channel.err.contains("Hello")) << "the page's source is not shown";

    const ToolRun fetch = runTool({"fetch", "--json", blog});
    EXPECT_EQ(fetch.exitCode, 1);
    const QJsonObject error = fetch.json().value("errors").toArray().at(0).toObject();
    EXPECT_EQ(error.value("location"), blog);
    // In JSON the description is the whole page error, with nothing else added.
    EXPECT_EQ(error.value("description").toString().toStdString(), pageError(blog, feedLines).toStdString());
}

TEST_F(WebPages, DiscoverPrintsTheFeedsOneALine)
{
    const ToolRun found = runTool({"discover", server.urlText("/blog")});
    EXPECT_EQ(found.exitCode, 0) << found.err.toStdString();
    EXPECT_EQ(QString::fromUtf8(found.out).toStdString(),
              (server.urlText("/rss.xml") + "\n" + server.urlText("/atom.xml") + "\n").toStdString());

    // A page without feeds, a feed, and a server that fails: nothing printed, said why.
    for (const QString path : {"/bare", "/rss20.xml", "/missing"}) {
        const ToolRun none = runTool({"discover", server.urlText(path)});
        EXPECT_EQ(none.exitCode, 1) << path.toStdString();
        EXPECT_TRUE(none.out.isEmpty()) << path.toStdString();
        // Each reason starts with the location and a colon, so the line says which address failed.
        EXPECT_TRUE(none.err.startsWith(server.urlText(path).toUtf8() + ": ")) << none.err.toStdString();
    }
}

} // namespace
