#include "model/FeedWait.h"

#include "model/CancelFlag.h"
#include "platform/XmlDocument.h"

#include <QCoreApplication>
#include <QEventLoop>

namespace model {

bool waitForDocument(platform::XmlDocument& document)
{
    while (document.readyState() != platform::XmlDocument::Completed) {
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
        if (gbCancel) {
            document.abort();
            return false;
        }
    }
    return true;
}

} // namespace model
