#pragma once

#include <QByteArray>
#include <QString>

#include <optional>
#include <string>
#include <vector>

#include "model/PatternRules.h"
#include "model/SequenceSet.h"

namespace gx5 {

// What every command writes and reads the same way: output for scripts on standard output,
// failures one line each on standard error.

// Standard input, output and error that were closed are opened on /dev/null, so that no file
// the command opens takes their numbers; a closed standard output is remembered, so that a
// report into it fails as a write would.
void OccupyClosedStandardStreams();

// A file name as a line for scripts holds it: the file system's bytes, with control bytes,
// tabs, line ends and backslashes written as the report writes them, so that a name can
// neither steer the terminal nor split its line.
std::string NameField(const QByteArray& nativeName);

// The one line a failure on the command line gives on standard error; the exit status 1.
int Fail(const QByteArray& nativeName, const QString& why);
int Fail(const QString& what, const QString& why);

// Writes text to standard output; a write that fails (a full disk, a closed output) is said
// in one line. Returns whether all of it was written.
bool WriteOut(const std::string& text);

// Output for scripts goes out in large writes and is checked once, at the end (WriteOut({})).
bool Emit(const std::string& text);

// The Set in the file, or nothing once the failure is said.
std::optional<TSequenceSet> ReadSetOrFail(const QByteArray& nativePath);

// The rules of --rules with the built-in ones before them, or nothing once every fault of the
// file is said, a line each ("rules.txt:4: flashes_per_minute: 70..50 is an empty range").
std::optional<std::vector<TPatternRule>> ReadRulesOrFail(const std::optional<QByteArray>& file);

} // namespace gx5
