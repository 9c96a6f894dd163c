#include "reader/ReaderServices.h"

#ifndef HEADLINER_HOME_URL
#define HEADLINER_HOME_URL ""
#endif

QString defaultHomeUrl()
{
    return QStringLiteral(HEADLINER_HOME_URL);
}
