/*
 * Prepares a Set's texts and file name for the sheet and the animation: slot bytes are converted
 * to UTF-8, and names are escaped for display before they reach a caption.
 */
#include "SetExports.h"

#include "Animation.h"
#include "painting/AnimationFrames.h"
#include "painting/UnitLamps.h"
#include "model/TextEscapes.h"
#include "model/CodePage.h"
#include "setfile/SetFileFormat.h"

namespace gx5 {

TSheet SheetOf(const TSequenceSet& set, const QString& fileName) {
    // The date is that of the call. The decoder captures nothing, so the sheet does not depend on
    // the arguments' lifetime, and the rule stays null until a caller sets one.
    return {fileName, QDate::currentDate(), set,
            [](std::string_view text) { return QString::fromStdString(SlotTextToUtf8(text)); }};
}

QString VisibleText(const QString& text) {
    return QString::fromStdString(EscapedText(text.toStdString(), TEscapes::Display));
}

QString AnimationCaptionOf(int sequence, const QString& setName, int speedDivisor) {
    return AnimationCaption(sequence, VisibleText(setName), speedDivisor);
}

std::vector<QImage> SequenceAnimationCycle(int sequence, const QString& setName,
                                           TFlashPattern flash1, TFlashPattern flash2,
                                           int speedDivisor) {
    return SequenceCycle(UnitLampLayout(), flash1, flash2,
                         AnimationCaptionOf(sequence, setName, speedDivisor));
}

} // namespace gx5
