#pragma once

#include <QByteArray>

#include "exports/Animation.h"
#include "exports/PatternSheet.h"

class QWidget;

namespace gx5 {

// What the program loads only when a command first needs it: the animation encoders (giflib,
// libwebp) and printing (Qt Print Support), in a module of their own. Linked into the program,
// their libraries slowed every start-up before the window showed (bench/README.md), for
// commands most sessions never use.
inline constexpr int kOnDemandVersion = 2;

struct TOnDemandFunctions {
    int version; // kOnDemandVersion of the module; a module from another build is refused
    // One cycle of sixteen frames (Animation.h); both throw TExportError.
    QByteArray (*encodeGif)(const std::vector<QImage>& cycle, int speedDivisor);
    QByteArray (*encodeWebP)(const std::vector<QImage>& cycle, int speedDivisor);
    // The sheet through a print preview, modal over the parent.
    void (*printSheet)(QWidget* parent, const TSheet& sheet);
};

// The module's one exported function, named so that it can be looked up.
inline constexpr char kOnDemandEntryName[] = "gx5OnDemandFunctions";
using TOnDemandEntry = const TOnDemandFunctions* (*)();

} // namespace gx5
