// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

class QIODevice;

namespace platform {

// Markup written straight to a device through a buffer, with texts escaped
// as libxml2 serialises a tree built by XmlNode::setText in UTF-8: a file of
// 100,000 items needs no tree in memory, yet reads byte for byte as the tree
// would have written it. Characters XML cannot hold are dropped, as setText
// drops them (a lone surrogate reads as U+FFFD, as there).
class XmlOutput {
public:
    explicit XmlOutput(QIODevice& device);

    // Markup written as it stands.
    void markup(std::string_view bytes);
    // An element's content: & < > and carriage return escaped.
    void text(const QString& text);
    // A double-quoted attribute value's content: also " tab and line feed.
    void attributeValue(const QString& value);

    // `<name>text</name>` at `indent`, or `<name/>` when nothing of the text
    // is left to write (an element without a text node).
    void textElement(std::string_view indent, std::string_view name, const QString& content,
                     std::string_view declarations = {});

    // Writes what is buffered; false when any write to the device failed.
    bool finish();

private:
    enum class Context { Content, Attribute };
    void append(std::string_view bytes);
    void escaped(const QString& text, Context context);
    void flushWhenFull();

    QIODevice& device_;
    QByteArray buffer_;
    bool failed_ = false;
};

} // namespace platform
