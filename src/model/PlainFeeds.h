// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/clsNewsChannel.h"

#include <QByteArray>
#include <QString>

#include <cstdint>

namespace model {

enum class PlainFeedRead {
    Read,       // the channel holds the feed
    NoChannel,  // the feed is read and holds no channel
    NotPlain,   // not read: the feed goes through its style sheet
};

// Reads an RSS 0.91/0.92/2.0 feed (root "rss" in no namespace), an RDF
// site summary (root "rdf:RDF": RSS 0.90, 1.0, our day files) or an Atom
// feed (root "feed" in Atom 1.0's or 0.3's namespace) straight from
// its bytes into `channel`, giving exactly what running the feed's shipped
// style sheet and parsing its result give, but in one pass that builds
// neither the feed's tree nor the normalised one. Anything else is NotPlain
// and leaves `channel` as it was: another root, an RSS root in a namespace,
// an edited sheet, a declared entity holding markup, a document that is not
// well-formed or is refused (the sheet's route reports those errors).
PlainFeedRead readPlainFeed(const QByteArray& bytes, const QString& sLocation, std::int32_t lChannelIndex,
                            clsNewsChannel& channel);

} // namespace model
