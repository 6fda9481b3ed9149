#include "QtSetFileDialogs.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QMessageBox>

#include "exports/SetExports.h"
#include "i18n/Tr.h"

namespace gx5 {

namespace {

constexpr int kLongestShownPathPixels = 480;

} // namespace

TQtSetFileDialogs::TQtSetFileDialogs(QWidget* parent) : m_parent(parent) {}

std::optional<QString> TQtSetFileDialogs::ChooseFile(TFileDialogKind kind,
                                                     const TFileDialogRequest& request) {
    const bool open = kind == TFileDialogKind::Open;
    if (kind == TFileDialogKind::Folder) {
        const QString folder = QFileDialog::getExistingDirectory(m_parent, request.title,
                                                                 request.initialFolder);
        return folder.isEmpty() ? std::nullopt : std::optional<QString>(folder);
    }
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

void TQtSetFileDialogs::ShowNotSetFile(const QString&, const QString& sentence) {
    // Said, not asked: the Set is loaded as its lines read, and Undo takes the load back.
    auto* box = new QMessageBox(QMessageBox::Information, QCoreApplication::applicationName(),
                                sentence, QMessageBox::Ok, m_parent);
    box->setObjectName(QStringLiteral("NotSetFileBox"));
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setModal(false);
    box->show();
}

bool TQtSetFileDialogs::ConfirmReplace(const QString& path) {
    constexpr const char* kContext = "gx5::TExportFiles";
    QMessageBox box(QMessageBox::Warning,
                    Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Replace File")),
                    Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "%1 already exists."))
                        .arg(VisibleText(QFileInfo(path).fileName())),
                    QMessageBox::Yes | QMessageBox::No, m_parent);
    box.setObjectName(QStringLiteral("ReplaceFileBox"));
    box.setInformativeText(
        Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "Do you want to replace it?")));
    box.button(QMessageBox::Yes)
        ->setText(Tr(kContext, QT_TRANSLATE_NOOP("gx5::TExportFiles", "&Replace")));
    // Keeping what is there is the safe answer, and the one Enter gives.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void TQtSetFileDialogs::ShowIoError(const QString& path, const QString& reason) {
    // No parent, so the box is centred on the screen.
    QMessageBox box(QMessageBox::Critical, QStringLiteral("Error"),
                    QStringLiteral("File I/O error."), QMessageBox::Ok);
    box.setObjectName(QStringLiteral("IoErrorBox"));
    // A long path is cut in the middle, where its folders are least telling, so the box stays
    // a box; the whole path is in the details.
    const QString shown = QDir::toNativeSeparators(path);
    const QString elided =
        box.fontMetrics().elidedText(shown, Qt::ElideMiddle, kLongestShownPathPixels);
    box.setInformativeText(QStringLiteral("%1\n%2").arg(elided, reason));
    if (elided != shown)
        box.setDetailedText(shown);
    box.exec();
}

} // namespace gx5
