#pragma once

#include "cli/JsonObject.h"

#include <QString>

namespace cli {

// Standard output and standard error, UTF-8.
void writeOut(const QString& text);
void writeErr(const QString& text);
// One compact JSON object and a line break on standard output.
void writeJson(const JsonObject& object);

} // namespace cli
