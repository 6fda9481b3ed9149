#include "SetFileIo.h"

#include <QFile>
#include <QSaveFile>

#include <string_view>

#include "SetFileFormat.h"

namespace gx5 {

namespace {

constexpr qint64 kReadChunkSize = 64 * 1024;

[[noreturn]] void Fail(const QFileDevice& file, const char* what) {
    throw TSetFileError(std::string(what) + ": " + file.errorString().toStdString());
}

} // namespace

TSlotTexts ReadSetFileFrom(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        Fail(file, "cannot open the set file");
    TSetFileReader reader;
    QByteArray chunk(kReadChunkSize, Qt::Uninitialized);
    while (!reader.IsComplete()) {
        const qint64 got = file.read(chunk.data(), chunk.size());
        if (got < 0)
            Fail(file, "cannot read the set file");
        if (got == 0)
            break;
        reader.Feed(std::string_view(chunk.constData(), static_cast<std::size_t>(got)));
    }
    return reader.Texts();
}

void WriteSetFileTo(const QString& path, const TSlotTexts& texts) {
    const std::string bytes = WriteSetFile(texts);
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        Fail(file, "cannot create the set file");
    // QSaveFile::commit() can report success after its own final flush failed, so every write
    // and the flush are checked here, and any failure abandons the temporary file.
    const qint64 size = static_cast<qint64>(bytes.size());
    if (file.write(bytes.data(), size) != size || !file.flush()) {
        const std::string reason = file.errorString().toStdString();
        file.cancelWriting();
        throw TSetFileError("cannot write the set file: " + reason);
    }
    if (!file.commit())
        Fail(file, "cannot replace the set file");
}

} // namespace gx5
