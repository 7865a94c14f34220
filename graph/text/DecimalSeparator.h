#pragma once
// The process-wide decimal separator of every number the program formats or
// parses. It starts as the system's and a program may fix it at start-up.

#include <QChar>

namespace Dravento {

QChar DecimalSeparator();
void SetDecimalSeparator(QChar separator);

} // namespace Dravento
