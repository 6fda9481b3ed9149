#pragma once

#include <QString>

#include <string>
#include <string_view>

namespace gx5 {

// Slot texts are bytes, one character each in the Central European code page (Windows-1250),
// on screen and on the clipboard alike.
QString DecodeSlotText(std::string_view bytes);

// The other way: a character the code page cannot hold becomes "?".
std::string EncodeSlotText(QStringView text);

} // namespace gx5
