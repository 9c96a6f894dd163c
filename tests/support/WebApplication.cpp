// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "support/WebApplication.h"

#include "platform/web/TemplateScheme.h"

#include <QCoreApplication>

namespace testsupport {

void prepareWebApplication()
{
    // A platform already set in the environment is kept, so a run can still show its windows.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    // Qt takes this attribute only before the application object exists, which is why callers must
    // call first.
    QCoreApplication::setAttribute(Qt::AA_ShareOpenGLContexts);
    platform::web::registerTemplateScheme();
}

} // namespace testsupport
