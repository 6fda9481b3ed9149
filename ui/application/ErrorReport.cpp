/*
 * Turns a failure's text into a modal error box, with the caption taken from the executable's path
 * and the text closed by a full stop where the rule asks for one.
 */
#include "ErrorReport.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QMessageBox>

namespace gx5 {

QString ApplicationTitle(const QString& executablePath) {
    QString title = QFileInfo(executablePath).fileName();
    const qsizetype firstDot = title.indexOf(QLatin1Char('.'));
    if (firstDot >= 0)
        title.truncate(firstDot);
    if (title.size() > 1)
        title = title.left(1) + title.mid(1).toLower();
    return title;
}

QString ErrorReportText(const QString& failureText) {
    // The emptiness test comes first because back() needs a character. "!" and ")" sort before "."
    // and stay as they are; letters and digits sort after it.
    if (!failureText.isEmpty() && failureText.back() > QLatin1Char('.'))
        return failureText + QLatin1Char('.');
    return failureText;
}

void ShowErrorReport(const QString& failureText) {
    QMessageBox box(QMessageBox::Critical,
                    ApplicationTitle(QCoreApplication::applicationFilePath()),
                    ErrorReportText(failureText), QMessageBox::Ok);
    box.exec();
}

} // namespace gx5
