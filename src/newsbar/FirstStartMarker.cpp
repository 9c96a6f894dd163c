#include "newsbar/FirstStartMarker.h"

#include "platform/ProgramFolder.h"

#include <QFile>
#include <QSaveFile>

bool FileExists(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly);
}

QString firstStartMarkerPath()
{
    return platform::besideProgram(QStringLiteral("runms.dat"));
}

void writeFirstStartMarker(const QString& line)
{
    QSaveFile marker(firstStartMarkerPath());
    if (!marker.open(QIODevice::WriteOnly))
        return;
    marker.write(line.toLocal8Bit() + "\r\n");
    marker.commit();
}
