// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QObject;

namespace platform::desktop {

// Lets a window be unloaded while one of its own calls is still on the stack
// (a handler waiting in the event loop, a message box): the unload is
// remembered and the window deleted once the last such call has returned.
// Every member that can wait holds a Call for as long as it runs.
class DeferredUnload {
public:
    explicit DeferredUnload(QObject* owner) : owner_(owner) {}
    DeferredUnload(const DeferredUnload&) = delete;
    DeferredUnload& operator=(const DeferredUnload&) = delete;

    class [[nodiscard]] Call {
    public:
        explicit Call(DeferredUnload& unload) : unload_(unload) { ++unload_.calls_; }
        ~Call() { unload_.leave(); }
        Call(const Call&) = delete;
        Call& operator=(const Call&) = delete;

    private:
        DeferredUnload& unload_;
    };

    Call enter() { return Call(*this); }
    // Deletes the owner (later, from the event loop) once no call is in progress.
    void request();
    bool requested() const { return requested_; }

private:
    void leave();

    QObject* owner_;
    int calls_ = 0;
    bool requested_ = false;
};

} // namespace platform::desktop
