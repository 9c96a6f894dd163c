// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/PagePolicy.h"

namespace platform::web {

QString pagePolicyMetaElement()
{
    // default-src 'none' shuts out every kind not named after it, and only style-src allows
    // 'self', so the template's own style sheet loads while pictures, media and fonts come only
    // from http, https or data.
    return QStringLiteral(
        "<meta http-equiv=\"Content-Security-Policy\" content=\"default-src 'none'; "
        "script-src 'none'; object-src 'none'; frame-src 'none'; child-src 'none'; "
        "worker-src 'none'; form-action 'none'; base-uri 'none'; "
        "img-src http: https: data:; media-src http: https: data:; "
        "font-src http: https: data:; style-src 'self' 'unsafe-inline' http: https: data:\"/>");
}

} // namespace platform::web
