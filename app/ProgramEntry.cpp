#include "ProgramEntry.h"

#include <QTimer>

#include "ui/Unit1.h"

namespace gx5 {

void OpenAtStartUp(TForm1& form, const TStartOptions& options) {
    if (!options.setFile)
        return;
    // Queued, so that any error box comes after the window is up.
    QTimer::singleShot(0, &form,
                       [&form, file = *options.setFile] { form.OpenSetFileAtStartUp(file); });
}

} // namespace gx5
