#include "support/WebApplication.h"

#include "platform/web/TemplateScheme.h"

#include <QCoreApplication>

namespace testsupport {

void prepareWebApplication()
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::web::registerTemplateScheme();
}

} // namespace testsupport
