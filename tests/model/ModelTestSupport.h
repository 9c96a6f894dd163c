// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "model/NewsError.h"
#include "support/TestFiles.h"

#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>
#include <optional>

// Helpers shared by the news model tests.
namespace modeltest {

using testsupport::fixture;
using testsupport::readFile;
using testsupport::writeFile;

// Points the program folder at a temporary folder holding only the named
// style sheets (copied from the built program's "xsl" folder), for as long
// as it lives. Sheets can be added or replaced by hand through xslFolder().
class ProgramFolderWithSheets {
public:
    explicit ProgramFolderWithSheets(const QStringList& sheets);
    ~ProgramFolderWithSheets();
    QString xslFolder() const { return folder_.path() + "/xsl"; }
    QString path() const { return folder_.path(); }

private:
    QTemporaryDir folder_;
};

// The NewsError `action` throws, or nothing when it returns normally.
std::optional<model::NewsError> errorFrom(const std::function<void()>& action);

// A minimal well-formed RSS document with one channel holding `items`
// (title|link|description triples separated by "|").
QByteArray rssFeed(const QString& channelTitle, const QStringList& items = {});

} // namespace modeltest

namespace model {
class clsNews;
class clsNewsChannel;
}
namespace platform {
class XmlNode;
}

namespace modeltest {

// Names, as written, of the element children of `node`, in order.
QStringList childElementNames(const platform::XmlNode& node);

// Adds a channel built by hand to `news`: fields are its date, title, link
// and description; items are title|URL|description.
model::clsNewsChannel& addChannel(model::clsNews& news, const QString& location, const QStringList& fields,
                                  const QStringList& items = {});

} // namespace modeltest
