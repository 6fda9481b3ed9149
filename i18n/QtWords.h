#pragma once

#include "model/FigureWords.h"

namespace gx5 {

// The core's words in the program's Qt language: Qt's translator and the locale's decimal
// sign, handed to the core (the session, the figures, the verdict on a file), which says
// everything in them.
TWordBook QtWords();

} // namespace gx5
