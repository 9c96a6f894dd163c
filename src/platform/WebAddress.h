#pragma once

#include <QUrl>

namespace platform {

// An address the program may fetch or hand to a browser: a valid http or
// https address with a host. Anything else (file:, javascript:, data:, a
// bare path) is refused wherever an address comes from a feed, a file or a
// server.
bool isWebAddress(const QUrl& url);

} // namespace platform
