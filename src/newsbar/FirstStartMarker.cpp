#include "newsbar/FirstStartMarker.h"

#include "platform/DataFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>

bool FileExists(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString firstStartMarkerPath()
{
    return platform::dataPath(QStringLiteral("runms.dat"));
}

void writeFirstStartMarker(const QString& line)
{
    const QString path = firstStartMarkerPath();
    QDir().mkpath(QFileInfo(path).absolutePath());  // the per-user folder may not exist yet
    QSaveFile marker(path);
    if (!marker.open(QIODevice::WriteOnly))
        return;
    marker.write(line.toLocal8Bit() + "\r\n");
    marker.commit();
}
