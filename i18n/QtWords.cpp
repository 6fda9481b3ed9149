/*
 * Pairs Qt's translator, asked anew for each word, with the decimal sign read once per call.
 */
#include "QtWords.h"

#include <QCoreApplication>
#include <QLocale>

namespace gx5 {

TWordBook QtWords() {
    // The sign has to fit in one ASCII char; a longer or non-ASCII one is replaced by ".".
    const QString sign = QLocale().decimalPoint();
    return {[](const char* context, const char* source, int count) {
                return QCoreApplication::translate(context, source, nullptr, count).toStdString();
            },
            sign.size() == 1 && sign[0].unicode() < 0x80 ? char(sign[0].unicode()) : '.'};
}

} // namespace gx5
