// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "model/ItemExtras.h"

#include "model/Namespaces.h"
#include "platform/XmlDocument.h"

namespace model {
namespace {

// The same prefixed names serve both to find the child elements when reading and to create them
// when writing.
const QString guidName = QStringLiteral("hl:guid");
const QString dateName = QStringLiteral("hl:date");
const QString enclosureName = QStringLiteral("hl:enclosure");
const QString urlName = QStringLiteral("url");
const QString typeName = QStringLiteral("type");
const QString lengthName = QStringLiteral("length");

// A missing attribute gives an empty text, the same as one that writing left out for being empty.
QString attributeText(const platform::XmlNode& element, const QString& name)
{
    const platform::XmlNode attribute = element.attributeNode(name);
    return attribute.isNull() ? QString() : attribute.text();
}

void setAttribute(platform::XmlNode& element, const QString& name, const QString& value)
{
    // Empty values are skipped, so reading back gives the same empty text either way.
    if (value.isEmpty())
        return;
    platform::XmlNode attribute = element.ownerDocument()->createAttribute(name);
    attribute.setText(value);
    element.setAttributeNode(attribute);
}

QString childText(const platform::XmlNode& item, const QString& name)
{
    // Only the first matching child counts; with none, the text is empty.
    const platform::XmlNode element = item.selectSingleNode(name);
    return element.isNull() ? QString() : element.text();
}

void appendText(platform::XmlNode& item, const QString& name, const QString& text)
{
    if (text.isEmpty())
        return;
    // The element is created in our namespace so that its "hl" prefix is bound in the output.
    platform::XmlNode element = item.ownerDocument()->createElement(name, ns::headliner);
    element.setText(text);
    item.appendChild(element);
}

} // namespace

ItemExtras readItemExtras(const platform::XmlNode& item)
{
    // The enclosures start empty and are added in the order their elements appear in the item.
    ItemExtras extras{childText(item, guidName), childText(item, dateName), {}};
    for (const platform::XmlNode& element : item.selectNodes(enclosureName)) {
        extras.enclosures.append({attributeText(element, urlName), attributeText(element, typeName),
                                  attributeText(element, lengthName)});
    }
    return extras;
}

void writeItemExtras(platform::XmlNode item, const ItemExtras& extras)
{
    platform::XmlDocument* document = item.ownerDocument();
    appendText(item, guidName, extras.guid);
    appendText(item, dateName, extras.date);
    for (const NewsEnclosure& enclosure : extras.enclosures) {
        // An enclosure whose url, type and length are all empty is still written, as an element
        // with no attributes. Reading it back gives one enclosure of three empty texts.
        platform::XmlNode element = document->createElement(enclosureName, ns::headliner);
        setAttribute(element, urlName, enclosure.url);
        setAttribute(element, typeName, enclosure.type);
        setAttribute(element, lengthName, enclosure.length);
        item.appendChild(element);
    }
}

} // namespace model
