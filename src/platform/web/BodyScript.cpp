// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/web/BodyScript.h"

#include <QJsonArray>
#include <QJsonDocument>

namespace platform::web {

QString replaceBodyScript(const QString& html)
{
    // QJsonDocument writes only arrays and objects: take the one string out
    // of ["..."].
    const QByteArray array = QJsonDocument(QJsonArray{html}).toJson(QJsonDocument::Compact);
    const QString literal = QString::fromUtf8(array.mid(1, array.size() - 2));
    return QStringLiteral("(function (html) {"
                          " if (!document.body) return false;"
                          // Back to the top while the old page is still laid
                          // out: after the replacement it would force a layout.
                          " window.scrollTo(0, 0);"
                          " document.body.innerHTML = html;"
                          " return true;"
                          " })(")
        + literal + QStringLiteral(")");
}

} // namespace platform::web
