// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// Error numbers the platform layer reports in a document's parse-error record
// when a failure is not one of libxml2's own (libxml2 numbers are positive).
// The news model uses -1 for its own failures, so these start well below it.
namespace platform::errc {

inline constexpr int NetworkError = -1001;     // DNS, refused connection, reset, TLS...
inline constexpr int HttpStatus = -1002;       // the server answered with status 400 or above
inline constexpr int InactivityTimeout = -1003; // nothing received for too long
inline constexpr int OverallTimeout = -1004;   // the transfer went on for too long in all
inline constexpr int TooLarge = -1005;         // the response is over the size cap
inline constexpr int TooManyRedirects = -1006;
inline constexpr int RedirectRefused = -1007;  // a redirect to anything but http or https
inline constexpr int Cancelled = -1008;        // the transfer was aborted by the program
inline constexpr int FileError = -1009;        // a local file could not be read
inline constexpr int HostileDocument = -1010;  // entity declarations we refuse to expand
inline constexpr int TooComplex = -1011;       // a document that would take too long to parse
inline constexpr int TransformFailed = -1012;  // a style sheet failed or touched what it may not

} // namespace platform::errc
