// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <cstdint>

namespace model {

// Why an outline's feed address was not taken.
enum class OpmlSkipReason {
    Duplicate,     // already held, or met earlier in the file (letter case ignored)
    NotWebAddress  // not an http or https address (file:, javascript:, ...)
};

struct OpmlSkippedAddress {
    QString address;
    OpmlSkipReason reason;
};

// What reading an OPML file gave. When the file could not be read as OPML,
// ok is false, error* say why and both lists are empty: nothing is added.
struct OpmlImport {
    bool ok = false;
    QStringList added;                     // new locations, in document order
    QList<OpmlSkippedAddress> skipped;     // addresses not taken, in document order
    std::int32_t errorNumber = 0;          // the XML parser's code, or -1 for our own refusals
    QString errorDescription;

    static inline const QString ErrorSource = QStringLiteral("Opml.Import");

    int skippedCount(OpmlSkipReason reason) const;
    // A line for the user: "3 feeds added; 1 skipped as already in the list;
    // 2 skipped as not web addresses", or the error description.
    QString summary() const;
};

// Reads the feed addresses (xmlUrl) of every outline of an OPML 1.0/2.0 file
// at any depth, in document order; outlines without one (folders) are passed
// over. The file is parsed as untrusted input: no network, no external
// entities, the size and entity limits of feeds. An address equal to one of
// `held` or to an earlier one of the file, letter case ignored as in the
// location collection, is skipped, and so is anything but http and https.
OpmlImport importOpmlFile(const QString& path, const QStringList& held = {});

} // namespace model
