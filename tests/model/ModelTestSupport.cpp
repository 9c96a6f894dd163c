// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "ModelTestSupport.h"

#include "model/clsNews.h"
#include "platform/ProgramFolder.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace modeltest {

ProgramFolderWithSheets::ProgramFolderWithSheets(const QStringList& sheets)
{
    // The sheets come from the "xsl" folder beside the running test binary, not from the source
    // tree.
    const QString builtSheets = QCoreApplication::applicationDirPath() + "/xsl/";
    // The "xsl" subfolder is created first because the copies below go into it.
    QDir().mkpath(xslFolder());
    for (const QString& sheet : sheets) {
        // A missing or failed sheet records a test failure, but the constructor goes on, so the
        // other sheets are still copied.
        if (!QFile::copy(builtSheets + sheet, xslFolder() + "/" + sheet))
            ADD_FAILURE() << "cannot copy the style sheet " << sheet.toStdString();
    }
    // The program folder is switched only after the copies, so the code under test never sees a
    // half-filled folder.
    platform::setProgramFolder(folder_.path());
}

ProgramFolderWithSheets::~ProgramFolderWithSheets()
{
    // Resets the program folder to an empty path. The QTemporaryDir member is destroyed after this
    // body, so the reset happens before the folder is removed.
    platform::setProgramFolder({});
}

std::optional<model::NewsError> errorFrom(const std::function<void()>& action)
{
    // Only NewsError is turned into a value. Any other exception still propagates to the test.
    try {
        action();
    } catch (const model::NewsError& error) {
        return error;
    }
    return std::nullopt;
}

QByteArray rssFeed(const QString& channelTitle, const QStringList& items)
{
    // The channel title goes into the XML as it is, both as the title and after "About " in the
    // description.
    QString xml = "<rss version=\"2.0\"><channel><title>" + channelTitle
                  + "</title><link>http://example.org/</link><description>About "
                  + channelTitle + "</description>";
    for (const QString& item : items) {
        // value() yields an empty string for a missing part. So "T" gives an item titled T with an
        // empty link and description, and a fourth part is ignored.
        const QStringList fields = item.split('|');
        xml += "<item><title>" + fields.value(0) + "</title><link>" + fields.value(1)
               + "</link><description>" + fields.value(2) + "</description></item>";
    }
    xml += "</channel></rss>";
    return xml.toUtf8();
}

} // namespace modeltest

#include "platform/XmlNode.h"

#include <libxml/tree.h>

namespace modeltest {

QStringList childElementNames(const platform::XmlNode& node)
{
    QStringList names;
    // A null node gives an empty list. Text, comment and other non-element children are skipped.
    for (xmlNodePtr child = node.raw() ? node.raw()->children : nullptr; child; child = child->next) {
        if (child->type == XML_ELEMENT_NODE)
            names.append(platform::XmlNode(child).nodeName());
    }
    return names;
}

model::clsNewsChannel& addChannel(model::clsNews& news, const QString& location, const QStringList& fields,
                                  const QStringList& items)
{
    auto channel = std::make_unique<model::clsNewsChannel>();
    channel->setLocation(location);
    channel->setChangeDate(fields.value(0));
    channel->setTitle(fields.value(1));
    channel->setLink(fields.value(2));
    channel->setDescription(fields.value(3));
    for (const QString& item : items) {
        const QStringList parts = item.split('|');
        model::clsNewsItem newsItem;
        newsItem.setTitle(parts.value(0));
        newsItem.setURL(parts.value(1));
        newsItem.setDescription(parts.value(2));
        channel->Items().push_back(newsItem);
    }
    // The reference is taken before ownership moves into the collection. Moving the unique_ptr
    // does not move the channel, so the reference stays valid while the collection keeps it.
    model::clsNewsChannel& added = *channel;
    news.Channels().add(location, std::move(channel));
    return added;
}

} // namespace modeltest
