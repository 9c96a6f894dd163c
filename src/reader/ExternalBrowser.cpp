#include "reader/ExternalBrowser.h"

#include "platform/ProgramFolder.h"
#include "platform/UserDataFolder.h"
#include "platform/desktop/BrowserOpener.h"
#include "platform/web/PagePolicy.h"
#include "reader/NewsPageText.h"

#include <QDir>
#include <QFile>
#include <QSaveFile>
#include <QUrl>

namespace reader {
namespace {

constexpr QFileDevice::Permissions kOwnerOnly = QFileDevice::ReadOwner | QFileDevice::WriteOwner;

// Writes the page atomically, readable by its owner only; false when the
// folder does not take it.
bool writePage(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    file.setPermissions(kOwnerOnly);
    if (file.write(bytes) != bytes.size())
        return false;
    return file.commit();
}

// The templates folder in the per-user data folder, with the program's
// style sheet copied there the first time.
QString userTemplatesFolder()
{
    const QString folder = platform::userDataFolder() + QStringLiteral("/templates");
    QDir().mkpath(folder);
    const QString css = folder + QStringLiteral("/default.css");
    if (!QFile::exists(css))
        QFile::copy(platform::besideProgram(QStringLiteral("templates/default.css")), css);
    return folder;
}

// Writes "tmp.htm" beside the program's template, or in the per-user
// templates folder when the program's folder cannot be written. The path
// written, or nothing.
QString writeTmpPage(const QByteArray& bytes)
{
    const QString beside = platform::besideProgram(QStringLiteral("templates/tmp.htm"));
    if (writePage(beside, bytes))
        return beside;
    const QString own = userTemplatesFolder() + QStringLiteral("/tmp.htm");
    if (writePage(own, bytes))
        return own;
    return {};
}

} // namespace

ExternalBrowser::ExternalBrowser(platform::desktop::BrowserOpener& opener)
    : opener_(opener)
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
    const QString path = writeTmpPage(pageFileBytes(text));
    if (!path.isEmpty())
        opener_.openUrl(QUrl::fromLocalFile(path));
}

} // namespace reader
