// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

class QWebEngineProfile;

namespace platform {
class Folders;
}

namespace platform::web {

// The web profile of the news pages shown with `folders`: it serves the
// template scheme from their "templates" folder beside the program and
// refuses every download. Never the engine's default profile. Made on first
// use for those folders and kept as a child of the application, so pages
// using it must be gone before the application ends.
//
// The first profile made is persistent (cookies of real web pages survive a
// restart), stored in "web" under the per-user data folder. An engine's disk
// store is opened by one profile only, so a profile for other folders (a
// second reader's, in tests) keeps nothing on disk. The program makes one
// set of folders at start-up and so has the one persistent profile.
QWebEngineProfile* newsProfile(const platform::Folders& folders);

} // namespace platform::web
