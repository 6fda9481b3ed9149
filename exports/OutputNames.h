#pragma once

#include <QByteArray>
#include <QString>

#include "ExportFormats.h"

namespace gx5 {

// The one place output files get their names.

// OUT with the sequence's number before its suffix: "seq.gif" and 3 make "seq-3.gif", a name
// that is only a suffix numbered alone (".gif" makes "3.gif").
QByteArray NumberedOutput(const QByteArray& out, int sequence);

// The name an export's dialog proposes, in folder (none: the working folder): the Set's
// file's name with the kind's first suffix ("Alarm.pdf"), or base with it ("Set.pdf") for a
// Set without a file or an export named for what it shows ("Sequence.gif").
QString ProposedExportName(const QString& folder, const QString& setFileName, const QString& base,
                           TExportKind kind);

} // namespace gx5
