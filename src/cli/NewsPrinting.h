// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "cli/JsonObject.h"
#include "cli/JsonStream.h"

#include <QString>

#include <cstdint>

namespace model {
class clsNewsChannel;
} // namespace model

namespace cli {

// A failure as the model records it.
struct FailureRecord {
    std::int32_t number = 0;
    QString description;
    QString source;
};

// {"index","path","location","title","link","description","changeDate","items":[...]}
void writeChannelJson(JsonStream& json, const model::clsNewsChannel& channel);
// {"location" (when one is given),"number","description","source"}.
JsonObject failureJson(const FailureRecord& failure, const QString& location = {});

// A readable outline of the channel and its items on standard output.
void printChannelOutline(const model::clsNewsChannel& channel);

} // namespace cli
