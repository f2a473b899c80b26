/*
 * Reads a file on a worker thread and keeps the outcome for whoever asks. IsDone polls without
 * blocking, while Succeeded, Text and Error go through Collect, which blocks until the read has
 * ended.
 */
#include "engine/ReadRequest.h"

#include <chrono>

#include "engine/Files.h"

namespace engine {

std::shared_ptr<ReadRequest> ReadRequest::Start(const std::filesystem::path& path) {
    auto r = std::make_shared<ReadRequest>();
    r->path_ = path;
    r->future_ = std::async(std::launch::async, [path] { return Files::ReadAll(path); });
    return r;
}

void ReadRequest::Collect() const {
    // A future gives its value only once, so the stored result answers later calls.
    if (result_) return;
    result_ = future_.get();
    if (!*result_) error_ = "Cannot read " + path_.string();
}

bool ReadRequest::IsDone() const {
    if (result_) return true;
    if (future_.wait_for(std::chrono::seconds(0)) != std::future_status::ready) return false;
    Collect();
    return true;
}

bool ReadRequest::Succeeded() const {
    Collect();
    return result_->has_value();
}

const std::string& ReadRequest::Text() const {
    static const std::string empty;
    Collect();
    return result_->has_value() ? **result_ : empty;
}

const std::string& ReadRequest::Error() const {
    Collect();
    return error_;
}

}  // namespace engine
