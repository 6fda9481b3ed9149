#pragma once

#include <QString>

#include <stdexcept>

#include "model/SequenceSet.h"

namespace gx5 {

// Any failure to open, read, create, write or replace a set file.
class TSetFileError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads the sixteen texts of the set file at path. Reading stops after the sixteenth line, so
// what follows it costs neither time nor memory. Throws TSetFileError.
TSlotTexts ReadSetFileFrom(const QString& path);

// Writes the texts as a set file. The file is written beside its target and put in its place
// only once it is complete, so a failed save leaves any earlier file as it was. Throws
// TSetFileError.
void WriteSetFileTo(const QString& path, const TSlotTexts& texts);

} // namespace gx5
