// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SettingsStore.h"

#include "platform/PrivateFiles.h"

#include <QFile>
#include <QFileInfo>
#include <QHash>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QStandardPaths>

#include <functional>
#include <optional>

namespace platform {
namespace {

struct Section {
    QString name;
    SettingPairs pairs;
};
using Sections = QList<Section>;

// What the file held: its sections, or nothing when it is missing; `bad` when
// it exists but is not a store document, or parts of it had to be left out.
struct Contents {
    Sections sections;
    bool bad = false;
};

bool sameName(const QString& a, const QString& b)
{
    return a.compare(b, Qt::CaseInsensitive) == 0;
}

// The pairs of a section. A pair that is not two texts is skipped alone,
// and `skipped` set: one value edited by hand costs no other setting.
SettingPairs pairsFrom(const QJsonValue& value, bool& skipped)
{
    SettingPairs pairs;
    if (!value.isArray()) {
        skipped = true;
        return pairs;
    }
    for (const QJsonValue& entry : value.toArray()) {
        const QJsonArray pair = entry.toArray();
        if (!entry.isArray() || pair.size() != 2 || !pair.at(0).isString() || !pair.at(1).isString()) {
            skipped = true;
            continue;
        }
        pairs.append({pair.at(0).toString(), pair.at(1).toString()});
    }
    return pairs;
}

// The sections of a store document (a section that is not an array of pairs
// is left out), or nothing when the text is not a JSON object; `skipped`
// tells that something was left out.
std::optional<Sections> parse(const QByteArray& bytes, bool& skipped)
{
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(bytes, &error);
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    Sections sections;
    const QJsonObject root = document.object();
    for (auto it = root.begin(); it != root.end(); ++it) {
        const bool wholeSection = it.value().isArray();
        SettingPairs pairs = pairsFrom(it.value(), skipped);
        if (wholeSection)
            sections.append({it.key(), std::move(pairs)});
    }
    return sections;
}

Contents read(const QString& path)
{
    QFile file(path);
    if (!file.exists())
        return {};
    if (!file.open(QIODevice::ReadOnly))
        return {{}, true};
    bool skipped = false;
    std::optional<Sections> sections = parse(file.readAll(), skipped);
    if (!sections)
        return {{}, true};
    // What was left out stays in the copy kept beside the file.
    return {std::move(*sections), skipped};
}

QByteArray compactJson(const QJsonArray& array)
{
    return QJsonDocument(array).toJson(QJsonDocument::Compact);
}

// The document with one pair to a line, so that people can read and edit
// it; every text is encoded by QJsonDocument.
QByteArray serialise(const Sections& sections)
{
    QByteArray out = "{";
    for (qsizetype s = 0; s < sections.size(); ++s) {
        const QByteArray name = compactJson(QJsonArray{sections[s].name});
        out += (s ? ",\n  " : "\n  ") + name.mid(1, name.size() - 2) + ": [";
        const SettingPairs& pairs = sections[s].pairs;
        for (qsizetype p = 0; p < pairs.size(); ++p)
            out += (p ? ",\n    " : "\n    ") + compactJson(QJsonArray{pairs[p].first, pairs[p].second});
        out += pairs.isEmpty() ? "]" : "\n  ]";
    }
    return out + (sections.isEmpty() ? "}\n" : "\n}\n");
}

// Keeps a file that is not a store document beside itself before it is replaced.
void keepBadFile(const QString& path)
{
    const QString kept = path + QStringLiteral(".bad");
    QFile::remove(kept);
    QFile::rename(path, kept);
}

bool write(const QString& path, const Sections& sections)
{
    makePrivateFolder(QFileInfo(path).absolutePath());
    return writePrivateFile(path, serialise(sections));
}

// Reads the file, lets `change` edit its sections and writes it back.
bool update(const QString& path, const std::function<void(Sections&)>& change)
{
    Contents contents = read(path);
    change(contents.sections);
    if (contents.bad)
        keepBadFile(path);
    return write(path, contents.sections);
}

Section* findSection(Sections& sections, const QString& name)
{
    for (Section& section : sections) {
        if (sameName(section.name, name))
            return &section;
    }
    return nullptr;
}

const Section* findSection(const Sections& sections, const QString& name)
{
    return findSection(const_cast<Sections&>(sections), name);
}

Section& sectionToWrite(Sections& sections, const QString& name)
{
    if (Section* found = findSection(sections, name))
        return *found;
    sections.append({name, {}});
    return sections.last();
}

// Writes each pair into the section; a key already there keeps its place.
// One pass over the section and one over the pairs, however many there are.
void setValues(Section& section, const SettingPairs& pairs)
{
    // A key held twice (a file edited by hand) is read from its first pair,
    // so that is the pair to change: walking back leaves the first in the map.
    QHash<QString, qsizetype> positions;
    for (qsizetype i = section.pairs.size() - 1; i >= 0; --i)
        positions.insert(section.pairs.at(i).first.toCaseFolded(), i);
    for (const SettingPair& pair : pairs) {
        const QString folded = pair.first.toCaseFolded();
        const auto found = positions.constFind(folded);
        if (found != positions.constEnd()) {
            section.pairs[*found].second = pair.second;
            continue;
        }
        positions.insert(folded, section.pairs.size());
        section.pairs.append(pair);
    }
}

} // namespace

SettingsStore::SettingsStore(QString filePath) : filePath_(std::move(filePath)) {}

QString SettingsStore::userFilePath()
{
    return QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation)
        + QStringLiteral("/Headliner/settings.json");
}

QString SettingsStore::GetSetting(const QString& section, const QString& key,
                                  const QString& defaultValue) const
{
    for (const SettingPair& pair : GetAllSettings(section)) {
        if (sameName(pair.first, key))
            return pair.second;
    }
    return defaultValue;
}

SettingPairs SettingsStore::GetAllSettings(const QString& section) const
{
    const Contents contents = read(filePath_);
    const Section* found = findSection(contents.sections, section);
    return found ? found->pairs : SettingPairs{};
}

bool SettingsStore::HasSection(const QString& section) const
{
    return findSection(read(filePath_).sections, section) != nullptr;
}

bool SettingsStore::SaveSetting(const QString& section, const QString& key, const QString& value)
{
    return SaveSettings(section, {{key, value}});
}

bool SettingsStore::SaveSettings(const QString& section, const SettingPairs& pairs)
{
    return update(filePath_, [&](Sections& sections) {
        setValues(sectionToWrite(sections, section), pairs);
    });
}

bool SettingsStore::DeleteSection(const QString& section)
{
    return update(filePath_, [&](Sections& sections) {
        sections.removeIf([&](const Section& each) { return sameName(each.name, section); });
    });
}

bool SettingsStore::ReplaceSection(const QString& section, const SettingPairs& pairs)
{
    return update(filePath_, [&](Sections& sections) {
        sections.removeIf([&](const Section& each) { return sameName(each.name, section); });
        Section replacement{section, {}};
        setValues(replacement, pairs);
        sections.append(std::move(replacement));
    });
}

} // namespace platform
