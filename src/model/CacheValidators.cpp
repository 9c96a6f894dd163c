// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/CacheValidators.h"

#include "model/Namespaces.h"
#include "platform/XmlDocument.h"

namespace model {
namespace {

// Writing and reading share these local names, so renaming one changes both sides together.
const QString etagName = QStringLiteral("etag");
const QString lastModifiedName = QStringLiteral("lastModified");

void writeAttribute(platform::XmlNode& element, const QString& localName, const QString& value)
{
    // An empty validator writes no attribute. Reading it back gives an empty QString, the same as
    // before.
    if (value.isEmpty())
        return;
    platform::XmlNode attribute =
        element.ownerDocument()->createAttribute(QStringLiteral("hl:") + localName, ns::headliner);
    attribute.setText(value);
    element.setAttributeNode(attribute);
}

QString readAttribute(const platform::XmlNode& element, const QString& localName)
{
    const platform::XmlNode attribute = element.attributeNodeNS(ns::headliner, localName);
    // A missing attribute gives a null QString, which counts as an empty validator.
    return attribute.isNull() ? QString() : attribute.text();
}

} // namespace

void writeValidators(platform::XmlNode& channelElement, const platform::HttpValidators& validators)
{
    writeAttribute(channelElement, etagName, validators.etag);
    writeAttribute(channelElement, lastModifiedName, validators.lastModified);
}

platform::HttpValidators readValidators(const platform::XmlNode& channelElement)
{
    // The braces fill HttpValidators in declaration order, so etag has to stay before
    // lastModified.
    return {readAttribute(channelElement, etagName), readAttribute(channelElement, lastModifiedName)};
}

} // namespace model
