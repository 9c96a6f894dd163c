#pragma once

class QWebEngineProfile;

namespace platform::web {

// The program's one web profile: persistent (cookies of real web pages
// survive a restart), stored in "web" under the per-user data folder, never
// the engine's default profile. It serves the template scheme and refuses
// every download. Created on first use as a child of the application, so
// pages using it must be gone before the application ends.
QWebEngineProfile* newsProfile();

} // namespace platform::web
