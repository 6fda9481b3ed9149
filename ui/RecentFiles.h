#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace gx5 {

// File > Open Recent: the last eight Sets loaded or saved, newest first. Kept with QSettings
// in the user's configuration folder ($XDG_CONFIG_HOME/gx5sim/gx5sim.ini), the program's one
// setting, and read only when first needed, so the start-up does not wait for it. A settings
// file that cannot be read or written leaves the list empty or unsaved, never an error.
class TRecentFiles {
public:
    static constexpr int kLimit = 8;

    QStringList Files();
    // Puts path first, once.
    void Add(const QString& path);
    void Remove(const QString& path);
    void Clear();

private:
    QStringList& Loaded();
    void Store();

    std::optional<QStringList> m_files;
};

} // namespace gx5
