// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {
class DocumentFetch;
}

namespace model {

// Waits for a fetch to complete while the event loop keeps running, so the
// user interface stays responsive. Each pass blocks until an event arrives
// (the reply, a timer, input) instead of spinning. Pending events are
// delivered once even when the fetch is complete already. Setting gbCancel
// ends the wait at once and aborts the fetch. Returns false when the wait
// was cancelled before the fetch completed.
bool waitForFetch(platform::DocumentFetch& fetch);

} // namespace model
