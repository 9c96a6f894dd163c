#include "platform/FindText.h"

#include "platform/PlainText.h"

namespace platform {
namespace {

bool isCombiningMark(QChar c)
{
    switch (c.category()) {
    case QChar::Mark_NonSpacing:
    case QChar::Mark_SpacingCombining:
    case QChar::Mark_Enclosing:
        return true;
    default:
        return false;
    }
}

} // namespace

QString foldedForFind(QStringView text)
{
    // Case first: a few capitals (İ) fold to a letter and a mark, which the
    // decomposition then leaves out like any other accent.
    const QString decomposed = text.toString().toCaseFolded().normalized(QString::NormalizationForm_D);
    QString folded;
    folded.reserve(decomposed.size());
    bool inBlank = false;
    for (const QChar c : decomposed) {
        if (isCombiningMark(c))
            continue;
        // Blanks are spaces here as on the screen (a title's line feed reads
        // as one), so no phrase holds the line feed that ends a title.
        const bool blank = c.isSpace() || c.category() == QChar::Other_Control;
        if (!blank)
            folded.append(c);
        else if (!inBlank)
            folded.append(QLatin1Char(' '));
        inBlank = blank;
    }
    return folded;
}

QString findableText(QStringView titleMarkup, QStringView descriptionMarkup)
{
    // A line feed between them, which no folded phrase holds: a phrase never
    // runs from the end of the title into the start of the description.
    return foldedForFind(displayText(titleMarkup, FullTitleLength)) + QLatin1Char('\n')
           + foldedForFind(leadingText(descriptionMarkup, FindDescriptionLength));
}

} // namespace platform
