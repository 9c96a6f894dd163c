#include "platform/XmlPrescan.h"

#include <libxml/HTMLparser.h>

#include <algorithm>
#include <cctype>
#include <cstring>

namespace platform {
namespace {

bool isPredefined(const QByteArray& name)
{
    return name == "lt" || name == "gt" || name == "amp" || name == "apos" || name == "quot";
}

class Scanner {
public:
    explicit Scanner(const QByteArray& bytes) : bytes_(bytes), p_(bytes.constData()), end_(p_ + bytes.size()) {}

    Prescan run()
    {
        while (p_ < end_) {
            const char* open = static_cast<const char*>(std::memchr(p_, '<', end_ - p_));
            if (!open)
                break;
            p_ = open + 1;
            if (startsWith("?"))
                skipPast("?>");
            else if (startsWith("!--"))
                skipPast("-->");
            else if (startsWith("![CDATA["))
                skipPast("]]>");
            else if (p_ < end_ && *p_ != '!' && *p_ != '/')
                scanStartTag();
        }
        if (!rewritten_.isEmpty() || copiedUpTo_ != bytes_.constData()) {
            rewritten_.append(copiedUpTo_, end_ - copiedUpTo_);
            result_.rewritten = rewritten_;
        }
        return result_;
    }

private:
    bool startsWith(const char* marker) const
    {
        const size_t length = std::strlen(marker);
        return size_t(end_ - p_) >= length && std::memcmp(p_, marker, length) == 0;
    }

    void skipPast(const char* marker)
    {
        const char* found = std::search(p_, end_, marker, marker + std::strlen(marker));
        p_ = found == end_ ? end_ : found + std::strlen(marker);
    }

    void scanStartTag()
    {
        int attributes = 0;
        char quote = 0;
        for (; p_ < end_; ++p_) {
            if (quote) {
                if (*p_ == quote)
                    quote = 0;
                else if (*p_ == '&')
                    replaceHtmlEntityAt();
            } else if (*p_ == '"' || *p_ == '\'') {
                quote = *p_;
            } else if (*p_ == '=') {
                ++attributes;
            } else if (*p_ == '>') {
                break;
            }
        }
        result_.maxAttributes = std::max(result_.maxAttributes, attributes);
    }

    // p_ is at an '&' inside an attribute value.
    void replaceHtmlEntityAt()
    {
        const char* nameStart = p_ + 1;
        const char* semicolon = nameStart;
        while (semicolon < end_ && semicolon - nameStart < 32 && std::isalnum(static_cast<unsigned char>(*semicolon)))
            ++semicolon;
        if (semicolon == nameStart || semicolon >= end_ || *semicolon != ';')
            return;
        const QByteArray name(nameStart, semicolon - nameStart);
        if (isPredefined(name) || bytes_.contains("<!ENTITY " + name))
            return;
        const htmlEntityDesc* entity = htmlEntityLookup(reinterpret_cast<const xmlChar*>(name.constData()));
        if (!entity)
            return;
        rewritten_.append(copiedUpTo_, p_ - copiedUpTo_);
        rewritten_ += "&#" + QByteArray::number(entity->value) + ';';
        copiedUpTo_ = semicolon + 1;
        p_ = semicolon;
    }

    const QByteArray& bytes_;
    const char* p_;
    const char* const end_;
    const char* copiedUpTo_ = bytes_.constData();
    QByteArray rewritten_;
    Prescan result_;
};

} // namespace

Prescan prescanXml(const QByteArray& bytes)
{
    return Scanner(bytes).run();
}

} // namespace platform
