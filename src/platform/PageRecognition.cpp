// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/PageRecognition.h"

namespace platform {
namespace {

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\f';
}

bool endsName(char c)
{
    return isBlank(c) || c == '/' || c == '>';
}

// Past the document type declaration starting at `from`, whose internal
// subset may hold '>' inside brackets and quotes; -1 when it never ends.
qsizetype pastDeclaration(const QByteArray& bytes, qsizetype from)
{
    int depth = 0;
    char quote = 0;
    for (qsizetype i = from; i < bytes.size(); ++i) {
        const char c = bytes[i];
        if (quote) {
            if (c == quote)
                quote = 0;
        } else if (c == '"' || c == '\'') {
            quote = c;
        } else if (c == '[') {
            ++depth;
        } else if (c == ']') {
            --depth;
        } else if (c == '>' && depth <= 0) {
            return i + 1;
        }
    }
    return -1;
}

// Past the markup before the root element that starts at `from` (a
// comment, a processing instruction or a declaration); -1 when it is
// none of those or never ends.
qsizetype pastProlog(const QByteArray& bytes, qsizetype from)
{
    const QByteArrayView rest = QByteArrayView(bytes).sliced(from);
    if (rest.startsWith("<!--")) {
        const qsizetype end = bytes.indexOf("-->", from + 4);
        return end < 0 ? -1 : end + 3;
    }
    if (rest.startsWith("<?")) {
        const qsizetype end = bytes.indexOf("?>", from + 2);
        return end < 0 ? -1 : end + 2;
    }
    if (rest.startsWith("<!"))
        return pastDeclaration(bytes, from + 2);
    return -1;
}

} // namespace

QString rootElementName(const QByteArray& bytes)
{
    qsizetype pos = bytes.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (pos < bytes.size()) {
        if (isBlank(bytes[pos])) {
            ++pos;
            continue;
        }
        if (bytes[pos] != '<' || pos + 1 >= bytes.size())
            return {};
        const char next = bytes[pos + 1];
        if (next == '!' || next == '?') {
            pos = pastProlog(bytes, pos);
            if (pos < 0)
                return {};
            continue;
        }
        qsizetype end = pos + 1;
        while (end < bytes.size() && !endsName(bytes[end]))
            ++end;
        return QString::fromUtf8(bytes.mid(pos + 1, end - pos - 1));
    }
    return {};
}

bool isHtmlContentType(const QString& contentType)
{
    return contentType.section(QLatin1Char(';'), 0, 0).trimmed().compare(QLatin1String("text/html"),
                                                                          Qt::CaseInsensitive)
        == 0;
}

} // namespace platform
