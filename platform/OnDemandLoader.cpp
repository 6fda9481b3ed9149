/*
 * Finds, loads and checks the module behind exports and printing. OnDemand hands the first of two
 * paths that exists to Load, which returns the module's function table or gives a reason for
 * failing. The table is kept for later calls; the reason goes into the TExportError.
 */
#include "OnDemandLoader.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibrary>

namespace gx5 {

namespace {

const TOnDemandFunctions* Load(const QString& path, QString& failure) {
    QLibrary library(path);
    if (!library.load()) {
        failure = library.errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<TOnDemandEntry>(library.resolve(kOnDemandEntryName));
    const TOnDemandFunctions* functions = entry ? entry() : nullptr;
    if (!functions || functions->version != kOnDemandVersion) {
        failure = QCoreApplication::translate("gx5::TOnDemand", "%1 belongs to another version")
                      .arg(QDir::toNativeSeparators(path));
        library.unload();
        return nullptr;
    }
    // QLibrary's destructor does not unload the library, so the table stays valid after this local
    // object is gone.
    return functions;
}

} // namespace

const TOnDemandFunctions& OnDemand() {
    // Stays null after a failure, so a later call searches again.
    static const TOnDemandFunctions* loaded = nullptr;
    if (loaded)
        return *loaded;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString fileName = QStringLiteral("gx5sim-ondemand.so");
    QString failure;
    for (const QString& path :
         {programFolder.filePath(fileName),
          programFolder.filePath(QStringLiteral(GX5_ONDEMAND_FROM_PROGRAM "/") + fileName)}) {
        // A path without a file sets no failure, which is how "is missing" is told apart below.
        if (!QFileInfo::exists(path))
            continue;
        loaded = Load(QDir::cleanPath(path), failure);
        if (loaded)
            return *loaded;
        break; // a module that is there but does not load is the reason to give
    }
    if (failure.isEmpty())
        failure = QCoreApplication::translate("gx5::TOnDemand", "%1 is missing").arg(fileName);
    throw TExportError(
        QCoreApplication::translate("gx5::TOnDemand", "Exports and printing are not available: %1")
            .arg(failure)
            .toStdString());
}

} // namespace gx5
