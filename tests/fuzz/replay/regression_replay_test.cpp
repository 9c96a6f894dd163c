// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

// Every input a fuzz run once found at fault goes through its target's entry
// again, in the ordinary build: a fixed finding stays fixed.
#include "FuzzEntries.h"
#include "support/TestFiles.h"

#include <QDir>
#include <QFileInfo>

#include <gtest/gtest.h>

namespace fuzzentry {

// Test names and reports show the target by name, not as bytes.
void PrintTo(const Target& target, std::ostream* out)
{
    *out << target.name;
}

} // namespace fuzzentry

namespace {

class RegressionReplay : public ::testing::TestWithParam<fuzzentry::Target> {
protected:
    static void SetUpTestSuite() { fuzzentry::prepareProcess(); }
};

TEST_P(RegressionReplay, EveryKeptFindingIsHandled)
{
    const fuzzentry::Target target = GetParam();
    const QDir folder(QStringLiteral(HEADLINER_FUZZ_REGRESSIONS_DIR "/")
                      + QString::fromUtf8(target.name.data(), qsizetype(target.name.size())));
    for (const QFileInfo& file : folder.entryInfoList(QDir::Files, QDir::Name)) {
        SCOPED_TRACE(file.fileName().toStdString());
        const QByteArray input = testsupport::readFile(file.filePath());
        target.entry(reinterpret_cast<const std::uint8_t*>(input.constData()),
                     static_cast<std::size_t>(input.size()));
    }
}

INSTANTIATE_TEST_SUITE_P(Targets, RegressionReplay, ::testing::ValuesIn(fuzzentry::targets()),
                         [](const auto& info) { return std::string(info.param.name); });

} // namespace
