// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstddef>
#include <cstdint>

// The body of each fuzz target (see FuzzEntries.h).
namespace fuzzentry {

// Ticker bytes as the bar reads them: decoded, then cut into stories.
void tickerText(const std::uint8_t* data, std::size_t size);
// The lexical pass that runs before every parse of untrusted XML.
void xmlPrescan(const std::uint8_t* data, std::size_t size);
// A feed document as the model loads it: prescan, safe parse, dialect,
// style sheet, channel and item fields.
void feedLoad(const std::uint8_t* data, std::size_t size);
// A day file read back into a news collection.
void dayCacheLoad(const std::uint8_t* data, std::size_t size);

// An OPML list of feeds imported beside one location already held.
void opmlImport(const std::uint8_t* data, std::size_t size);

// The settings file read and written through the store.
void settingsStore(const std::uint8_t* data, std::size_t size);

// Feed HTML through the sanitiser: the output reads back as allowed
// markup only, and sanitising it again changes nothing.
void sanitizedHtml(const std::uint8_t* data, std::size_t size);

} // namespace fuzzentry
