// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The day file the benchmarks read: `channels` channels of `itemsPerChannel`
// items each, every item with a link, a repeated link and a short story.
#include <QByteArray>

namespace benchsupport {

enum class HeadlineNames { ItemOnly, ItemAndChannel };

inline QByteArray dayFile(int channels, int itemsPerChannel, HeadlineNames names)
{
    QByteArray xml = "<rdf:RDF xmlns:rdf=\"http://www.w3.org/1999/02/22-rdf-syntax-ns#\">\n";
    for (int c = 1; c <= channels; ++c) {
        const QByteArray cn = QByteArray::number(c);
        xml += "<channel xmlns=\"http://my.netscape.com/rdf/simple/0.9/\" rdf:about=\"http://feeds.example/" + cn
               + "\"><lastBuildDate>Tue, 30 May 2006 10:00:00 GMT</lastBuildDate><title>Channel " + cn
               + "</title><link>http://feeds.example/" + cn + "/</link><description>Channel " + cn
               + " of the bench</description>\n";
        const QByteArray ofChannel = names == HeadlineNames::ItemAndChannel ? " of channel " + cn : QByteArray();
        for (int i = 1; i <= itemsPerChannel; ++i) {
            const QByteArray link = "http://feeds.example/" + cn + "/" + QByteArray::number(i);
            xml += "<item><title>Headline " + QByteArray::number(i) + ofChannel + "</title><link>" + link
                   + "</link><link>" + link + "</link><description>&lt;p&gt;A story of moderate length.&lt;/p&gt;"
                   "</description></item>\n";
        }
        xml += "</channel>\n";
    }
    return xml + "</rdf:RDF>\n";
}

} // namespace benchsupport
