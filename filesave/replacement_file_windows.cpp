/*
 * Hands the replacement to QSaveFile: open makes one, device lends it for writing, and commit
 * renames it onto the target. A null file pointer means nothing is open, the state that commit and
 * discard both leave behind.
 */
#include "filesave/replacement_file.h"

#include <QSaveFile>

#include <cerrno>

namespace orvendal {

// QSaveFile's own temporary file, which knows how Windows replaces a file.
struct ReplacementFile::Temporary {
    std::unique_ptr<QSaveFile> file;
};

ReplacementFile::ReplacementFile(Naming naming) : m_naming(naming), m_temporary(std::make_unique<Temporary>()) {}
ReplacementFile::~ReplacementFile() = default; // an uncommitted QSaveFile removes its temporary file

IoResult ReplacementFile::open(const QString &target)
{
    m_target = target;
    auto &file = m_temporary->file;
    // Opening again destroys the earlier QSaveFile, and with it whatever was not committed.
    file = std::make_unique<QSaveFile>(target);
    if (!file->open(QIODevice::WriteOnly | QIODevice::Unbuffered))
        return fail(file->errorString());
    return IoResult::success(target);
}

QFileDevice &ReplacementFile::device()
{
    Q_ASSERT(m_temporary->file);
    return *m_temporary->file;
}

IoResult ReplacementFile::commit()
{
    auto &file = m_temporary->file;
    if (!file)
        return fail(qt_error_string(EBADF));
    const bool committed = file->commit();
    // Copied before the reset below, which destroys the object that holds the text.
    const QString reason = file->errorString();
    file.reset();
    return committed ? IoResult::success(m_target) : fail(reason);
}

void ReplacementFile::discard()
{
    // After a commit the pointer is null, so discarding then leaves the new target alone.
    auto &file = m_temporary->file;
    if (file)
        file->cancelWriting();
    file.reset();
}

void removeNamedTemporaryFiles() noexcept
{
}

}  // namespace orvendal
