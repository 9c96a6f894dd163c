// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLockFile>
#include <QObject>
#include <QString>

class QLocalServer;

namespace platform {

// One running program per user. The first start holds a lock file and
// listens on a local socket beside it; a later start finds the lock taken,
// knocks on that socket so the first one can come forward, and ends. Both
// files live in a folder of the user's own, so users never meet.
class SingleInstance final : public QObject {
    Q_OBJECT
public:
    enum class Claim {
        First,     // this process holds the lock and listens
        Told,      // another one holds it and has been told of this start
        NoAnswer,  // another one holds it but does not answer
        Unguarded  // no lock could be had: see errorText()
    };

    // `folder` holds "<name>.lock" and "<name>.socket".
    SingleInstance(QString folder, QString name, QObject* parent = nullptr);
    ~SingleInstance() override;

    // The user's runtime folder ($XDG_RUNTIME_DIR), or a folder of the
    // user's own in the temporary folder when the session has none.
    static QString defaultFolder();

    // Takes the lock (a lock whose process is gone is taken over) or tells
    // its holder. Blocks for at most a few seconds: call it at start-up,
    // before any window exists.
    Claim claim();
    QString errorText() const { return errorText_; }

signals:
    // A later start asked this one to come forward.
    void activationRequested();

private:
    QString socketPath() const;
    bool listen();
    bool knock();
    void answer();

    QString folder_;
    QString name_;
    QLockFile lock_;
    QLocalServer* server_ = nullptr;
    QString errorText_;
};

} // namespace platform
