// An asynchronous read of a packaged file. A routine can await it (it offers IsDone()); the bytes
// are read on a worker thread and handed over on the main thread.
#pragma once

#include <filesystem>
#include <future>
#include <memory>
#include <optional>
#include <string>

namespace engine {

class ReadRequest {
public:
    static std::shared_ptr<ReadRequest> Start(const std::filesystem::path& path);

    bool IsDone() const;
    // 0 until done, then 1.
    float Progress() const { return IsDone() ? 1.0f : 0.0f; }
    // Valid once done: whether the file was read, its bytes, and an error text when not.
    bool Succeeded() const;
    const std::string& Text() const;
    const std::string& Error() const;
    const std::filesystem::path& Path() const { return path_; }

private:
    void Collect() const;

    std::filesystem::path path_;
    mutable std::future<std::optional<std::string>> future_;
    mutable std::optional<std::optional<std::string>> result_;
    mutable std::string error_;
};

}  // namespace engine
