#pragma once

#include <QString>
#include <QStringList>

#include <optional>

namespace gx5 {

// File > Open Recent: the last eight Sets loaded or saved, newest first, kept in the settings
// (Settings.h) and read only when first needed, so the start-up does not wait for it. Entries
// that are not absolute paths, or are longer than PATH_MAX, are dropped; settings that cannot
// be read leave the list empty.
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
