// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/desktop/BrowserOpener.h"
#include "platform/desktop/MessageBoxes.h"

#include <QList>
#include <QStringList>
#include <QUrl>

#include <functional>

namespace testsupport {

// Remembers every address it was asked to open; opens nothing.
class RecordingBrowser : public platform::desktop::BrowserOpener {
public:
    void openUrl(const QUrl& url) override { opened.append(url); }
    QList<QUrl> opened;
};

// Records every message box and answers it at once (after `whileShown`,
// which stands for what the user does while the box is up).
class AnsweringMessageBoxes : public platform::desktop::MessageBoxes {
public:
    platform::desktop::MessageAnswer ask(const platform::desktop::MessageRequest& request) override
    {
        shown.append(request);
        if (whileShown)
            whileShown(request);
        return answer;
    }
    // The texts of the boxes shown, in order.
    QStringList texts() const
    {
        QStringList all;
        for (const auto& request : shown)
            all.append(request.text);
        return all;
    }
    QList<platform::desktop::MessageRequest> shown;
    platform::desktop::MessageAnswer answer = platform::desktop::MessageAnswer::Ok;
    std::function<void(const platform::desktop::MessageRequest&)> whileShown;
};

} // namespace testsupport
