#pragma once

#include "model/clsNews.h"

#include <QString>

namespace reader {

// True when the page text is an address to navigate to rather than page
// content: it begins with "http://" or "https://", letter case as written.
bool IsAddress(const QString& text);

// The page text for a channel or an item: an HTML fragment (feed markup
// inserted as it is) or, for an item with bGotoLink, the item's own link.
// Nothing (an empty text) for no object, or for GotoLink on an item
// without a link.
QString BuildPageText(const model::NewsObject& obj, bool gotoLink);

} // namespace reader
