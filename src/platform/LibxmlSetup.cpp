#include "platform/LibxmlSetup.h"

#include <libxml/parser.h>
#include <libxml/parserInternals.h>
#include <libxslt/xsltutils.h>

#include <mutex>

namespace platform {
namespace {

xmlParserInputPtr refuseExternalEntity(const char*, const char*, xmlParserCtxtPtr)
{
    return nullptr;
}

void discardMessage(void*, const char*, ...) {}

} // namespace

void ensureLibxmlSetUp()
{
    static std::once_flag once;
    std::call_once(once, [] {
        xmlInitParser();
        xmlSetExternalEntityLoader(refuseExternalEntity);
        xmlSetGenericErrorFunc(nullptr, discardMessage);
        xsltSetGenericErrorFunc(nullptr, discardMessage);
    });
}

} // namespace platform
