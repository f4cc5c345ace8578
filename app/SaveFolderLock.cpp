/*
 * Takes an exclusive flock on a file in the save folder and ties it to an object that owns the
 * descriptor. Acquire opens the file, tries the lock and, only as the holder, rewrites the process
 * id that HolderOf reads for a refused second process. The descriptor moves between objects, with
 * -1 marking one that owns nothing, so it is closed once.
 */
#include "app/SaveFolderLock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <array>
#include <cerrno>
#include <cstring>
#include <string>
#include <utility>

#include "engine/core/Log.h"

using engine::Str;

namespace {

// The process id written in the lock file, or empty.
std::string HolderOf(int fd) {
    std::array<char, 32> text{};
    const ssize_t got = ::pread(fd, text.data(), text.size() - 1, 0);
    if (got <= 0) return {};
    std::string holder(text.data(), static_cast<std::size_t>(got));
    while (!holder.empty() && (holder.back() == '\n' || holder.back() == ' '))
        holder.pop_back();
    // Anything but digits counts as no holder, so damaged text does not reach the message.
    for (char c : holder)
        if (c < '0' || c > '9') return {};
    return holder;
}

} // namespace

engine::Result<SaveFolderLock> SaveFolderLock::Acquire(const std::filesystem::path& folder) {
    const std::filesystem::path path = folder / FileName;
    // There is no O_TRUNC because opening comes before locking, and it would wipe the id of a
    // current holder. O_NOFOLLOW makes a symbolic link in the file's place an error.
    const int fd = ::open(path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0)
        return engine::Result<SaveFolderLock>::Fail(
            Str("cannot open the save folder's lock file \"", path.string(), "\": ", std::strerror(errno)));
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
        // Saved first, because HolderOf and close can change errno.
        const int error = errno;
        const std::string holder = error == EWOULDBLOCK ? HolderOf(fd) : std::string();
        ::close(fd);
        if (error == EWOULDBLOCK)
            return engine::Result<SaveFolderLock>::Fail(
                Str("the save folder \"", folder.string(), "\" is in use by another flak",
                    holder.empty() ? std::string() : Str(" (process ", holder, ")"),
                    "; close that one first, or give this one another --save-dir"));
        return engine::Result<SaveFolderLock>::Fail(
            Str("cannot lock the save folder \"", folder.string(), "\": ", std::strerror(error)));
    }
    // Ours now: say who holds it.
    const std::string pid = Str(::getpid(), "\n");
    // Emptied first: writing "99\n" over "12345\n" would leave "99\n45\n", which HolderOf refuses.
    // A failure only warns, since the lock does not depend on the text.
    if (::ftruncate(fd, 0) != 0 ||
        ::pwrite(fd, pid.data(), pid.size(), 0) != static_cast<ssize_t>(pid.size()))
        engine::Log::Warning(
            Str("cannot write the process id into \"", path.string(), "\": ", std::strerror(errno)));
    return SaveFolderLock(fd);
}

SaveFolderLock::SaveFolderLock(SaveFolderLock&& other) noexcept : fd(std::exchange(other.fd, -1)) {}

SaveFolderLock& SaveFolderLock::operator=(SaveFolderLock&& other) noexcept {
    if (this != &other) {
        // Gives up the lock this object held before taking over the other's.
        if (fd >= 0) ::close(fd);
        fd = std::exchange(other.fd, -1);
    }
    return *this;
}

SaveFolderLock::~SaveFolderLock() {
    // Closing the last descriptor of the open file releases the lock.
    if (fd >= 0) ::close(fd);
}
