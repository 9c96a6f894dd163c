// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/LibxmlSetup.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxslt/xsltutils.h>

#include <mutex>

namespace platform {
namespace {

// Every request for an external entity or DTD gets no input, so nothing is read from outside.
xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

} // namespace

// Has the printf-style shape both libraries' error handlers take, and ignores every argument.
void discardLibxmlMessage(void*, const char*, ...) {}

void ensureLibxmlSetUp()
{
    // call_once makes concurrent first callers wait until the whole setup has run.
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        xmlSetGenericErrorFunc(nullptr, discardLibxmlMessage);
        xsltSetGenericErrorFunc(nullptr, discardLibxmlMessage);
    });
}

} // namespace platform
