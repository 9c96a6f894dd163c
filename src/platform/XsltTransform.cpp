// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/XsltTransform.h"

#include "platform/LibxmlSetup.h"

#include <QStringList>

#include <libxml/tree.h>
#include <libxslt/security.h>
#include <libxslt/transform.h>
#include <libxslt/xsltInternals.h>
#include <libxslt/xsltutils.h>

#include <cstdarg>
#include <cstdio>

namespace platform {
namespace {

// Built once on the first call and shared by every transformation after it; it forbids each of the
// five file, folder and network options.
xsltSecurityPrefsPtr forbidEverything()
{
    static xsltSecurityPrefsPtr prefs = [] {
        xsltSecurityPrefsPtr p = xsltNewSecurityPrefs();
        for (xsltSecurityOption option : {XSLT_SECPREF_READ_FILE, XSLT_SECPREF_WRITE_FILE,
                                          XSLT_SECPREF_CREATE_DIRECTORY, XSLT_SECPREF_READ_NETWORK,
                                          XSLT_SECPREF_WRITE_NETWORK}) {
            xsltSetSecurityPrefs(p, option, xsltSecurityForbid);
        }
        return p;
    }();
    return prefs;
}

// A message longer than the 512-byte buffer is cut off. Messages are trimmed, blank ones dropped,
// and at most 20 are kept.
void collectMessage(void* ctx, const char* format, ...)
{
    char buffer[512];
    va_list args;
    va_start(args, format);
    std::vsnprintf(buffer, sizeof buffer, format, args);
    va_end(args);
    auto* messages = static_cast<QStringList*>(ctx);
    const QString text = QString::fromUtf8(buffer).trimmed();
    if (!text.isEmpty() && messages->size() < 20)
        messages->append(text);
}

QString joined(const QStringList& messages, const char* fallback)
{
    return messages.isEmpty() ? QString::fromLatin1(fallback) : messages.join(QLatin1Char(' '));
}

} // namespace

TransformOutcome transformWithStyleSheet(_xmlDoc* input, _xmlDoc* styleSheet)
{
    ensureLibxmlSetUp();
    TransformOutcome outcome;
    if (!input || !styleSheet) {
        outcome.error = QStringLiteral("Nothing to transform");
        return outcome;
    }

    QStringList messages;
    // Catches the messages of compiling the sheet. Every return after this point puts back
    // discardLibxmlMessage, so no later caller writes into this local list.
    xsltSetGenericErrorFunc(&messages, collectMessage);
    // The compiled sheet takes ownership of the document it is made from.
    xmlDocPtr sheetCopy = xmlCopyDoc(styleSheet, 1);
    xsltStylesheetPtr style = sheetCopy ? xsltParseStylesheetDoc(sheetCopy) : nullptr;
    // Freeing a compiled sheet also frees sheetCopy, which it now owns. Only when compiling gave
    // nothing is the copy freed directly.
    if (!style || style->errors > 0) {
        if (style)
            xsltFreeStylesheet(style);
        else
            xmlFreeDoc(sheetCopy);
        xsltSetGenericErrorFunc(nullptr, discardLibxmlMessage);
        outcome.error = QStringLiteral("The style sheet is not valid: ") + joined(messages, "unknown error");
        return outcome;
    }

    xsltTransformContextPtr ctxt = xsltNewTransformContext(style, input);
    // The preferences apply to this context only.
    xsltSetCtxtSecurityPrefs(forbidEverything(), ctxt);
    xsltSetTransformErrorFunc(ctxt, &messages, collectMessage);
    xmlDocPtr result = xsltApplyStylesheetUser(style, input, nullptr, nullptr, nullptr, ctxt);
    // A result document can exist even when the context ended in an error or was stopped, as after
    // a forbidden access. Such a result is freed and reported as a failure.
    const bool failed = !result || ctxt->state == XSLT_STATE_ERROR || ctxt->state == XSLT_STATE_STOPPED;
    xsltFreeTransformContext(ctxt);
    xsltFreeStylesheet(style);
    xsltSetGenericErrorFunc(nullptr, discardLibxmlMessage);

    if (failed) {
        xmlFreeDoc(result);
        outcome.error = QStringLiteral("The transformation failed: ") + joined(messages, "unknown error");
        return outcome;
    }
    // The caller owns the document from here on.
    outcome.doc = result;
    return outcome;
}

} // namespace platform
