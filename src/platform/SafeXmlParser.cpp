// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SafeXmlParser.h"

#include "platform/LibxmlSetup.h"
#include "platform/UntrustedXmlGuards.h"

#include <libxml/parser.h>

namespace platform {
namespace {

QString lineOf(const QByteArray& bytes, int line)
{
    if (line < 1)
        return {};
    qsizetype start = 0;
    for (int current = 1; current < line; ++current) {
        start = bytes.indexOf('\n', start);
        if (start < 0)
            return {};
        ++start;
    }
    qsizetype end = bytes.indexOf('\n', start);
    if (end < 0)
        end = bytes.size();
    constexpr qsizetype kMaxSourceText = 200;
    QString text = QString::fromUtf8(bytes.mid(start, qMin(end - start, kMaxSourceText)));
    if (text.endsWith(QLatin1Char('\r')))
        text.chop(1);
    return text;
}

XmlParseError libxmlError(xmlParserCtxtPtr ctxt, const QByteArray& bytes, const QString& url)
{
    // The reason carries libxml's message with line and column, and srcText that line of the
    // parsed bytes.
    XmlParseError error;
    error.url = url;
    const xmlError* last = xmlCtxtGetLastError(ctxt);
    if (last && last->code != 0) {
        error.errorCode = last->code;
        error.reason = QString::fromUtf8(last->message).trimmed();
        if (last->line > 0)
            error.reason += QStringLiteral(" (line %1, column %2)").arg(last->line).arg(last->int2);
        error.srcText = lineOf(bytes, last->line);
    } else {
        // Reached when the parse failed but libxml recorded no error code, so a generic reason
        // stands in.
        error.errorCode = XML_ERR_DOCUMENT_EMPTY;
        error.reason = QStringLiteral("The document is not well-formed");
    }
    return error;
}

} // namespace

ParseOutcome parseUntrustedXml(const QByteArray& rawBytes, const QString& url)
{
    ensureLibxmlSetUp();
    ParseOutcome outcome;
    outcome.error.url = url;

    // Screening may refuse the bytes, filling outcome.error itself; from here on the screened
    // bytes are what is parsed and quoted in errors.
    const std::optional<QByteArray> screened = screenUntrustedBytes(rawBytes, outcome.error);
    if (!screened)
        return outcome;
    const QByteArray& bytes = *screened;

    xmlParserCtxtPtr ctxt = xmlNewParserCtxt();
    if (!ctxt) {
        outcome.error.errorCode = XML_ERR_NO_MEMORY;
        outcome.error.reason = QStringLiteral("Out of memory");
        return outcome;
    }
    ParseGuard guard;
    guardParser(ctxt, guard);

    const QByteArray urlBytes = url.toUtf8();
    // No NOENT, DTDLOAD, DTDATTR, DTDVALID, XINCLUDE or HUGE: entities stay
    // unexpanded in the tree and nothing outside the bytes is read.
    xmlDocPtr doc = xmlCtxtReadMemory(ctxt, bytes.constData(), static_cast<int>(bytes.size()),
                                      urlBytes.isEmpty() ? nullptr : urlBytes.constData(), nullptr,
                                      XML_PARSE_NONET | XML_PARSE_NOCDATA);
    // A limit the guard hit outranks libxml's own error, even when a tree came back; any tree is
    // freed.
    if (guard.errorCode != 0) {
        outcome.error.errorCode = guard.errorCode;
        outcome.error.reason = guard.reason;
        xmlFreeDoc(doc);
    } else if (!doc || !ctxt->wellFormed) {
        outcome.error = libxmlError(ctxt, bytes, url);
        xmlFreeDoc(doc);
    } else {
        // Only here does the tree leave this function; the caller frees it.
        outcome.doc = doc;
    }
    // The context is freed on every path after it was made, whatever became of the tree.
    xmlFreeParserCtxt(ctxt);
    return outcome;
}

} // namespace platform
