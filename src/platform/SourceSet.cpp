// SPDX-FileCopyrightText: 2026 The Headliner developers
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform/SourceSet.h"

#include "platform/WebAddress.h"

#include <QStringList>

#include <algorithm>

namespace platform {
namespace {

bool isSpace(QChar c)
{
    return c == QLatin1Char(' ') || c == QLatin1Char('\t') || c == QLatin1Char('\n') || c == QLatin1Char('\r')
        || c == QLatin1Char('\f');
}

bool isDigit(QChar c)
{
    return c >= QLatin1Char('0') && c <= QLatin1Char('9');
}

// "800w", "1.5x", "2x", "600h".
bool isDescriptor(const QString& token)
{
    if (token.size() < 2)
        return false;
    const QChar unit = token.back();
    if (unit != QLatin1Char('w') && unit != QLatin1Char('x') && unit != QLatin1Char('h'))
        return false;
    bool seenPoint = false;
    for (qsizetype i = 0; i + 1 < token.size(); ++i) {
        const QChar c = token.at(i);
        if (c == QLatin1Char('.') && !seenPoint && i > 0 && unit == QLatin1Char('x'))
            seenPoint = true;
        else if (!isDigit(c))
            return false;
    }
    return isDigit(token.at(token.size() - 2));
}

// Reads candidates the way browsers split the list: an address is a run
// without blanks (commas at its end belong to the list, not to it), and its
// descriptors run to the next comma outside parentheses.
class CandidateReader {
public:
    explicit CandidateReader(const QString& list) : list_(list) {}

    // False at the end of the list.
    bool next(QString& address, QString& descriptors)
    {
        while (pos_ < list_.size() && (isSpace(list_.at(pos_)) || list_.at(pos_) == QLatin1Char(',')))
            ++pos_;
        if (pos_ >= list_.size())
            return false;
        const qsizetype start = pos_;
        while (pos_ < list_.size() && !isSpace(list_.at(pos_)))
            ++pos_;
        address = list_.mid(start, pos_ - start);
        descriptors.clear();
        if (address.endsWith(QLatin1Char(','))) {
            while (address.endsWith(QLatin1Char(',')))
                address.chop(1);
            return true;
        }
        descriptors = readDescriptors();
        return true;
    }

private:
    QString readDescriptors()
    {
        const qsizetype start = pos_;
        int depth = 0;
        while (pos_ < list_.size()) {
            const QChar c = list_.at(pos_);
            if (c == QLatin1Char('('))
                ++depth;
            else if (c == QLatin1Char(')') && depth > 0)
                --depth;
            else if (c == QLatin1Char(',') && depth == 0)
                break;
            ++pos_;
        }
        const QString text = list_.mid(start, pos_ - start);
        if (pos_ < list_.size())
            ++pos_;  // the comma
        return text;
    }

    const QString& list_;
    qsizetype pos_ = 0;
};

} // namespace

QString checkedSourceSet(const QString& srcset, const QUrl& base)
{
    QString checked;
    CandidateReader reader(srcset);
    QString address;
    QString descriptors;
    while (reader.next(address, descriptors)) {
        const QString web = webAddress(address, base);
        const QStringList tokens = descriptors.simplified().split(QLatin1Char(' '), Qt::SkipEmptyParts);
        // An address that ends in a comma only once control characters
        // are trimmed from it would lose the comma when the list is read
        // again: such a candidate is left out rather than changed.
        if (web.isEmpty() || web.endsWith(QLatin1Char(','))
            || !std::all_of(tokens.begin(), tokens.end(), isDescriptor))
            continue;
        if (!checked.isEmpty())
            checked += QStringLiteral(", ");
        checked += web;
        for (const QString& token : tokens)
            checked += QLatin1Char(' ') + token;
    }
    return checked;
}

} // namespace platform
