#pragma once

#include "ClipboardText.h"

class QWidget;

namespace gx5 {

// Says in a message box why a paste took nothing: too long, no text, no answer in time, or a
// paste still waiting. Nothing for a clipboard that held text.
void ShowNothingPasted(QWidget* parent, TClipboardContent::TStatus status);

} // namespace gx5
