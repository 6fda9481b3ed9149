#pragma once

#include <cstddef>

#include "model/FigureWords.h"

namespace gx5 {

// One text of the translation file: its context, its source, and its forms (one, or for a
// counted text the three Czech forms: one, two to four, five and more).
struct TTranslation {
    const char* context;
    const char* source;
    const char* forms[3];
};

// The translation file's Czech texts, sorted by context and source (made at build time).
extern const TTranslation kCzechWords[];
extern const std::size_t kCzechWordCount;

// The words of the core in Czech, as the window says them in Czech.
const TWordBook& CzechWordBook();

} // namespace gx5
