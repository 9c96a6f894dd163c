// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ShippedSheets.h"

#include "platform/ProgramFolder.h"

#include <QCryptographicHash>
#include <QFile>

namespace model {
namespace {

// SHA-256 digests of the sheets in the source tree, given by the build.
QByteArray shippedDigest(const QString& fileName)
{
    if (fileName == QLatin1String("rss091.xsl"))
        return QByteArrayLiteral(HEADLINER_RSS091_SHA256);
    if (fileName == QLatin1String("rdf.xsl"))
        return QByteArrayLiteral(HEADLINER_RDF_SHA256);
    if (fileName == QLatin1String("atom.xsl"))
        return QByteArrayLiteral(HEADLINER_ATOM_SHA256);
    return {};
}

} // namespace

bool isShippedStyleSheet(const QString& fileName)
{
    const QByteArray expected = shippedDigest(fileName);
    QFile sheet(platform::besideProgram(QStringLiteral("xsl/") + fileName));
    if (expected.isEmpty() || !sheet.open(QIODevice::ReadOnly))
        return false;
    return QCryptographicHash::hash(sheet.readAll(), QCryptographicHash::Sha256).toHex() == expected;
}

} // namespace model
