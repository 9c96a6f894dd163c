// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "reader/ExternalBrowser.h"

#include "platform/PrivateFiles.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/web/PagePolicy.h"
#include "reader/NewsPageText.h"

#include <QFile>
#include <QUrl>

namespace reader {
namespace {

// The templates folder the page goes in: beside the program's own template,
// or in the per-user data folder, where the program's style sheet is copied
// the first time (the user's edits to that copy stay).
QString pageFolder(const platform::Folders& folders)
{
    const QString folder = folders.dataPath(QStringLiteral("templates"));
    const QString programTemplates = folders.besideProgram(QStringLiteral("templates"));
    // A program folder without its templates still shows pages: the page
    // goes in a folder made for it.
    platform::makePrivateFolder(folder);
    if (folder == programTemplates)
        return folder;
    const QString css = folder + QStringLiteral("/default.css");
    if (!QFile::exists(css))
        QFile::copy(programTemplates + QStringLiteral("/default.css"), css);
    return folder;
}

// Writes "tmp.htm" in the page folder. The path written, or nothing.
QString writeTmpPage(const platform::Folders& folders, const QByteArray& bytes)
{
    const QString path = pageFolder(folders) + QStringLiteral("/tmp.htm");
    return platform::writePrivateFile(path, bytes) ? path : QString();
}

} // namespace

ExternalBrowser::ExternalBrowser(platform::desktop::BrowserOpener& opener, platform::Folders folders)
    : opener_(opener)
    , folders_(std::move(folders))
{
}

QByteArray ExternalBrowser::pageFileBytes(const QString& html)
{
    const QString page = QStringLiteral("<html><head><meta charset=\"utf-8\"/>")
        + platform::web::pagePolicyMetaElement()
        + QStringLiteral("<link rel=\"stylesheet\" href=\"default.css\"/></head><body>") + html
        + QStringLiteral("</body></html>\r\n");
    return page.toUtf8();
}

void ExternalBrowser::ShowInExternalBrowser(const QString& text)
{
    if (text.isEmpty())
        return;
    if (IsAddress(text)) {
        opener_.openUrl(QUrl(text));
        return;
    }
    const QString path = writeTmpPage(folders_, pageFileBytes(text));
    if (!path.isEmpty())
        opener_.openUrl(QUrl::fromLocalFile(path));
}

} // namespace reader
