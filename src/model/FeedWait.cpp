#include "model/FeedWait.h"

#include "model/CancelFlag.h"
#include "platform/DocumentFetch.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace model {

bool waitForFetch(platform::DocumentFetch& fetch)
{
    while (!fetch.isComplete()) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (gbCancel) {
            fetch.abort();
            return false;
        }
    }
    return true;
}

} // namespace model
