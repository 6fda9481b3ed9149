#pragma once

class QWidget;

namespace gx5 {

// Help > About GX-5 Simulator: the program, its version and its licence, with its icon.
void ShowAboutBox(QWidget* parent);

} // namespace gx5
