// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "platform/TimeBase.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QTimer>

// The bar's status line: a fixed round of texts, each shown for its own
// number of seconds, repeated for as long as the program runs. Each step arms
// a timer for the next, so the round never blocks anything else.
class StatusCycle : public QObject {
    Q_OBJECT
public:
    struct Step {
        QString text;
        int seconds;  // how long the text stays before the next one
    };
    static const QList<Step>& steps();

    explicit StatusCycle(platform::TimeBase timeBase, QObject* parent = nullptr);

    // Shows the first text and goes on from there; a second call does nothing.
    void start();
    bool isRunning() const { return started_; }

signals:
    void statusChanged(const QString& text);

private:
    void show(int step);

    platform::TimeBase timeBase_;
    QTimer next_;
    int step_ = 0;
    bool started_ = false;
};
