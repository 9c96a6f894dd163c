// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

namespace platform {

// Initialises libxml2 and libxslt once per process: no external entity or DTD
// is ever read through them (our own files are read with QFile and parsed
// from memory), and their error output goes nowhere instead of stderr.
void ensureLibxmlSetUp();

// An error handler for libxml2 and libxslt that drops the message.
void discardLibxmlMessage(void* context, const char* format, ...);

} // namespace platform
