// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/HttpFetch.h"
#include "platform/XmlNode.h"

namespace model {

// A channel's validators (the ETag and Last-Modified of the answer it was
// read from) as attributes of our own namespace on its "channel" element in
// the day file. Readers of the first format pass over them; a channel
// without validators gets no attribute and no namespace declaration, so such
// files stay byte for byte as they were.
void writeValidators(platform::XmlNode& channelElement, const platform::HttpValidators& validators);
// The validators stored on a "channel" element; empty when it has none.
platform::HttpValidators readValidators(const platform::XmlNode& channelElement);

} // namespace model
