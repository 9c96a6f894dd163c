// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/OpmlImport.h"

#include "model/LocationKey.h"
#include "platform/WebAddress.h"

#include "platform/DocumentFetch.h"
#include "platform/XmlDocument.h"

#include <QSet>
#include <QUrl>

#include <algorithm>

#include <vector>

namespace model {
namespace {

// The xmlUrl of every outline below `body`, in document order. The walk
// keeps its own stack, so deep nesting costs no call depth.
QStringList feedAddresses(const platform::XmlNode& body)
{
    QStringList addresses;
    // pending is a stack. Children are pushed in reverse so the first child pops first, giving
    // document order: for body holding A(A1, A2) and B, the pops are A, A1, A2, B.
    std::vector<platform::XmlNode> pending;
    const auto pushChildrenOf = [&pending](const platform::XmlNode& node) {
        const QList<platform::XmlNode> children = node.selectNodes(u"outline");
        pending.insert(pending.end(), children.rbegin(), children.rend());
    };
    pushChildrenOf(body);
    while (!pending.empty()) {
        const platform::XmlNode outline = pending.back();
        pending.pop_back();
        // An address is trimmed, and a blank one is passed over. Either way the outline's children
        // are walked next.
        const QString address = outline.attributeNode(u"xmlUrl").text().trimmed();
        if (!address.isEmpty())
            addresses.append(address);
        pushChildrenOf(outline);
    }
    return addresses;
}

// A refusal leaves ok false and both lists empty.
OpmlImport refusal(std::int32_t number, const QString& description)
{
    OpmlImport result;
    result.errorNumber = number;
    result.errorDescription = description;
    return result;
}

} // namespace

int OpmlImport::skippedCount(OpmlSkipReason reason) const
{
    // This is a linear scan over skipped; summary calls it once per reason.
    return static_cast<int>(std::count_if(skipped.begin(), skipped.end(),
                                          [reason](const OpmlSkippedAddress& s) { return s.reason == reason; }));
}

QString OpmlImport::summary() const
{
    if (!ok)
        return errorDescription;
    // Only exactly one gets the singular, so zero reads "0 feeds added".
    QString text = added.size() == 1 ? QStringLiteral("1 feed added")
                                     : QStringLiteral("%1 feeds added").arg(added.size());
    // Each skip clause is appended only when its count is nonzero.
    if (const int duplicates = skippedCount(OpmlSkipReason::Duplicate))
        text += QStringLiteral("; %1 skipped as already in the list").arg(duplicates);
    if (const int others = skippedCount(OpmlSkipReason::NotWebAddress))
        text += QStringLiteral("; %1 skipped as not http or https addresses").arg(others);
    return text;
}

OpmlImport importOpmlFile(const QString& path, const QStringList& held)
{
    // Someone else's file: read through the same size cap as a feed.
    platform::DocumentFetch file;
    file.start(path);
    // Any nonzero transfer code stops the import and becomes the error number.
    if (file.error().errorCode != 0)
        return refusal(file.error().errorCode,
                       QStringLiteral("Cannot import %1: %2").arg(path, file.error().reason));
    platform::XmlDocument doc;
    if (!doc.loadXml(file.bytes(), path)) {
        const platform::XmlParseError& error = doc.parseError();
        // A failed load may carry no code or reason; -1 and a fixed text are reported then.
        return refusal(error.errorCode != 0 ? error.errorCode : -1,
                       QStringLiteral("Cannot import %1: %2")
                           .arg(path, error.reason.isEmpty() ? QStringLiteral("the file holds no document")
                                                             : error.reason));
    }
    const platform::XmlNode root = doc.documentElement();
    // The root's name must be exactly opml, or the file is refused.
    if (root.nodeName() != QLatin1String("opml")) {
        return refusal(-1, QStringLiteral("%1 is not an OPML file: its root element is <%2>, not <opml>")
                               .arg(path, root.nodeName()));
    }
    const platform::XmlNode body = root.selectSingleNode(u"body");
    // Without a body the file is refused, whatever outlines it holds elsewhere.
    if (body.isNull())
        return refusal(-1, QStringLiteral("%1 is not an OPML file: it has no <body>").arg(path));

    OpmlImport result;
    result.ok = true;
    QSet<QString> seen;
    for (const QString& location : held)
        seen.insert(locationKey(location));
    for (const QString& address : feedAddresses(body)) {
        // The scheme test comes first, so an address that is both not http(s) and already held
        // counts as NotWebAddress.
        if (!platform::isWebAddress(QUrl(address)))
            result.skipped.append({address, OpmlSkipReason::NotWebAddress});
        else if (seen.contains(locationKey(address)))
            result.skipped.append({address, OpmlSkipReason::Duplicate});
        else {
            seen.insert(locationKey(address));
            result.added.append(address);
        }
    }
    return result;
}

} // namespace model
