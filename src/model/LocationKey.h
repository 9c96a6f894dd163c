#pragma once

#include <QString>

namespace model {

// A text that is equal for two locations exactly when the location
// collection holds them to be the same: its case-insensitive comparison
// folds case one character at a time, as toCaseFolded does. Hashing these
// keys keeps look-ups over long lists linear where the collection walks.
inline QString locationKey(const QString& location)
{
    return location.toCaseFolded();
}

} // namespace model
