// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/ErrorCodes.h"
#include "platform/SafeXmlParser.h"
#include "platform/XmlDocument.h"

#include <gtest/gtest.h>

#include <libxml/globals.h>
#include <libxml/xmlmemory.h>
#include <malloc.h>

#include <algorithm>
#include <cstring>

using platform::XmlDocument;

namespace {

// Counts what libxml2 holds on the heap while installed, and the most it
// held at once. It wraps the C allocator, so blocks allocated before it was
// installed (or freed after) are still handled by the same allocator.
class LibxmlMemoryMeter {
public:
    LibxmlMemoryMeter()
    {
        xmlMemGet(&free_, &malloc_, &realloc_, &strdup_);
        current = peak = 0;
        xmlMemSetup(countedFree, countedMalloc, countedRealloc, countedStrdup);
    }
    ~LibxmlMemoryMeter() { xmlMemSetup(free_, malloc_, realloc_, strdup_); }

    static qint64 peakBytes() { return peak; }

private:
    static void note(qint64 change)
    {
        current += change;
        peak = std::max(peak, current);
    }
    static void* countedMalloc(size_t size)
    {
        void* p = std::malloc(size);
        note(p ? qint64(malloc_usable_size(p)) : 0);
        return p;
    }
    static void* countedRealloc(void* old, size_t size)
    {
        const qint64 before = old ? qint64(malloc_usable_size(old)) : 0;
        void* p = std::realloc(old, size);
        if (p)
            note(qint64(malloc_usable_size(p)) - before);
        return p;
    }
    static void countedFree(void* p)
    {
        if (p)
            note(-qint64(malloc_usable_size(p)));
        std::free(p);
    }
    static char* countedStrdup(const char* text)
    {
        const size_t size = std::strlen(text) + 1;
        auto* copy = static_cast<char*>(countedMalloc(size));
        if (copy)
            std::memcpy(copy, text, size);
        return copy;
    }

    static inline qint64 current = 0;
    static inline qint64 peak = 0;
    xmlFreeFunc free_ = nullptr;
    xmlMallocFunc malloc_ = nullptr;
    xmlReallocFunc realloc_ = nullptr;
    xmlStrdupFunc strdup_ = nullptr;
};

// `references` uses of one 64-character entity, a thousand to an element.
QByteArray expandingFeed(int references)
{
    QByteArray xml = "<!DOCTYPE rss [<!ENTITY e \"" + QByteArray(64, 'e') + "\">]>\n<rss><channel>";
    const QByteArray thousand = QByteArray("&e;").repeated(1000);
    for (int i = 0; i < references / 1000; ++i)
        xml += "<item><description>" + thousand + "</description></item>\n";
    return xml + "</channel></rss>";
}

constexpr qint64 kMiB = 1024 * 1024;

TEST(EntityBudget, ExpansionBeyondTheBudgetIsRefusedWithinBoundedMemory)
{
    // Four million references, as in the 12 MB feed that once took 1.66 GB:
    // 256 MB of text if it were expanded.
    const QByteArray feed = expandingFeed(4'000'000);
    XmlDocument doc;
    {
        LibxmlMemoryMeter meter;
        EXPECT_FALSE(doc.loadXml(feed, "test:expanding"));
        // The parse stops once the budget is spent: what it held stays in
        // the order of the budget, however much more the feed asks for.
        EXPECT_LT(LibxmlMemoryMeter::peakBytes(), 3 * platform::kMaxEntityExpansion)
            << LibxmlMemoryMeter::peakBytes() / kMiB << " MiB";
    }
    EXPECT_EQ(doc.parseError().errorCode, platform::errc::HostileDocument);
    EXPECT_EQ(doc.parseError().reason,
              "The entity references of this document expand to more than 16777216 bytes; at most 16777216 are "
              "accepted");
    EXPECT_TRUE(doc.documentElement().isNull());
}

TEST(EntityBudget, ExpansionWithinTheBudgetIsKeptAsText)
{
    const int references = 200'000;  // 12.8 MB of text, under the 16 MiB budget
    XmlDocument doc;
    {
        LibxmlMemoryMeter meter;
        ASSERT_TRUE(doc.loadXml(expandingFeed(references))) << doc.parseError().reason.toStdString();
        EXPECT_LT(LibxmlMemoryMeter::peakBytes(), 3 * platform::kMaxEntityExpansion)
            << LibxmlMemoryMeter::peakBytes() / kMiB << " MiB";
    }
    const QList<platform::XmlNode> items = doc.selectNodes(u"rss/channel/item");
    ASSERT_EQ(items.size(), references / 1000);
    EXPECT_EQ(items.first().selectSingleNode(u"description").text(), QString(64 * 1000, 'e'));
}

TEST(EntityBudget, ReferencesLeftAsNodesCountAtLeastANode)
{
    // An entity holding markup stays a reference node at each use; a short
    // one used very often still spends the budget.
    const qint64 uses = platform::kMaxEntityExpansion / platform::kReferenceNodeCost + 1000;
    QByteArray xml = "<!DOCTYPE rss [<!ENTITY b \"<b>!</b>\">]>\n<rss><channel><description>";
    xml += QByteArray("&b;").repeated(int(uses));
    xml += "</description></channel></rss>";
    XmlDocument doc;
    EXPECT_FALSE(doc.loadXml(xml));
    EXPECT_EQ(doc.parseError().errorCode, platform::errc::HostileDocument);

    XmlDocument fewer;
    ASSERT_TRUE(fewer.loadXml("<!DOCTYPE rss [<!ENTITY b \"<b>!</b>\">]><rss><title>&b;&b;</title></rss>"));
    EXPECT_EQ(fewer.selectSingleNode(u"rss/title").text(), "!!");
}

} // namespace
