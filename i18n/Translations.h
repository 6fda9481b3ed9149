#pragma once

namespace gx5 {

// Installs the translation of the user's locale, when there is one: the program's own texts
// (built into it) and Qt's standard buttons and dialogs (from Qt's translations folder). The
// original's own captions, texts and tooltips are never translated. Call after the
// application object exists.
void InstallTranslations();

} // namespace gx5
