#include "model/NewsError.h"

namespace model {

NewsError::NewsError(std::int32_t number, const QString& description, const QString& source)
    : std::runtime_error(description.toStdString()),
      number_(number),
      description_(description),
      source_(source)
{
}

} // namespace model
