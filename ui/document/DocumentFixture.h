#pragma once
// What the file commands' and the recent files' tests share: a settings folder of their own,
// scripted dialogs, the exported sheet's text and the Open Recent menu's paths.

#include <QAction>
#include <QFile>
#include <QMenu>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include "TestSupport.h"

namespace gx5 {

class TDocumentFixture : public QObject {
protected:
    // File > Export > Pattern Sheet into path, read back as text.
    QString ExportedSheetText(const TForm1& form, const QString& path) {
        m_dialogs.answers = {path};
        Trigger(form, TCommand::ExportSheet);
        QProcess toText;
        toText.start(QStringLiteral("pdftotext"), {path, QStringLiteral("-")});
        toText.waitForFinished();
        return QString::fromUtf8(toText.readAllStandardOutput());
    }

    QString SettingsFile() const { return m_config.filePath(QStringLiteral("gx5sim/gx5sim.ini")); }

    static QMenu* RecentMenu(TForm1& form) {
        QMenu* menu = form.findChild<QMenu*>(QStringLiteral("RecentMenu"));
        emit menu->aboutToShow();
        return menu;
    }

    static QStringList RecentPaths(TForm1& form) {
        QStringList paths;
        for (QAction* action : RecentMenu(form)->actions()) {
            if (action->objectName().startsWith(QStringLiteral("Recent")))
                paths << action->data().toString();
        }
        return paths;
    }

    QTemporaryDir m_config;
    TScriptedDialogs m_dialogs;};

} // namespace gx5
