#include "FuzzCheck.h"
#include "TargetEntries.h"
#include "model/clsNews.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace fuzzentry {
namespace {

// The day cache is only read from a file: keep that file in memory-backed
// storage where the system has it, so an input costs no disk access.
const QTemporaryDir& scratchFolder()
{
    static const QTemporaryDir folder(QDir(QStringLiteral("/dev/shm")).exists()
                                          ? QStringLiteral("/dev/shm/headliner-fuzz-XXXXXX")
                                          : QDir::tempPath() + QStringLiteral("/headliner-fuzz-XXXXXX"));
    return folder;
}

void writeWhole(const QString& path, const char* data, std::size_t size)
{
    QFile file(path);
    expect(file.open(QIODevice::WriteOnly | QIODevice::Truncate), "the scratch file can be written");
    expect(file.write(data, static_cast<qint64>(size)) == static_cast<qint64>(size),
           "the scratch file takes every byte");
}

qsizetype itemCount(const model::clsNews& news)
{
    qsizetype items = 0;
    for (const auto& channel : news.Channels())
        items += channel->Count();
    return items;
}

} // namespace

void dayCacheLoad(const std::uint8_t* data, std::size_t size)
{
    const QString input = scratchFolder().filePath(QStringLiteral("input.xml"));
    writeWhole(input, reinterpret_cast<const char*>(data), size);

    model::clsNews news;
    if (!news.LoadFromCache(input)) {
        expect(news.ChannelCount() == 0 && news.LastErrNumber() != 0,
               "a day file that cannot be read leaves no channels and an error");
        return;
    }

    // What was read must survive being written and read again: the next
    // start of the program reads what this one saves.
    const QString saved = scratchFolder().filePath(QStringLiteral("saved.xml"));
    news.Save(saved, 1);
    model::clsNews again;
    expect(again.LoadFromCache(saved), "a saved day file can be read back");
    expect(again.ChannelCount() == news.ChannelCount(), "reading back keeps every channel");
    expect(itemCount(again) == itemCount(news), "reading back keeps every item");
}

} // namespace fuzzentry
