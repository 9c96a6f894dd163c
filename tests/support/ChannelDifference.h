// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/GeneralDate.h"
#include "model/clsNewsChannel.h"

#include <QString>
#include <QStringList>

#include <cstdlib>

namespace testsupport {

// Two change dates are the same, or both were stamped at load time (the
// feed gave none) in the same second or the next.
inline bool sameChangeDate(const QString& a, const QString& b)
{
    // Equal texts are the same date without parsing, including two empty texts.
    if (a == b)
        return true;
    const auto first = model::parseGeneralDate(a);
    const auto second = model::parseGeneralDate(b);
    // Both must parse, and they may differ by at most one second in either direction: 12:00:00
    // against 12:00:01 counts as the same, against 12:00:02 it does not.
    return first && second && std::abs(first->secsTo(*second)) <= 1;
}

// Each enclosure is written as "url type length" and they are joined with " | "; the text is only
// for the message.
inline QString enclosuresText(const model::clsNewsItem& item)
{
    QStringList texts;
    for (const model::NewsEnclosure& enclosure : item.Enclosures())
        texts.append(enclosure.url + ' ' + enclosure.type + ' ' + enclosure.length);
    return texts.join(QStringLiteral(" | "));
}

// The first field in which two loaded channels differ, with both values, or
// an empty text when they hold the same.
inline QString channelDifference(const model::clsNewsChannel& a, const model::clsNewsChannel& b)
{
    // Writes the name of the field, then both values in quotes.
    const auto differs = [](const QString& what, const QString& x, const QString& y) {
        return QStringLiteral("%1: \"%2\" against \"%3\"").arg(what, x, y);
    };
    if (a.Title() != b.Title())
        return differs("title", a.Title(), b.Title());
    if (a.Link() != b.Link())
        return differs("link", a.Link(), b.Link());
    if (a.Description() != b.Description())
        return differs("description", a.Description(), b.Description());
    // Location and path are compared together and reported as one field.
    if (a.Location() != b.Location() || a.Path() != b.Path())
        return differs("location and path", a.Location() + ' ' + a.Path(), b.Location() + ' ' + b.Path());
    if (!sameChangeDate(a.ChangeDate(), b.ChangeDate()))
        return differs("change date", a.ChangeDate(), b.ChangeDate());
    // Counts are compared first, so indexing both item lists in the loop below stays in range.
    if (a.Count() != b.Count())
        return differs("item count", QString::number(a.Count()), QString::number(b.Count()));
    // Fields are checked in a fixed order, and the first difference found is returned.
    for (std::int32_t i = 0; i < a.Count(); ++i) {
        const model::clsNewsItem& x = a.Items()[i];
        const model::clsNewsItem& y = b.Items()[i];
        // Items are numbered from 1 in the message.
        const QString item = QStringLiteral("item %1 ").arg(i + 1);
        if (x.Path() != y.Path())
            return differs(item + "path", x.Path(), y.Path());
        if (x.Title() != y.Title())
            return differs(item + "title", x.Title(), y.Title());
        if (x.URL() != y.URL())
            return differs(item + "link", x.URL(), y.URL());
        if (x.Description() != y.Description())
            return differs(item + "description", x.Description(), y.Description());
        if (x.Guid() != y.Guid())
            return differs(item + "guid", x.Guid(), y.Guid());
        if (x.Date() != y.Date())
            return differs(item + "date", x.Date(), y.Date());
        if (x.Enclosures() != y.Enclosures())
            return differs(item + "enclosures", enclosuresText(x), enclosuresText(y));
    }
    // An empty text means no difference was found.
    return {};
}

} // namespace testsupport
