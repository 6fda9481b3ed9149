#pragma once

#include <QCoreApplication>
#include <QString>

namespace gx5 {

// A text of the program in the user's language: text as Qt's translation tools found it in
// context (marked with QT_TRANSLATE_NOOP or GX5_TRANSLATABLE), with %n for count's plural.
inline QString Tr(const char* context, const char* text, int count = -1) {
    return QCoreApplication::translate(context, text, nullptr, count);
}

} // namespace gx5
