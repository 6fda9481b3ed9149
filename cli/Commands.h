#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

#include "StartOptions.h"

namespace gx5 {

// Answers what AsksOnlyForText found, with no display: on Qt's offscreen platform, which
// still takes Qt's own options off the command line. A mistake is one line on standard error
// ending "see --help", status 2. Ends the program.
[[noreturn]] void AnswerWithText(int argc, char** argv);

// Says a mistake in one line on standard error. Returns the exit status for it, 2.
int ReportMistake(const QString& mistake);

// Prints the figures of the set files (the options' files, then those their lists name) as
// tab-separated values on standard output (see SetReport), one file after another in constant
// memory; with two files or more, or names from a list, each line starts with the file, as the
// file system's bytes. Returns the exit status: 0 when every text parses, 1 when one does not,
// a file or list cannot be read (said in one line on standard error; the others are still
// reported) or standard output cannot be written.
int PrintReport(const TStartOptions& options);

// Checks the set files against a rule (see PatternRules.h): a header, then a line for each
// file, sequence and channel with the verdict and its reason. Returns 0 when everything
// passes, 1 when anything fails, 2 when a file or list cannot be read (said in one line on
// standard error; the others are still checked) or standard output cannot be written.
int RunCheck(const TStartOptions& options);

// --rules FILE alone: every rule, built-in and from FILE, a line each as tab-separated values
// (name, for, source, limits). Returns 0, or 2 when FILE does not read (each fault said in one
// line naming the file and the line) or standard output cannot be written.
int ListRules(const TStartOptions& options);

// Compares two set files by what they play: a header, then a line for each sequence and
// channel whose texts differ, saying whether it plays differently or only its text differs.
// Returns 0 when no sequence plays differently, 1 when one does, 2 when a file cannot be read
// or standard output cannot be written (said in one line on standard error).
int RunCompare(const QByteArray& first, const QByteArray& second);

// Makes the export the options ask for from their set file, with no window. Returns the exit
// status: 0 when written; 1, with one line on standard error and no file left, when anything
// is wrong (an unreadable FILE, an unknown suffix, OUT the set file itself or not writable).
int RunExport(const TStartOptions& options);
// --export-site DIR [FILE]: the web site into the folder DIR, each file whole or absent.
int RunExportSite(const TStartOptions& options);

} // namespace gx5
