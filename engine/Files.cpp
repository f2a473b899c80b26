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

bool WriteAndSync(const fs::path& path, std::string_view bytes) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
    if (fd < 0) return false;
    const char* p = bytes.data();
    std::size_t left = bytes.size();
    while (left > 0) {
        const ssize_t n = ::write(fd, p, left);
        if (n < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            return false;
        }
        p += n;
        left -= static_cast<std::size_t>(n);
    }
    const bool synced = ::fsync(fd) == 0;
    return ::close(fd) == 0 && synced;
}

void SyncFolder(const fs::path& folder) {
    const int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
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

bool Files::WriteAtomic(const fs::path& path, std::string_view bytes, bool keepBackup) {
    const fs::path folder = path.parent_path();
    fs::path tmp = path;
    tmp += ".tmp";
    if (!WriteAndSync(tmp, bytes)) {
        Log::Error("Cannot write " + tmp.string() + ": " + std::strerror(errno));
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    std::error_code ec;
    if (keepBackup && fs::is_regular_file(path, ec)) {
        // Copy rather than rename, so that `path` is never missing, even for a moment.
        fs::path bakTmp = BackupPath(path);
        bakTmp += ".tmp";
        fs::copy_file(path, bakTmp, fs::copy_options::overwrite_existing, ec);
        if (!ec) fs::rename(bakTmp, BackupPath(path), ec);
        if (ec) {
            Log::Warning("Cannot keep a backup of " + path.string() + ": " + ec.message());
            fs::remove(bakTmp, ec);
        }
    }
    fs::rename(tmp, path, ec);
    if (ec) {
        Log::Error("Cannot replace " + path.string() + ": " + ec.message());
        std::error_code ignored;
        fs::remove(tmp, ignored);
        return false;
    }
    SyncFolder(folder);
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
