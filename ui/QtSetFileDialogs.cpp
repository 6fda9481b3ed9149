#include "QtSetFileDialogs.h"

#include <QDir>
#include <QFileDialog>
#include <QMessageBox>

namespace gx5 {

TQtSetFileDialogs::TQtSetFileDialogs(QWidget* parent) : m_parent(parent) {}

std::optional<QString> TQtSetFileDialogs::ChooseFile(TFileDialogKind kind,
                                                     const TFileDialogRequest& request) {
    const bool open = kind == TFileDialogKind::Open;
    QFileDialog dialog(m_parent, request.title, request.initialFolder, request.filter);
    dialog.setObjectName(open ? QStringLiteral("OpenDialog1") : QStringLiteral("SaveDialog1"));
    dialog.setAcceptMode(open ? QFileDialog::AcceptOpen : QFileDialog::AcceptSave);
    // The load dialog accepts a name that does not exist; loading it then reports the error.
    dialog.setFileMode(QFileDialog::AnyFile);
    // Saving replaces a file without asking, and adds no extension to a typed name.
    dialog.setOption(QFileDialog::DontConfirmOverwrite);
    if (!request.proposedName.isEmpty())
        dialog.selectFile(request.proposedName);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty())
        return std::nullopt;
    return dialog.selectedFiles().constFirst();
}

void TQtSetFileDialogs::ShowIoError(const QString& path, const QString& reason) {
    // No parent, so the box is centred on the screen.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("File I/O error."), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("IoErrorBox"));
    box.setInformativeText(QStringLiteral("%1\n%2").arg(QDir::toNativeSeparators(path), reason));
    box.exec();
}

} // namespace gx5
