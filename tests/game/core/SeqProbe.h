// A sequence for tests that records how it is read: enumerations begun and closed, elements
// handed out, and a shared event trail to check the order in which sources are closed.
#pragma once

#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "game/core/LinqExtensions.h"

namespace game::test {

struct ProbeLog {
    int begun = 0;
    int closed = 0;
    int read = 0;
    std::vector<std::string> trail;
};

template <class T>
class ProbeSource final : public SeqSource<T> {
public:
    ProbeSource(std::vector<T> items, ProbeLog& log, std::string name, SeqKind kind)
        : items_(std::move(items)), log_(log), name_(std::move(name)), kind_(kind) {}

    std::unique_ptr<Enumerator<T>> GetEnumerator() override {
        ++log_.begun;
        log_.trail.push_back("begin " + name_);
        return std::make_unique<En>(*this);
    }
    SeqKind Kind() const override { return kind_; }
    int CollectionCount() const override { return static_cast<int>(items_.size()); }
    void CopyTo(std::vector<T>& out) const override { out = items_; }
    const T* Item(int index) const override { return &items_[index]; }

private:
    class En final : public Enumerator<T> {
    public:
        explicit En(ProbeSource& src) : src_(src) {}
        ~En() override {
            ++src_.log_.closed;
            src_.log_.trail.push_back("close " + src_.name_);
        }
        bool MoveNext() override {
            if (next_ >= src_.items_.size()) return false;
            current_ = next_++;
            ++src_.log_.read;
            src_.log_.trail.push_back("read " + src_.name_);
            return true;
        }
        const T& Current() const override { return src_.items_[current_]; }

    private:
        ProbeSource& src_;
        std::size_t next_ = 0;
        std::size_t current_ = 0;
    };

    std::vector<T> items_;
    ProbeLog& log_;
    std::string name_;
    SeqKind kind_;
};

// A plain (non-collection) sequence unless told otherwise; log must outlive the sequence.
template <class T>
Seq<T> Probe(std::vector<T> items, ProbeLog& log, std::string name = "src",
             SeqKind kind = SeqKind::Sequence) {
    return Seq<T>(std::make_shared<ProbeSource<T>>(std::move(items), log, std::move(name), kind));
}

template <class T>
std::vector<T> Read(const Seq<T>& seq) {
    std::vector<T> out;
    for (const T& x : seq) out.push_back(x);
    return out;
}

}  // namespace game::test
