#include "model/ItemExtras.h"

#include "model/Namespaces.h"
#include "platform/XmlDocument.h"

namespace model {
namespace {

const QString dateName = QStringLiteral("hl:date");
const QString enclosureName = QStringLiteral("hl:enclosure");
const QString urlName = QStringLiteral("url");
const QString typeName = QStringLiteral("type");
const QString lengthName = QStringLiteral("length");

QString attributeText(const platform::XmlNode& element, const QString& name)
{
    const platform::XmlNode attribute = element.attributeNode(name);
    return attribute.isNull() ? QString() : attribute.text();
}

void setAttribute(platform::XmlNode& element, const QString& name, const QString& value)
{
    if (value.isEmpty())
        return;
    platform::XmlNode attribute = element.ownerDocument()->createAttribute(name);
    attribute.setText(value);
    element.setAttributeNode(attribute);
}

} // namespace

void readItemExtras(const platform::XmlNode& item, QString& date, NewsEnclosures& enclosures)
{
    const platform::XmlNode dateElement = item.selectSingleNode(dateName);
    date = dateElement.isNull() ? QString() : dateElement.text();
    enclosures.clear();
    for (const platform::XmlNode& element : item.selectNodes(enclosureName)) {
        enclosures.append({attributeText(element, urlName), attributeText(element, typeName),
                           attributeText(element, lengthName)});
    }
}

void writeItemExtras(platform::XmlNode item, const QString& date, const NewsEnclosures& enclosures)
{
    platform::XmlDocument* document = item.ownerDocument();
    if (!date.isEmpty()) {
        platform::XmlNode element = document->createElement(dateName, ns::headliner);
        element.setText(date);
        item.appendChild(element);
    }
    for (const NewsEnclosure& enclosure : enclosures) {
        platform::XmlNode element = document->createElement(enclosureName, ns::headliner);
        setAttribute(element, urlName, enclosure.url);
        setAttribute(element, typeName, enclosure.type);
        setAttribute(element, lengthName, enclosure.length);
        item.appendChild(element);
    }
}

} // namespace model
