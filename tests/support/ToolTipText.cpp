#include "support/ToolTipText.h"

#include <QTextDocument>

namespace testsupport {

QString textShownByToolTip(const QString& toolTip)
{
    if (!Qt::mightBeRichText(toolTip))
        return toolTip;
    QTextDocument document;
    document.setHtml(toolTip);
    return document.toPlainText();
}

} // namespace testsupport
