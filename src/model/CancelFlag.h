// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <atomic>

namespace model {

// The program-wide cancel flag. The stop command sets it; a channel's wait
// for its feed and the collection's loop over locations look at it. Setting
// it wakes the event loop, so a wait blocked there notices at once.
class CancelFlag {
public:
    void set();
    void clear() { set_.store(false); }
    bool isSet() const { return set_.load(); }
    explicit operator bool() const { return isSet(); }

private:
    std::atomic<bool> set_{false};
};

extern CancelFlag gbCancel;

} // namespace model
