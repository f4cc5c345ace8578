#pragma once

#include <filesystem>

#include "engine/core/Result.h"

// One flak per save folder: an advisory lock (flock) on "flak.lock" in the folder, held from
// Acquire until the object goes (or the process ends, however it ends). The lock file holds the
// holder's process id, so that a second flak can say who has the folder.
class SaveFolderLock {
public:
    static constexpr const char* FileName = "flak.lock";

    // Fails at once, changing nothing, when another process holds the folder's lock.
    static engine::Result<SaveFolderLock> Acquire(const std::filesystem::path& folder);

    SaveFolderLock(SaveFolderLock&& other) noexcept;
    SaveFolderLock& operator=(SaveFolderLock&& other) noexcept;
    SaveFolderLock(const SaveFolderLock&) = delete;
    SaveFolderLock& operator=(const SaveFolderLock&) = delete;
    ~SaveFolderLock();

private:
    explicit SaveFolderLock(int lockFd) : fd(lockFd) {}
    int fd = -1;
};
