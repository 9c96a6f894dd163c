#pragma once

namespace platform {
class XmlDocument;
}

namespace model {

// Waits for an asynchronous load to complete while the event loop keeps
// running, so the user interface stays responsive. Each pass blocks until an
// event arrives (the reply, a timer, input) instead of spinning. Setting
// gbCancel ends the wait at once and aborts the load. Returns false when the
// wait was cancelled.
bool waitForDocument(platform::XmlDocument& document);

} // namespace model
