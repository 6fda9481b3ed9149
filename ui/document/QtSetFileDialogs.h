#pragma once

#include "SetFiles.h"

class QWidget;

namespace gx5 {

// Load and save through Qt's file dialogs and message box.
class TQtSetFileDialogs final : public TSetFileDialogs {
public:
    explicit TQtSetFileDialogs(QWidget* parent);

    std::optional<QString> ChooseFile(TFileDialogKind kind,
                                      const TFileDialogRequest& request) override;
    void ShowIoError(const QString& path, const QString& reason) override;
    bool ConfirmReplace(const QString& path) override;
    void ShowNotSetFile(const QString& path, const QString& sentence) override;

private:
    QWidget* m_parent;
};

} // namespace gx5
