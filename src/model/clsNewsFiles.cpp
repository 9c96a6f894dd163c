// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// clsNews: the first format (write and read back) and the export.
#include "model/clsNews.h"

#include "model/CacheValidators.h"
#include "model/DayFileWriter.h"
#include "model/Namespaces.h"
#include "model/NewsError.h"
#include "platform/PrivateFiles.h"
#include "platform/ProgramFolder.h"
#include "platform/XmlDocument.h"

#include <QFileInfo>

namespace model {
namespace {

// Writes `document` to `path`, creating the folder that should hold it (the
// "xml" folder beside the program) when it is missing.
bool saveDocument(const platform::XmlDocument& document, const QString& path)
{
    platform::makePrivateFolder(QFileInfo(path).absolutePath());
    return document.save(path);
}

// The day file written from the news as held, in the folder made the same way.
bool saveDayFile(const ChannelCollection& channels, const QString& path)
{
    platform::makePrivateFolder(QFileInfo(path).absolutePath());
    return platform::writePrivateFile(path, [&channels](QIODevice& device) { return writeDayFile(channels, device); });
}

const QString cacheSource = QStringLiteral("News.LoadFromCache");

QString cacheHeadline(const QString& sPath)
{
    return QStringLiteral("Cannot load news from cache") + crlf + sPath;
}

QString cacheFailure(const QString& sPath, const QString& reason)
{
    return cacheHeadline(sPath) + crlf + reason;
}

} // namespace

bool clsNews::LoadFromCache(const QString& sPath)
{
    if (busy_) {
        SetLastError(QString::number(newserr::ModelFailure),
                     cacheFailure(sPath, QStringLiteral("A download is in progress; try again when it has ended.")),
                     cacheSource);
        return false;
    }
    try {
        return readCacheFile(sPath);
    } catch (...) {
        Clear();
        recordUnexpectedFailure(std::current_exception(), cacheHeadline(sPath),
                                cacheSource);
        return false;
    }
}

bool clsNews::readCacheFile(const QString& sPath)
{
    platform::XmlDocument cache;
    if (!cache.loadFile(sPath)) {
        Clear();
        SetLastError(QString::number(newserr::ModelFailure), cacheFailure(sPath, cache.parseError().reason),
                     cacheSource);
        return false;
    }
    for (const platform::XmlNode& element : cache.selectNodes(QStringLiteral("rdf:RDF/channel"))) {
        const platform::XmlNode about = element.attributeNode(QStringLiteral("rdf:about"));
        if (about.isNull())
            continue;
        const QString location = about.text();
        auto channel = std::make_unique<clsNewsChannel>();
        if (!channel->ParseChannel(element, location, ChannelCount() + 1))
            continue;
        channel->setValidators(readValidators(element));
        // A location already held keeps its channel; the cached one is dropped.
        channels_.add(location, std::move(channel));
        locations_->add(location, location);
    }
    return true;
}

void clsNews::Save(const QString& sPath, std::int32_t lFormat)
{
    TrySave(sPath, lFormat);
}

bool clsNews::TrySave(const QString& sPath, std::int32_t lFormat)
{
    try {
        switch (lFormat) {
        case 1:
            return saveDayFile(channels_, sPath);
        case 2:
            return SaveAsOCS(sPath);
        default:
            return false;
        }
    } catch (...) {
        return false;  // the old file stays as it was
    }
}

std::unique_ptr<platform::XmlDocument> clsNews::Serialize() const
{
    auto document = std::make_unique<platform::XmlDocument>();
    document->setDocumentElement(document->createElement(QStringLiteral("rdf:RDF"), ns::rdf));
    for (const auto& channel : channels_)
        channel->Serialize(*document);
    return document;
}

bool clsNews::SaveAsOCS(const QString& sPath)
{
    platform::XmlDocument styleSheet;
    if (!styleSheet.loadFile(platform::besideProgram(QStringLiteral("xsl/rsstoocs.xsl"))))
        return false;
    platform::XmlDocument exported;
    // A transformation that fails leaves the old file as it was.
    if (!Serialize()->transformNodeToObject(styleSheet, exported) || exported.documentElement().isNull())
        return false;
    return saveDocument(exported, sPath);
}

} // namespace model
