#include "engine/Files.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <ctime>
#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/Log.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

// 0, or the errno of the step that failed.
int WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return errno;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            const int error = errno;
            ::close(fd);
            return error;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const int synced = ::fsync(fd) == 0 ? 0 : errno;
    if (::close(fd) != 0 && synced == 0) return errno;
    return synced;
}

void SyncFolder(const fs::path& folder) {
    const int fd =
        ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (fd >= 0) {
        ::fsync(fd);
        ::close(fd);
    }
}

std::string Stamp() {
    std::time_t now = std::time(nullptr);
    std::tm tm{};
    localtime_r(&now, &tm);
    char buf[32];
    std::strftime(buf, sizeof buf, "%Y%m%d-%H%M%S", &tm);
    return buf;
}

}  // namespace

std::optional<std::string> Files::ReadAll(const fs::path& path) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return std::nullopt;
    std::ostringstream ss;
    ss << in.rdbuf();
    if (in.bad()) return std::nullopt;
    return std::move(ss).str();
}

fs::path Files::BackupPath(const fs::path& path) {
    fs::path p = path;
    p += ".bak";
    return p;
}

bool Files::Exists(const fs::path& path) {
    std::error_code ec;
    return fs::exists(path, ec);
}

// The backup is the previous file itself, linked under the backup's name through a temporary
// name, so it is as durable as that file was and `path` is never missing. A filesystem without
// hard links gets a flushed copy instead. It is made before the new file is written, so that a
// kill at any moment leaves at most one temporary file, which the next save replaces.
bool Files::KeepBackup(const fs::path& path) {
    const fs::path backup = BackupPath(path);
    fs::path bakTmp = backup;
    bakTmp += ".tmp";
    ::unlink(bakTmp.c_str());
    int error = ::link(path.c_str(), bakTmp.c_str()) == 0 ? 0 : errno;
    if (error == EPERM || error == EOPNOTSUPP || error == EMLINK || error == EXDEV) {
        const std::optional<std::string> bytes = ReadAll(path);
        error = bytes ? WriteAndSync(bakTmp, *bytes) : EIO;
    }
    if (error == 0 && ::rename(bakTmp.c_str(), backup.c_str()) != 0) error = errno;
    // When the backup is that very file already (the last write failed after its backup), the
    // rename does nothing and leaves the temporary name behind.
    ::unlink(bakTmp.c_str());
    if (error != 0) {
        Log::Warning("Cannot keep a backup of " + path.string() + ": " + std::strerror(error));
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes, bool keepBackup) {
    std::error_code ec;
    if (keepBackup && fs::is_regular_file(path, ec)) KeepBackup(path);
    fs::path tmp = path;
    tmp += ".tmp";
    if (const int error = WriteAndSync(tmp, bytes); error != 0) {
        Log::Error("Cannot write " + tmp.string() + ": " + std::strerror(error));
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    if (::rename(tmp.c_str(), path.c_str()) != 0) {
        Log::Error("Cannot replace " + path.string() + ": " + std::strerror(errno));
        ::unlink(tmp.c_str());
        return false;
    }
    SyncFolder(path.parent_path());
    return true;
}

std::optional<fs::path> Files::MoveAside(const fs::path& path) {
    std::error_code ec;
    if (!fs::exists(path, ec)) return std::nullopt;
    const std::string base = path.filename().string() + ".damaged-" + Stamp();
    for (int n = 0; n < 1000; ++n) {
        fs::path target = path.parent_path() / (n == 0 ? base : base + "-" + std::to_string(n));
        if (fs::exists(target, ec)) continue;
        // link + unlink never replaces an existing file, unlike rename.
        if (::link(path.c_str(), target.c_str()) == 0) {
            ::unlink(path.c_str());
            return target;
        }
        if (errno == EEXIST) continue;
        // Filesystems without hard links: the existence check above must do.
        fs::rename(path, target, ec);
        if (!ec) return target;
        Log::Error("Cannot move " + path.string() + " aside: " + ec.message());
        return std::nullopt;
    }
    Log::Error("Cannot find a free name to move " + path.string() + " aside");
    return std::nullopt;
}

}  // namespace engine
