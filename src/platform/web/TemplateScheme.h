// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QUrl>
#include <QWebEngineUrlSchemeHandler>

namespace platform::web {

// The page template is served from a templates folder under a scheme of our own ("headliner://templates/default.htm") rather
// than as a file: address. A page of that origin cannot reach file: URLs at
// all, whatever it holds, and the handler answers for the template and its
// style sheet only, never for another file of the folder.
inline constexpr char kTemplateScheme[] = "headliner";

// Declares the scheme to the web engine. Must run before the QApplication
// is created (the program's main and the test main call it).
void registerTemplateScheme();

// headliner://templates/<fileName>
QUrl templateUrl(const QString& fileName = QStringLiteral("default.htm"));
bool isTemplateUrl(const QUrl& url);

// Answers requests for the template scheme from `templatesFolder`, read
// afresh at each request.
class TemplateSchemeHandler final : public QWebEngineUrlSchemeHandler {
    Q_OBJECT
public:
    explicit TemplateSchemeHandler(QString templatesFolder, QObject* parent = nullptr);
    void requestStarted(QWebEngineUrlRequestJob* job) override;

private:
    QString templatesFolder_;
};

} // namespace platform::web
