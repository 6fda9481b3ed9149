/*
 * Finds, checks and loads the module with the encoders and printing, then hands out its table of
 * functions. OnDemand tries the possible places and passes the first file found to Load, which
 * compares it with the recorded size and digest before loading it and checks the version before
 * returning the table. Reasons for failure travel back in one string and end in a TExportError.
 * EncodedAnimation picks the encoder by the file name's suffix.
 */
#include "OnDemandLoader.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLibrary>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include "OnDemandDigest.h"
#include "exports/ExportFormats.h"

namespace gx5 {

namespace {

// Whether the file is the module this program was built with: a regular file (a FIFO would
// hang the read, a device would never end) of the size and SHA-256 the build recorded. A
// truncated or foreign module loaded as it is could crash the program when first called.
bool IsTheBuiltModule(const QString& path, QString& failure) {
    const QByteArray name = QFile::encodeName(path);
    // With O_NONBLOCK, opening a FIFO that has no writer returns at once instead of waiting; fstat
    // then tests the very file that was opened.
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC | O_NOCTTY);
    struct stat info {};
    const bool regular = fd >= 0 && ::fstat(fd, &info) == 0 && S_ISREG(info.st_mode);
    QCryptographicHash digest(QCryptographicHash::Sha256);
    // The size is compared first, so a file of another length is turned down without reading it.
    if (regular && info.st_size == GX5_ONDEMAND_SIZE) {
        QFile file;
        // A QFile opened on a descriptor does not close it by default, hence the close below.
        if (file.open(fd, QIODevice::ReadOnly))
            digest.addData(&file);
    }
    if (fd >= 0)
        ::close(fd);
    if (regular && info.st_size == GX5_ONDEMAND_SIZE &&
        digest.result().toHex() == QByteArrayLiteral(GX5_ONDEMAND_SHA256))
        return true;
    failure = QCoreApplication::translate("gx5::TOnDemand", "%1 is not the one this program was "
                                                            "built with")
                  .arg(QDir::toNativeSeparators(path));
    return false;
}

const TOnDemandFunctions* Load(const QString& path, QString& failure) {
    // This has to come before load(), which already runs the library's initialisers.
    if (!IsTheBuiltModule(path, failure))
        return nullptr;
    // Destroying a QLibrary does not unload the library, so the returned table outlives this local
    // object.
    QLibrary library(path);
    if (!library.load()) {
        failure = library.errorString();
        return nullptr;
    }
    const auto entry = reinterpret_cast<TOnDemandEntry>(library.resolve(kOnDemandEntryName));
    const TOnDemandFunctions* functions = entry ? entry() : nullptr;
    // The version is looked at before any function pointer is used, as another version may lay out
    // the table differently.
    if (!functions || functions->version != kOnDemandVersion) {
        failure = QCoreApplication::translate("gx5::TOnDemand", "%1 belongs to another version")
                      .arg(QDir::toNativeSeparators(path));
        library.unload();
        return nullptr;
    }
    return functions;
}

} // namespace

const TOnDemandFunctions& OnDemand() {
    // Only a success is remembered: after a failure the next call searches again, so a module
    // installed meanwhile is found.
    static const TOnDemandFunctions* loaded = nullptr;
    if (loaded)
        return *loaded;
    const QDir programFolder(QCoreApplication::applicationDirPath());
    const QString fileName = QStringLiteral("gx5sim-ondemand.so");
    QString failure;
    for (const QString& path :
         {programFolder.filePath(fileName),
          programFolder.filePath(QStringLiteral(GX5_ONDEMAND_FROM_PROGRAM "/") + fileName)}) {
        if (!QFileInfo::exists(path))
            continue;
        loaded = Load(QDir::cleanPath(path), failure);
        if (loaded)
            return *loaded;
        break; // a module that is there but does not load is the reason to give
    }
    // Still empty only when no file existed in either place, since a failed Load gives its reason.
    if (failure.isEmpty())
        failure = QCoreApplication::translate("gx5::TOnDemand", "%1 is missing").arg(fileName);
    throw TExportError(
        QCoreApplication::translate("gx5::TOnDemand", "Exports and printing are not available: %1")
            .arg(failure)
            .toStdString());
}

QByteArray EncodedAnimation(const QString& path, const std::vector<QImage>& cycle,
                            int speedDivisor) {
    // A suffix that is no animation format is turned into Pdf, which leads to the throw below.
    switch (ExportFormatFor(path, TExportKind::Animation).value_or(TExportFormat::Pdf)) {
    case TExportFormat::Gif:
        return OnDemand().encodeGif(cycle, speedDivisor);
    case TExportFormat::WebP:
        return OnDemand().encodeWebP(cycle, speedDivisor);
    case TExportFormat::Pdf:
    case TExportFormat::Html:
        break;
    }
    throw TExportError(ExportSuffixMistake(TExportKind::Animation).toStdString());
}

} // namespace gx5
