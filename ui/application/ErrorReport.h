#pragma once

#include <QString>

namespace gx5 {

// The title the default error report uses as its caption: the executable's file name without
// its folder, cut before its first ".", every letter after the first in lower case.
QString ApplicationTitle(const QString& executablePath);

// A failure's own short text, with a full stop added when its last character sorts after ".".
QString ErrorReportText(const QString& failureText);

// Shows the default error report: a modal box with the text, the application title as caption,
// an error icon and one "OK" button.
void ShowErrorReport(const QString& failureText);

} // namespace gx5
